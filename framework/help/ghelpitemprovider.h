#pragma once

#include "framework/help/ghelpitem.h"

#include <QObject>

// Base of every source of help items. A provider added to a help zone belongs
// to the zone.
class GHelpItemProvider : public QObject
{
    Q_OBJECT

public:
    GHelpItemProvider();
    ~GHelpItemProvider() override;

Q_SIGNALS:
    // The complete current set of one category: replaces what was announced
    // before under it; an empty list withdraws it.
    void updateHelpItems(const QString &category, const QList<GHelpItem> &items);
};
