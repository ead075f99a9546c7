#pragma once

#include "tests/support/programwaitms.h"

#include <QByteArray>
#include <QLocalSocket>
#include <QString>

// The client side of one render-socket exchange, for tests: sends bytes as
// the test chooses and collects what comes back. Works without blocking, so
// a server in the same thread keeps running while a test waits (QTRY_*).
class RenderClient
{
public:
    // Connects to a socket path; check connected() (or wait with QTRY_*).
    explicit RenderClient(const QString &socketPath);

    bool connected() const { return m_socket.state() == QLocalSocket::ConnectedState; }
    void send(const QByteArray &bytes);
    // True once the server has closed the connection.
    bool closed() const { return m_socket.state() == QLocalSocket::UnconnectedState; }
    // Everything the server sent so far.
    QByteArray received();

    // Reply fields; -1 while the header is incomplete.
    int version();
    int status();
    QByteArray png();

    // A whole request, in the protocol's layout.
    static QByteArray request(const QString &name, const QByteArray &data);
    // Only the fixed fields, for requests that break a limit.
    static QByteArray requestHeader(quint8 version, quint32 nameLength);

    // Blocking exchange with a server in another process: the reply, or an
    // empty array when none came within the time.
    static QByteArray exchange(const QString &socketPath, const QByteArray &request, int timeoutMs = ProgramWaitMs);

private:
    QLocalSocket m_socket;
    QByteArray m_received;
};

// The fields of a whole reply held in `bytes`.
int replyStatus(const QByteArray &bytes);
QByteArray replyPng(const QByteArray &bytes);
