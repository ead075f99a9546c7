/*
 * Trims the end of a path until it names the entry itself.
 */
#include "platform/entrypath.h"

namespace Platform {

QString entryPath(const QString &path)
{
    QString result = path;
    // One cut can expose the next: "a/./" becomes "a/.", then "a".
    for (;;) {
        if (result.size() > 1 && result.endsWith(QLatin1Char('/')))
            result.chop(1);
        else if (result.size() > 2 && result.endsWith(QLatin1String("/.")))
            result.chop(2);
        else
            break;
    }
    if (result == QLatin1String("./"))
        result = QStringLiteral(".");
    return result;
}

} // namespace Platform
