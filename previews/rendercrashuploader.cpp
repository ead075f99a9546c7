/*
 * Posts queued files one after another as multipart forms, driven by the event loop. uploadNext
 * drops paths until one can be sent, hands it to sendRequest and returns; the finished reply leads
 * through onReplyFinished back to uploadNext. An override of sendRequest has to call uploadNext
 * itself once its request is done, or the queue stops. Call start once, on an uploader created
 * with new: a second call would send two requests side by side, and the object deletes itself at
 * the end.
 */
#include "previews/rendercrashuploader.h"

#include "framework/core/glogstream.h"
#include "framework/core/gsettings.h"
#include "framework/core/regularfile.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

namespace {

const char Category[] = "RenderCrashUploader";

// Makes a name fit for a quoted header value. Line breaks would end the header, so they go.
// Backslashes are doubled before quotes are escaped; the other way round, the backslash added for
// a quote would be doubled and the quote left bare.
QByteArray escapedFileName(QString name)
{
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    name.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    name.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return name.toUtf8();
}

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Only a literal address is parsed here, with no name lookup; any other host name gives a null
    // address.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

RenderCrashUploader::RenderCrashUploader(const QStringList &paths, const QString &applicationVersion,
                                         const QString &operatingSystem, QObject *parent)
    : QObject(parent)
    , m_queue(paths)
    , m_applicationVersion(applicationVersion)
    , m_operatingSystem(operatingSystem)
{
}

void RenderCrashUploader::start()
{
    uploadNext();
}

void RenderCrashUploader::uploadNext()
{
    while (!m_queue.isEmpty()) {
        const QString path = m_queue.takeFirst();
        const QFileInfo info(path);
        if (!info.exists() || info.size() > m_sizeLimit) {
            gWarning(Category) << "skipping missing or oversize file:" << path;
            continue;
        }
        // Only the named file itself goes out: a link could lead anywhere.
        const std::optional<RegularFile> file = RegularFile::read(path, m_sizeLimit + 1, nullptr, true);
        if (!file) {
            gWarning(Category) << "skipping unreadable file:" << path;
            continue;
        }
        // The read was given 20971521 for a limit of 20971520, so a file that grew after the first
        // check can still show as too large.
        if (file->bytes.size() > m_sizeLimit) {
            gWarning(Category) << "skipping missing or oversize file:" << path;
            continue;
        }
        const QString address = uploadAddress();
        const std::optional<QUrl> url = uploadUrl(address);
        // The path has left the queue already, so an address that stays refused empties the queue
        // without a request.
        if (!url) {
            gWarning(Category) << "refusing upload address:" << address;
            continue;
        }
        // A new random boundary for each request is practically certain not to occur in the file's
        // bytes. Braces are left out because an unquoted boundary may not contain them.
        const QByteArray boundary = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
        const Multipart multipart
            = multipartBody(info.fileName(), file->bytes, m_applicationVersion, m_operatingSystem, boundary);
        QNetworkRequest request(*url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, multipart.contentType);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        // Without a timeout a stalled server would hold up all the files behind this one.
        request.setTransferTimeout(m_transferTimeoutMs);
        sendRequest(request, multipart.body);
        return;
    }
    // With nothing to send this is emitted inside start, so receivers connect before calling it.
    // Deletion waits for the event loop, so directly connected slots can still use the object.
    emit finished();
    deleteLater();
}

RenderCrashUploader::Multipart RenderCrashUploader::multipartBody(const QString &fileName,
                                                                  const QByteArray &fileBytes,
                                                                  const QString &applicationVersion,
                                                                  const QString &operatingSystem,
                                                                  const QByteArray &boundary)
{
    // With the boundary "abc" each part opens with "--abc" and the body ends with "--abc--"; the
    // content type names it without the dashes.
    const QByteArray separator = "--" + boundary + "\r\n";
    Multipart multipart;
    multipart.contentType = "multipart/form-data; boundary=" + boundary;
    QByteArray &body = multipart.body;
    body += separator;
    body += "Content-Disposition: form-data; name=\"appVersion\"\r\n\r\n";
    body += applicationVersion.toUtf8() + "\r\n";
    body += separator;
    body += "Content-Disposition: form-data; name=\"os\"\r\n\r\n";
    body += operatingSystem.toUtf8() + "\r\n";
    body += separator;
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + escapedFileName(fileName) + "\"\r\n";
    body += "Content-Type: application/octet-stream\r\n\r\n";
    // The line break before the closing boundary belongs to the boundary, so the file's bytes
    // arrive unchanged.
    body += fileBytes + "\r\n";
    body += "--" + boundary + "--\r\n";
    return multipart;
}

QString RenderCrashUploader::uploadAddress()
{
    const QString configured = qEnvironmentVariable("VLM_RENDER_CRASH_UPLOAD_URL");
    // A variable set to an empty text counts as not set.
    return configured.isEmpty() ? GSettings().renderCrashUploadAddress() : configured;
}

std::optional<QUrl> RenderCrashUploader::uploadUrl(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host())))
        return url;
    return std::nullopt;
}

void RenderCrashUploader::sendRequest(const QNetworkRequest &request, const QByteArray &body)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    // The uploader is the connection's context, so a reply that finishes after its deletion calls
    // nothing.
    QNetworkReply *reply = m_network->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onReplyFinished(reply); });
}

void RenderCrashUploader::onReplyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // A reply cut off by the transfer timeout is closed already.
    const QString text = QString::fromUtf8(reply->isReadable() ? reply->readAll() : QByteArray()).trimmed();
    // A reply without a network error can still refuse the file in its text: "OK" with a line
    // break after it passes, any other text is logged as a failure.
    const bool accepted = reply->error() == QNetworkReply::NoError && (text.isEmpty() || text == QLatin1String("OK"));
    if (!accepted)
        gWarning(Category) << "upload failed:" << reply->errorString() << text;
    uploadNext();
}
