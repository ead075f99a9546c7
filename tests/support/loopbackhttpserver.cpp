/*
 * Reads HTTP requests from sockets on a loopback port and writes the configured replies. A new
 * connection goes through accept, which ties the socket to onReadyRead; that method gathers bytes
 * in a buffer per socket, cuts whole requests off its front, records them and answers. This runs
 * from signals, so the thread's event loop must turn while a client waits.
 */
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/programwaitms.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

// A self-signed certificate for 127.0.0.1, made once per test process.
QPair<QSslCertificate, QSslKey> loopbackCertificate()
{
    // The static runs the lambda on the first call only; key and certificate are in memory before
    // the temporary folder is removed.
    static const QPair<QSslCertificate, QSslKey> made = [] {
        QTemporaryDir dir;
        const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
        const QString certificatePath = dir.filePath(QStringLiteral("certificate.pem"));
        QProcess openssl;
        // -nodes leaves the key without a passphrase, so it loads unattended; the subjectAltName
        // carries the IP address because clients check the host against it.
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyPath,
                       QStringLiteral("-out"), certificatePath});
        if (!openssl.waitForFinished(ProgramWaitMs) || openssl.exitCode() != 0)
            qFatal("openssl could not make a test certificate: %s", openssl.readAllStandardError().constData());
        QFile keyFile(keyPath);
        QFile certificateFile(certificatePath);
        if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
            qFatal("cannot read the test certificate");
        const QSslKey key(&keyFile, QSsl::Ec, QSsl::Pem);
        const QSslCertificate certificate(&certificateFile, QSsl::Pem);
        if (key.isNull() || certificate.isNull())
            qFatal("the test certificate does not load");
        return qMakePair(certificate, key);
    }();
    return made;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(Security security)
    : m_security(security)
{
    if (security == Tls) {
        if (!QSslSocket::supportsSsl())
            qFatal("no TLS backend for the loopback server");
        std::tie(m_certificate, m_key) = loopbackCertificate();
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(m_certificate);
        configuration.setPrivateKey(m_key);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone); // no client certificates
        server->setSslConfiguration(configuration);
        // The client may be a sanitized child on busy cores.
        server->setHandshakeTimeout(ProgramWaitMs);
        m_server = std::move(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    // No port is given, so the system picks a free one, which url() reads back.
    if (!m_server->listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    // A TLS connection is handed out once its handshake is done.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            accept(socket);
    });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Connections still open go first, while the buffers their handlers
    // touch still exist.
    for (QTcpSocket *socket : m_server->findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly)) {
        // Drops the handlers bound to this server, so deleting the socket calls none of them.
        socket->disconnect(this);
        delete socket;
    }
}

void LoopbackHttpServer::accept(QTcpSocket *socket)
{
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Buffers are keyed by address, and a later socket at the same address must start empty.
    connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
    // Bytes that came before readyRead was connected would not be signalled again by themselves.
    if (socket->bytesAvailable() > 0)
        onReadyRead(socket);
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    const QString scheme = m_security == Tls ? QStringLiteral("https") : QStringLiteral("http");
    // The path goes in last, so a %20 in it is not taken for a place marker.
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_server->serverPort()).arg(path));
}

void LoopbackHttpServer::trustInThisProcess() const
{
    // The change is to the process-wide default and lasts after the server is destroyed.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void LoopbackHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // One read can hold part of a request or several; an incomplete one waits in the buffer for
    // the next readyRead.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        const QList<QByteArray> start = lines.first().trimmed().split(' ');
        request.method = start.value(0);
        request.path = start.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // The 4 is the length of the blank-line mark: with headerEnd 40 and length 10, 54 bytes
        // must be there.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);

        // The index counts all earlier requests, routed ones too: after one routed request, the
        // next unrouted one gets the second reply. The reply list must not be empty here.
        const Reply reply = m_routes.contains(request.path)
            ? m_routes.value(request.path)
            : m_replies.at(qMin(m_requests.size(), m_replies.size() - 1));
        // Recorded before the signal, so a slot finds it in requests().
        m_requests.append(request);
        emit requestReceived();
        if (reply.stall)
            continue;
        // Announcing 10 for a 5-byte body and then closing leaves the client 5 bytes short.
        const bool closeAfter = reply.announcedLength >= 0;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\nContent-Length: "
            + QByteArray::number(closeAfter ? reply.announcedLength : reply.body.size()) + "\r\n";
        for (const auto &[name, value] : reply.headers)
            head += name + ": " + value + "\r\n";
        head += closeAfter ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
        // This comes before the close, so stallAfter keeps the connection open even with an
        // announced length.
        if (reply.stallAfter >= 0) {
            socket->write(head + reply.body.left(reply.stallAfter));
            continue;
        }
        socket->write(head + reply.body);
        if (closeAfter) {
            // disconnectFromHost() still sends what is queued; requests left in the buffer get no
            // answer.
            socket->disconnectFromHost();
            return;
        }
    }
}
