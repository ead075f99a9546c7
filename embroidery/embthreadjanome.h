#pragma once

#include "embroidery/embthread.h"

#include <QList>
#include <QSharedPointer>

namespace Embroidery {

// An entry of the Janome chart; brand and chart are "Janome".
class EmbThreadJanome : public EmbThread
{
public:
    EmbThreadJanome(int red, int green, int blue, const QString &description, const QString &catalogNumber);

    // The 79 chart entries by index, built once; the same objects on every
    // call, never modified.
    static QList<QSharedPointer<EmbThread>> palette();
};

} // namespace Embroidery
