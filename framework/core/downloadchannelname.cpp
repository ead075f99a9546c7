/*
 * Finds the channel code that a list of package names agrees on, by collecting the codes in a set
 * and judging by how many different ones remain.
 */
#include "framework/core/downloadchannelname.h"

#include <QRegularExpression>
#include <QSet>

QString matchDownloadChannel(const QStringList &names, const QString &applicationName, const QString &version)
{
    // Both parts are escaped, so the dot in a version such as "1.2" matches only a dot.
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(applicationName)
                                         + QLatin1Char('-') + QRegularExpression::escape(version)
                                         + QStringLiteral("-s(\\d{2})(?!\\d)"),
                                     QRegularExpression::CaseInsensitiveOption);
    QSet<QString> channels;
    for (const QString &name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            channels.insert(QLatin1Char('s') + match.captured(1));
    }
    if (channels.size() == 1)
        return *channels.cbegin();
    return channels.isEmpty() ? QStringLiteral("unknown") : QStringLiteral("ambiguous");
}
