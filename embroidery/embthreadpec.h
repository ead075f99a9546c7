#pragma once

#include "embroidery/embthread.h"

#include <QList>
#include <QSharedPointer>

namespace Embroidery {

// An entry of the Brother chart; brand and chart are "Brother".
class EmbThreadPec : public EmbThread
{
public:
    EmbThreadPec(int red, int green, int blue, const QString &description, const QString &catalogNumber);

    // The 65 chart entries by index, built once; the same objects on every
    // call, never modified.
    static QList<QSharedPointer<EmbThread>> palette();
};

} // namespace Embroidery
