/*
 * Watches a file's folder through inotify and lets take drain the queued events, counting new
 * files whose names mark them as replacements.
 */
#include "tests/support/replacementcounter.h"

#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

ReplacementCounter::ReplacementCounter(const QString &file)
    : m_name(QFileInfo(file).fileName().toUtf8())
    , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // The folder is watched because a watch on the file itself would stay with the old inode after
    // a rename.
    if (m_fd < 0
        || ::inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(file).path()).constData(), IN_CREATE) < 0)
        qFatal("cannot watch the folder of %s: %s", qPrintable(file), std::strerror(errno));
}

ReplacementCounter::~ReplacementCounter()
{
    ::close(m_fd);
}

int ReplacementCounter::take()
{
    int count = 0;
    alignas(struct inotify_event) char buffer[64 * 1024];
    for (;;) {
        // The descriptor is non-blocking, so an empty queue ends the loop instead of waiting.
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW)
                qFatal("inotify dropped events: the count would be short");
            if (event->len > 0 && isWriteOfTheFile(event->name))
                ++count;
            // Records vary in size, as len covers the name with its padding.
            at += ssize_t(sizeof(struct inotify_event) + event->len);
        }
    }
    return count;
}

bool ReplacementCounter::isWriteOfTheFile(const char *created) const
{
    const QByteArray name(created);
    // For "app.conf", "app.conf.Ab12Cd" counts and "app.conf.lock" does not.
    return name.startsWith(m_name + '.') && !name.endsWith(".lock") && !name.endsWith(".rmlock");
}
