/*
 * Delivers payloads to the web service, standard output or a file; the factory at the end picks
 * the class from the kind that the parser read. The outcome goes back through the done callback,
 * which the submitter needs to leave its busy state. An HTTP post answers later from the event
 * loop, unless its address is refused, while the other two answer before returning. The HTTP
 * transport also asks the service whether it wants data at all.
 */
#include "tracking/onboardingtransport.h"

#include "framework/core/glogstream.h"
#include "framework/core/regularfile.h"
#include "platform/regularfileopen.h"
#include "tracking/metrics.h"
#include "tracking/onboardingpayload.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>

namespace {

// Ends a request on which no data moves for this long; it then finishes with an error, so its
// callback still runs. This is longer than the 3000 ms the recorder waits at exit, so there the
// recorder gives up first.
constexpr int TransferTimeoutMs = 10000;

QNetworkRequest onboardingRequest(const QString &address)
{
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("User-Agent", "hemloom-onboarding");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

int statusOf(const QNetworkReply *reply)
{
    // Without an HTTP response the attribute is invalid and this gives 0, which falls outside the
    // success range.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool succeeded(const QNetworkReply *reply)
{
    // The error code alone is not enough: Qt reports no error for a 304 reply, for instance.
    const int status = statusOf(reply);
    return reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

} // namespace

OnboardingTransportSpec parseOnboardingTransportSpec(const QString &text)
{
    // The lower-case copy serves only the comparison; the path is cut from the trimmed text and
    // keeps its case. "File:/tmp/Log.txt" gives "/tmp/Log.txt".
    const QString trimmed = text.trimmed();
    const QString lower = trimmed.toLower();
    if (lower.isEmpty() || lower == QLatin1String("submit"))
        return {OnboardingTransportKind::Submit, QString()};
    if (lower == QLatin1String("stdout"))
        return {OnboardingTransportKind::Stdout, QString()};
    if (lower.startsWith(QLatin1String("file:")))
        return {OnboardingTransportKind::File, trimmed.mid(5)};
    return {OnboardingTransportKind::Off, QString()};
}

QString onboardingEnabledUrl(const QString &baseAddress, const QString &version)
{
    // The path is simply appended, so baseAddress has to come without a trailing slash. Version
    // 1.2.3 adds "?version=1.2.3", and a blank in the version would become %20.
    QUrl url(baseAddress + QStringLiteral("/api/onboarding/hemloom/enabled"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("version"), version);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

bool parseOnboardingEnabledReply(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    // A missing key, the string "true" or the number 1 all count as no, because the type is
    // checked before the value.
    const QJsonValue enabled = document.object().value(QStringLiteral("enabled"));
    return enabled.isBool() && enabled.toBool();
}

bool isAcceptedOnboardingAddress(const QString &address)
{
    return isAcceptedStatisticsAddress(QUrl(address));
}

OnboardingTransport::~OnboardingTransport() = default;

HttpOnboardingTransport::HttpOnboardingTransport(const QString &submitAddress, QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_submitAddress(submitAddress)
{
    m_network->setTransferTimeout(TransferTimeoutMs);
}

void HttpOnboardingTransport::queryEnabled(const QString &address, std::function<void(bool enabled)> answer)
{
    if (!isAcceptedOnboardingAddress(address)) {
        if (answer)
            answer(false);
        return;
    }
    QNetworkReply *reply = m_network->get(onboardingRequest(address));
    // With this as the context, the connection ends with the transport, so the answer cannot reach
    // a recorder that is being destroyed.
    connect(reply, &QNetworkReply::finished, this, [reply, answer = std::move(answer)] {
        const bool enabled = succeeded(reply) && parseOnboardingEnabledReply(reply->readAll());
        // Deferred because the reply is still emitting the signal that runs this code.
        reply->deleteLater();
        if (answer)
            answer(enabled);
    });
}

void HttpOnboardingTransport::postPayload(const QByteArray &payload, std::function<void(bool ok)> done)
{
    // Checked before anything is sent. The refusal counts as a failed delivery, so the submitter
    // keeps the actions and offers them again next time.
    if (!isAcceptedOnboardingAddress(m_submitAddress)) {
        gWarning("onboarding") << "submit address refused:" << m_submitAddress;
        done(false);
        return;
    }
    QNetworkRequest request = onboardingRequest(m_submitAddress);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    // In HTTP, "deflate" means a zlib-wrapped stream, which is what deflateBody returns; a raw
    // deflate stream would not match this header.
    request.setRawHeader("Content-Encoding", "deflate");
    QNetworkReply *reply = m_network->post(request, deflateBody(payload));
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        const bool ok = succeeded(reply);
        if (!ok)
            gWarning("onboarding") << "submit POST failed:" << QStringLiteral("\"%1\"").arg(reply->errorString())
                                   << "http" << statusOf(reply);
        reply->deleteLater();
        done(ok);
    });
}

void StdoutOnboardingTransport::postPayload(const QByteArray &payload, std::function<void(bool ok)> done)
{
    // The indented text already ends with a line break, so the extra one leaves an empty line
    // between payloads.
    const QByteArray text = prettyJson(payload) + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
    done(true);
}

FileOnboardingTransport::FileOnboardingTransport(const QString &path)
    : m_configuredPath(path)
{
}

void FileOnboardingTransport::postPayload(const QByteArray &payload, std::function<void(bool ok)> done)
{
    // Chosen at the first payload and then kept. Searching again would find the file this run has
    // just created and start another: with "log.txt" taken, the run would write "log-2.txt", then
    // "log-3.txt".
    if (m_resolvedPath.isEmpty())
        m_resolvedPath = nextFreeFilePath(m_configuredPath, [](const QString &path) { return QFileInfo::exists(path); });
    // Reached when the setting is "file:" with nothing after it: an empty path does not exist, so
    // nextFreeFilePath returns it unchanged.
    if (m_resolvedPath.isEmpty()) {
        done(false);
        return;
    }
    // A FIFO put in the file's place would hold the window until something
    // read it: anything but a regular file is not written.
    QFile file;
    int error = 0;
    if (!Platform::openRegularFileForWriting(file, m_resolvedPath, QIODevice::WriteOnly | QIODevice::Append
                                                                        | QIODevice::Text, &error)) {
        // Opening is tried again for each payload, but only the first failure is logged.
        if (!m_openFailureTold)
            gWarning("onboarding") << "onboarding log" << m_resolvedPath << "not written, going on without it:"
                                   << RegularFile::openFailureText(error);
        m_openFailureTold = true;
        done(false);
        return;
    }
    const QByteArray text = prettyJson(payload);
    bool ok = file.write(text) == text.size();
    if (ok)
        ok = file.write("\n\n", 2) == 2;
    // flush stands first so that it runs even after a failed write. Buffered data may reach the
    // disk only here, so its result decides too whether the batch counts as delivered.
    ok = file.flush() && ok;
    file.close();
    done(ok);
}

std::unique_ptr<OnboardingTransport> createOnboardingTransport(OnboardingTransportKind kind, const QString &path,
                                                               const QString &submitAddress)
{
    switch (kind) {
    case OnboardingTransportKind::Submit:
        return std::make_unique<HttpOnboardingTransport>(submitAddress);
    case OnboardingTransportKind::Stdout:
        return std::make_unique<StdoutOnboardingTransport>();
    case OnboardingTransportKind::File:
        return std::make_unique<FileOnboardingTransport>(path);
    case OnboardingTransportKind::Off:
        break;
    }
    // Without a transport the recorder creates no submitter, and its submit() returns at once.
    return nullptr;
}
