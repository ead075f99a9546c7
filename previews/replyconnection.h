#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

class QSocketNotifier;

// A render-socket connection whose request has been read in full: the reply
// goes out on the connection's own descriptor, apart from QLocalSocket,
// which closes the whole connection as soon as the client shuts down its
// sending side - and a client may do so once its request is sent, still
// reading the reply.
class ReplyConnection : public QObject
{
    Q_OBJECT

public:
    // Takes over the connected descriptor `fd` and closes it at the end.
    explicit ReplyConnection(int fd, QObject *parent = nullptr);
    ~ReplyConnection() override;

    // Writes the bytes as the client takes them, then closes the connection
    // and signals finished(); so does a client that has gone away.
    void send(const QByteArray &bytes);
    // Whether send() was called, and since when.
    bool isSending() const { return m_sending.isValid(); }
    qint64 sendingMs() const { return m_sending.elapsed(); }

signals:
    void finished();

private:
    void writeMore();
    void close();

    int m_fd;
    QByteArray m_bytes;
    qsizetype m_written = 0;
    QSocketNotifier *m_notifier = nullptr;
    QElapsedTimer m_sending;
};
