/*
 * Turns three colour channels or a packed QRgb into a thread with an opaque colour; the channel
 * constructor delegates to the packed one.
 */
#include "embroidery/embthread.h"

#include <QColor>

namespace Embroidery {

// Each channel keeps its low 8 bits, so 256 becomes 0 and -1 becomes 255 instead of being clamped.
EmbThread::EmbThread(int red, int green, int blue, const QString &description, const QString &catalogNumber,
                     const QString &brand, const QString &chart)
    : EmbThread(qRgb(red & 0xFF, green & 0xFF, blue & 0xFF), description, catalogNumber, brand, chart)
{
}

EmbThread::EmbThread(QRgb color, const QString &description, const QString &catalogNumber, const QString &brand,
                     const QString &chart)
    : m_color(color | 0xFF000000u)
    , m_description(description)
    , m_catalogNumber(catalogNumber)
    , m_brand(brand)
    , m_chart(chart)
{
}

EmbThread::~EmbThread() = default;

// Gives "#rrggbb" in lower case, without the alpha.
QString EmbThread::colorName() const
{
    return QColor(m_color).name();
}

} // namespace Embroidery
