/*
 * Builds requests and takes replies apart for a local socket. An object gathers bytes in
 * m_received as its getters are called, and each getter parses that buffer again from the start;
 * exchange does a whole round trip on its own socket. The reply fields read here are a version
 * byte, a status byte, a little-endian 32-bit length and the image.
 */
#include "tests/support/renderclient.h"


#include <QDeadlineTimer>
#include <QtEndian>

RenderClient::RenderClient(const QString &socketPath)
{
    m_socket.connectToServer(socketPath);
}

void RenderClient::send(const QByteArray &bytes)
{
    m_socket.write(bytes);
    m_socket.flush();
}

QByteArray RenderClient::received()
{
    // Earlier bytes stay in m_received, so the reply can still be read after the socket has
    // closed.
    if (m_socket.isOpen())
        m_received += m_socket.readAll();
    return m_received;
}

int RenderClient::version()
{
    const QByteArray bytes = received();
    return bytes.size() >= 6 ? quint8(bytes.at(0)) : -1;
}

int RenderClient::status()
{
    const QByteArray bytes = received();
    return bytes.size() >= 6 ? quint8(bytes.at(1)) : -1;
}

QByteArray RenderClient::png()
{
    return replyPng(received());
}

QByteArray RenderClient::request(const QString &name, const QByteArray &data)
{
    // The length counts UTF-16 units, not bytes: "ab" is sent as 2 followed by four bytes, low
    // byte first.
    QByteArray bytes = requestHeader(1, quint32(name.size()));
    for (const QChar unit : name) {
        bytes.append(char(unit.unicode() & 0xff));
        bytes.append(char(unit.unicode() >> 8));
    }
    const quint32 length = qToLittleEndian(quint32(data.size()));
    bytes.append(reinterpret_cast<const char *>(&length), 4);
    return bytes + data;
}

QByteArray RenderClient::requestHeader(quint8 version, quint32 nameLength)
{
    QByteArray bytes(1, char(version));
    const quint32 length = qToLittleEndian(nameLength);
    bytes.append(reinterpret_cast<const char *>(&length), 4);
    return bytes;
}

QByteArray RenderClient::exchange(const QString &socketPath, const QByteArray &request, int timeoutMs)
{
    // One deadline covers connecting, writing and reading together.
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return {};
    socket.write(request);
    socket.waitForBytesWritten(int(deadline.remainingTime()));
    QByteArray reply;
    while (!deadline.hasExpired()) {
        // The loop ends when no more data comes, by a disconnect or by the deadline, so a server
        // that keeps the connection open uses up the whole time.
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        reply += socket.readAll();
    }
    return reply + socket.readAll();
}

int replyStatus(const QByteArray &bytes)
{
    return bytes.size() >= 6 ? quint8(bytes.at(1)) : -1;
}

QByteArray replyPng(const QByteArray &bytes)
{
    if (bytes.size() < 6)
        return {};
    const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + 2);
    // mid stops at the end of the bytes, so a reply still arriving gives a shortened image.
    return bytes.mid(6, length);
}
