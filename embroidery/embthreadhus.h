#pragma once

#include "embroidery/embthread.h"

#include <QList>
#include <QSharedPointer>

namespace Embroidery {

// An entry of the Husqvarna chart; brand and chart are "Husqvarna".
class EmbThreadHus : public EmbThread
{
public:
    EmbThreadHus(int red, int green, int blue, const QString &description, const QString &catalogNumber);

    // The 29 chart entries by index, built once; the same objects on every
    // call, never modified.
    static QList<QSharedPointer<EmbThread>> palette();
};

} // namespace Embroidery
