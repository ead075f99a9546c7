/*
 * Checks whether a range has a bound and puts ranges into words, once translated for display and
 * once in fixed English for tracking. Both texts take one piece per dimension from a helper that
 * returns an empty string when the dimension has no bound; these empties are removed before
 * joining. Bounds arrive in millimetres, and negative ones count as unset.
 */
#include "ui/browser/sizefilterrange.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace {

// Runs at static initialisation, so the type is registered by name before queued signals carry it.
const int rangeTypeId = qRegisterMetaType<SizeFilterRange>("SizeFilterRange");

// One decimal below 100, none from there on, and no trailing .0: 3.94 gives 3.9, 145.3 gives 145,
// and 99.96 gives 100.
QString formatSizeValue(double value)
{
    QString text = QString::number(value, 'f', value < 100 ? 1 : 0);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

QString describeSizeBound(double minimum, double maximum, double divisor, const QString &label, const QString &unit)
{
    // Zero is a real bound. With 90 and 100 and divisor 1 the result is "90 ≤ w ≤ 100 mm"; a
    // maximum of 100 alone, divided by 25.4, gives "w ≤ 3.9 in".
    const bool hasMinimum = minimum >= 0;
    const bool hasMaximum = maximum >= 0;
    const QString low = formatSizeValue(minimum / divisor);
    const QString high = formatSizeValue(maximum / divisor);
    if (hasMinimum && hasMaximum)
        return QStringLiteral("%1 \u2264 %2 \u2264 %3 %4").arg(low, label, high, unit);
    if (hasMinimum)
        return QStringLiteral("%1 \u2265 %2 %3").arg(label, low, unit);
    if (hasMaximum)
        return QStringLiteral("%1 \u2264 %2 %3").arg(label, high, unit);
    return {};
}

QString sizeBoundTrackingText(const QString &label, double minimum, double maximum)
{
    // Whole millimetres: a bound of 99.06, typed as 3.9 inches, is recorded as 99.
    const QString low = QString::number(minimum, 'f', 0);
    const QString high = QString::number(maximum, 'f', 0);
    if (minimum >= 0 && maximum >= 0)
        return QStringLiteral("%1 <= %2 <= %3 mm").arg(low, label, high);
    if (minimum >= 0)
        return QStringLiteral("%1 >= %2 mm").arg(label, low);
    if (maximum >= 0)
        return QStringLiteral("%1 <= %2 mm").arg(label, high);
    return {};
}

} // namespace

bool SizeFilterRange::isActive() const
{
    return minimum.width() >= 0 || minimum.height() >= 0 || maximum.width() >= 0 || maximum.height() >= 0;
}

QString describeSizeRange(const SizeFilterRange &range, bool inches)
{
    Q_UNUSED(rangeTypeId);
    if (!range.isActive())
        return {};
    const QString unit = inches ? QCoreApplication::translate("QObject", "in") : QCoreApplication::translate("QObject", "mm");
    const double divisor = inches ? 25.4 : 1.0;
    QStringList lines{
        describeSizeBound(range.minimum.width(), range.maximum.width(), divisor,
                          QCoreApplication::translate("QObject", "w"), unit),
        describeSizeBound(range.minimum.height(), range.maximum.height(), divisor,
                          QCoreApplication::translate("QObject", "h"), unit)};
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

QString sizeRangeTrackingText(const SizeFilterRange &range)
{
    // Also returned when includeRotated is set without a bound.
    if (!range.isActive())
        return QStringLiteral("none");
    QStringList parts{sizeBoundTrackingText(QStringLiteral("w"), range.minimum.width(), range.maximum.width()),
                      sizeBoundTrackingText(QStringLiteral("h"), range.minimum.height(), range.maximum.height())};
    parts.removeAll(QString());
    QString text = parts.join(QStringLiteral("; "));
    if (range.includeRotated)
        text += QStringLiteral("; rotated");
    return text;
}
