#pragma once

#include "embroidery/embthread.h"

#include <QList>
#include <QSharedPointer>

namespace Embroidery {

// An entry of the SHV chart; brand and chart are "Shv".
class EmbThreadShv : public EmbThread
{
public:
    EmbThreadShv(int red, int green, int blue, const QString &description, const QString &catalogNumber);

    // The 43 chart entries by index, built once; the same objects on every
    // call, never modified.
    static QList<QSharedPointer<EmbThread>> palette();
};

} // namespace Embroidery
