/*
 * Shapes recorded actions and a run header into JSON and holds the helpers around it: compression,
 * indentation, choosing an unused path and masking text. serializeOnboardingPayload builds the
 * object and makes it compact; a transport then either deflates those bytes or indents them again.
 * Masking happens earlier, when an action is recorded, so the payload builder passes on the texts
 * it is given unchanged.
 */
#include "tracking/onboardingpayload.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimeZone>

QJsonObject buildOnboardingPayload(const OnboardingPayload::Header &header, const QList<TrackedAction> &actions)
{
    QJsonArray events;
    for (const TrackedAction &action : actions) {
        // Dividing as double keeps the fraction: t = 1500 ms is written as 1.5 seconds.
        QJsonObject event{{QStringLiteral("t"), double(action.t) / 1000.0},
                          {QStringLiteral("ctx"), action.context},
                          {QStringLiteral("a"), action.action}};
        // An action without details has no "d" key at all, so a reader must treat it as optional.
        if (!action.details.isEmpty()) {
            QJsonObject details;
            for (auto it = action.details.cbegin(); it != action.details.cend(); ++it)
                details.insert(it.key(), it.value());
            event.insert(QStringLiteral("d"), details);
        }
        events.append(event);
    }
    // Formatted in UTC and without a zone marker: 0 becomes "1970-01-01 00:00:00".
    const QDateTime startedAt = QDateTime::fromMSecsSinceEpoch(header.startedAt, QTimeZone::utc());
    return QJsonObject{{QStringLiteral("language"), header.language},
                       {QStringLiteral("mmid"), header.mmid},
                       {QStringLiteral("startedAt"), startedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                       {QStringLiteral("startNumber"), header.startNumber},
                       {QStringLiteral("os"), header.os},
                       {QStringLiteral("appVersion"), header.appVersion},
                       {QStringLiteral("events"), events}};
}

QByteArray serializeOnboardingPayload(const OnboardingPayload::Header &header, const QList<TrackedAction> &actions)
{
    return QJsonDocument(buildOnboardingPayload(header, actions)).toJson(QJsonDocument::Compact);
}

QByteArray deflateBody(const QByteArray &bytes)
{
    // qCompress puts the uncompressed length in front of the zlib stream.
    return qCompress(bytes, 9).mid(4);
}

QByteArray prettyJson(const QByteArray &json)
{
    // Input that does not parse gives a null document, and so an empty result.
    return QJsonDocument::fromJson(json).toJson(QJsonDocument::Indented);
}

QString nextFreeFilePath(const QString &path, const std::function<bool(const QString &)> &exists)
{
    if (!exists(path))
        return path;
    // A dot counts as the start of a suffix only when no slash follows it. "log.txt" becomes
    // "log-2.txt", while "run.d/log" has no suffix and becomes "run.d/log-2".
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const bool hasSuffix = dot >= 0 && path.indexOf(QLatin1Char('/'), dot) < 0;
    const QString base = hasSuffix ? path.left(dot) : path;
    const QString suffix = hasSuffix ? path.mid(dot) : QString();
    for (int n = 2;; ++n) {
        const QString candidate = base + QLatin1Char('-') + QString::number(n) + suffix;
        if (!exists(candidate))
            return candidate;
    }
}

QString anonymizeText(const QString &text)
{
    // Built once per process; thread-safe static initialisation.
    static const QRegularExpression token(
        QStringLiteral("\\S*[/\\\\]\\S*|\\S*\\.[A-Za-z][A-Za-z0-9]{1,8}\\b"));
    static const QRegularExpression mask(QStringLiteral("[^/\\\\.]"));
    static const QRegularExpression extension(QStringLiteral("\\.[A-Za-z][A-Za-z0-9]{1,8}$"));

    QString result = text;
    QRegularExpressionMatchIterator matches = token.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString matched = match.captured();
        // The whole match is masked first and its extension put back afterwards: "dir/plan.txt"
        // turns into "xxx/xxxx.xxx", then "xxx/xxxx.txt". The extension is looked up in the
        // unmasked match because its letters are gone from the masked one. A number such as "3.5"
        // is no match, since a letter must follow the dot.
        QString masked = matched;
        masked.replace(mask, QStringLiteral("x"));
        const QRegularExpressionMatch ending = extension.match(matched);
        if (ending.hasMatch())
            masked.replace(ending.capturedStart(), ending.capturedLength(), ending.captured());
        result.replace(match.capturedStart(), match.capturedLength(), masked);
    }
    return result;
}
