/*
 * Walks the bounds once, carrying the lower end of the next range, and returns at the first bound
 * not below the value.
 */
#include "tracking/bucketlabel.h"

QString bucketLabel(int value, const QList<int> &bounds)
{
    qint64 lower = 0;
    for (const int bound : bounds) {
        if (value > bound) {
            // Widened before adding, so a bound at the top of int does not overflow.
            lower = qint64(bound) + 1;
            continue;
        }
        if (bound == lower)
            return QString::number(bound);
        return QStringLiteral("%1-%2").arg(lower).arg(bound);
    }
    return QStringLiteral(">%1").arg(bounds.last());
}
