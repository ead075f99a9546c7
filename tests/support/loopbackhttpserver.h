#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// An HTTP/1.1 server on 127.0.0.1 for network tests: records each request
// whole and answers with the next canned reply (the last one repeats).
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Reply
    {
        int status = 200;
        QByteArray body;
        bool stall = false; // read the request, then never answer
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    QUrl url(const QString &path) const;
    void setReplies(const QList<Reply> &replies) { m_replies = replies; }
    QList<Request> requests() const { return m_requests; }

signals:
    void requestReceived();

private:
    void onReadyRead(QTcpSocket *socket);

    QTcpServer m_server;
    QList<Reply> m_replies{Reply()};
    QList<Request> m_requests;
    QMap<QTcpSocket *, QByteArray> m_buffers;
};
