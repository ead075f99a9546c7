#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

#include <memory>

class QTcpSocket;

// An HTTP/1.1 server on 127.0.0.1 for network tests: records each request
// whole and answers with the next canned reply (the last one repeats).
// With Tls it speaks HTTPS with a certificate for 127.0.0.1 made for this
// run by openssl; trustInThisProcess makes the process's clients accept it
// the ordinary way, as they would a certificate of a known authority.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    enum Security { Plain, Tls };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Reply
    {
        Reply() = default;
        Reply(int status, const QByteArray &body = QByteArray(), bool stall = false)
            : status(status)
            , body(body)
            , stall(stall)
        {
        }

        int status = 200;
        QByteArray body;
        bool stall = false; // read the request, then never answer
        QList<QPair<QByteArray, QByteArray>> headers; // extra headers, such as Location
        // Announced in Content-Length when >= 0; the connection is closed
        // after the body, so a longer announcement makes a truncated answer.
        qint64 announcedLength = -1;
        // Sends this much of the body and then nothing more (no close).
        qint64 stallAfter = -1;
    };

    explicit LoopbackHttpServer(Security security = Plain);
    ~LoopbackHttpServer() override;

    QUrl url(const QString &path) const;
    void setReplies(const QList<Reply> &replies) { m_replies = replies; }
    // Requests for this path (query included) get this reply, whatever their order.
    void setRoute(const QByteArray &path, const Reply &reply) { m_routes.insert(path, reply); }
    QList<Request> requests() const { return m_requests; }
    quint16 port() const { return m_server->serverPort(); }

    // Adds the server's certificate to the default TLS configuration of this
    // process (Tls only).
    void trustInThisProcess() const;
    QSslCertificate certificate() const { return m_certificate; }

signals:
    void requestReceived();

private:
    void onReadyRead(QTcpSocket *socket);
    void accept(QTcpSocket *socket);

    Security m_security;
    std::unique_ptr<QTcpServer> m_server;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QList<Reply> m_replies{Reply()};
    QMap<QByteArray, Reply> m_routes;
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};
