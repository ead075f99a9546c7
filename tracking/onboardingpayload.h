#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <functional>

// One action the user took, as the onboarding recorder keeps it.
struct TrackedAction
{
    qint64 t = 0; // milliseconds since recording started
    QString context;
    QString action; // masked
    QMap<QString, QString> details; // values masked
};
Q_DECLARE_METATYPE(TrackedAction)

// What an onboarding payload says about one run, besides its actions.
namespace OnboardingPayload {
struct Header
{
    QString language;
    QString mmid;
    qint64 startedAt = 0; // milliseconds since the epoch
    int startNumber = 0;
    QString os;
    QString appVersion;
};
} // namespace OnboardingPayload

QJsonObject buildOnboardingPayload(const OnboardingPayload::Header &header, const QList<TrackedAction> &actions);
// The payload as compact JSON.
QByteArray serializeOnboardingPayload(const OnboardingPayload::Header &header, const QList<TrackedAction> &actions);
// A zlib stream (header, deflate data, Adler-32) at level 9, without length.
QByteArray deflateBody(const QByteArray &bytes);
// The document indented by four blanks, ending with a line break.
QByteArray prettyJson(const QByteArray &json);
// The path, or the first "base-N.suffix" (N from 2) that does not exist.
QString nextFreeFilePath(const QString &path, const std::function<bool(const QString &)> &exists);

// Masks the parts of a text that look like paths or file names: every
// character but "/", "\" and "." becomes "x", a file extension stays. The
// text keeps its length. Any thread.
QString anonymizeText(const QString &text);
