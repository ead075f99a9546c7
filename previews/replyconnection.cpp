#include "previews/replyconnection.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

ReplyConnection::ReplyConnection(int fd, QObject *parent)
    : QObject(parent)
    , m_fd(fd)
{
    if (m_fd >= 0)
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
}

ReplyConnection::~ReplyConnection()
{
    close();
}

void ReplyConnection::send(const QByteArray &bytes)
{
    m_bytes = bytes;
    m_written = 0;
    m_sending.start();
    if (m_fd < 0) {
        QMetaObject::invokeMethod(this, &ReplyConnection::finished, Qt::QueuedConnection);
        return;
    }
    // Written from the event loop, so that finished() never comes from
    // inside send().
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Write, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ReplyConnection::writeMore);
}

void ReplyConnection::writeMore()
{
    while (m_written < m_bytes.size()) {
        const ssize_t count = ::send(m_fd, m_bytes.constData() + m_written, size_t(m_bytes.size() - m_written),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (count <= 0)
            break; // the client is gone
        m_written += count;
    }
    close();
    emit finished();
}

void ReplyConnection::close()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_bytes = QByteArray();
}
