#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Sends the design files that crashed preview generation to the maker's
// upload service, one file per request, one request at a time, as the user
// agreed to. Works unattended: failures are logged, nothing is retried, and
// the uploader deletes itself once its queue is empty.
class RenderCrashUploader : public QObject
{
    Q_OBJECT

public:
    struct Multipart
    {
        QByteArray contentType;
        QByteArray body;
    };

    RenderCrashUploader(const QStringList &paths, const QString &applicationVersion, const QString &operatingSystem,
                        QObject *parent = nullptr);

    void start();
    // Sends the next file that can be sent, or finishes.
    void uploadNext();

    static Multipart multipartBody(const QString &fileName, const QByteArray &fileBytes,
                                   const QString &applicationVersion, const QString &operatingSystem,
                                   const QByteArray &boundary);
    // VLM_RENDER_CRASH_UPLOAD_URL when set, else the maker's service from
    // the settings (a placeholder unless a deployment sets its own).
    static QString uploadAddress();
    // The files go out encrypted, as the user was told: an address that is
    // not https (or plain http to this machine, for tests) gives nothing.
    static std::optional<QUrl> uploadUrl(const QString &address);

    // How long a request may go without any transfer before it fails.
    static constexpr int defaultTransferTimeoutMilliseconds = 60000;
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

signals:
    // Emitted once, when the queue is empty.
    void finished();

protected:
    // The only contact with the network.
    virtual void sendRequest(const QNetworkRequest &request, const QByteArray &body);

private:
    void onReplyFinished(QNetworkReply *reply);

    qint64 m_sizeLimit = 20971520;
    QStringList m_queue;
    QString m_applicationVersion;
    QString m_operatingSystem;
    QNetworkAccessManager *m_network = nullptr;
    int m_transferTimeoutMs = defaultTransferTimeoutMilliseconds;
};
