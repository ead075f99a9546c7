/*
 * Formats design sizes and masks typed text; neither function keeps state or depends on the
 * locale.
 */
#include "library/displayhelpers.h"

namespace {

constexpr double MillimetresPerInch = 25.4;

} // namespace

QString formatDesignSize(const QSizeF &sizeMm, bool inches)
{
    // Zero is valid for QSizeF, so 0 by 0 prints "0mm x 0mm".
    if (!sizeMm.isValid())
        return QString();
    QString pattern = QStringLiteral("%1mm x %2mm");
    QSizeF size = sizeMm;
    int precision = 0;
    if (inches) {
        // Changes both units at once, before the numbers go in.
        pattern.replace(QLatin1String("mm"), QLatin1String("\""));
        size /= MillimetresPerInch;
        precision = 1;
    }
    return pattern.arg(size.width(), 0, 'f', precision, QLatin1Char(' '))
        .arg(size.height(), 0, 'f', precision, QLatin1Char(' '));
}

QString maskLettersAndDigits(const QString &text)
{
    QString masked = text;
    for (QChar &c : masked) {
        if (c.isLetterOrNumber())
            c = QLatin1Char('x');
    }
    return masked;
}
