/*
 * Shares a file's contents between processes through a common mapping, with flock() on the same
 * descriptor as the lock. create() and attach() first drop the current mapping, open the file each
 * in its own way and leave the checks, the growing and the mapping to mapOpened(). Descriptor,
 * address and size are set together once every step has succeeded, and detach() resets them
 * together, so lock() works only between the two.
 */
#include "platform/sharedblock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform {

namespace {

QString systemText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

SharedBlock::SharedBlock(const QString &path)
    : m_path(path)
{
}

SharedBlock::~SharedBlock()
{
    detach();
}

void SharedBlock::fail(Error error, const QString &text)
{
    m_error = error;
    m_errorString = text;
}

bool SharedBlock::create(int size)
{
    detach();
    // O_EXCL makes creation atomic: when two processes race, one gets the file and the other
    // AlreadyExists, after which it can attach.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0) {
        if (errno == EEXIST)
            fail(AlreadyExists, systemText("create"));
        else
            fail(UnknownError, systemText("create"));
        return false;
    }
    return mapOpened(fd, size);
}

bool SharedBlock::attach(int size)
{
    detach();
    // Without O_CREAT a missing file stays missing and gives NotFound; a symbolic link as the last
    // path component gives UnknownError.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        fail(errno == ENOENT ? NotFound : UnknownError, systemText("attach"));
        return false;
    }
    return mapOpened(fd, size);
}

bool SharedBlock::mapOpened(int fd, int size)
{
    struct stat status{};
    if (::fstat(fd, &status) != 0) {
        // The text is built before close(), which could change errno.
        fail(UnknownError, systemText("stat"));
        ::close(fd);
        return false;
    }
    // Checked on the open descriptor rather than the path, so the file examined is the one that
    // gets mapped.
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        fail(ForeignOwner, QStringLiteral("the block is not a file of this user"));
        ::close(fd);
        return false;
    }
    // Growing is idempotent, so a creator and an early attacher may both do it;
    // the map must never reach past the end of the file.
    if (status.st_size < size && ::ftruncate(fd, size) != 0) {
        fail(UnknownError, systemText("size"));
        ::close(fd);
        return false;
    }
    // For size 4096, an empty file has by now grown to 4096 zero bytes, while one of 8192 keeps
    // its length and only its first half is mapped.
    void *data = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        fail(UnknownError, systemText("map"));
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_data = data;
    m_size = size;
    m_error = NoError;
    m_errorString.clear();
    return true;
}

void SharedBlock::detach()
{
    // munmap() needs the mapped length, so m_size is reset only afterwards.
    if (m_data)
        ::munmap(m_data, size_t(m_size));
    if (m_fd >= 0)
        ::close(m_fd); // also drops the lock
    m_data = nullptr;
    m_fd = -1;
    m_size = 0;
}

bool SharedBlock::remove()
{
    if (::unlink(QFile::encodeName(m_path).constData()) == 0 || errno == ENOENT)
        return true;
    fail(UnknownError, systemText("remove"));
    return false;
}

// The lock is not counted: a second call by the holder succeeds at once, and a single unlock()
// releases it.
bool SharedBlock::lock()
{
    if (m_fd < 0) {
        fail(LockError, QStringLiteral("not attached"));
        return false;
    }
    int result;
    do {
        result = ::flock(m_fd, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        fail(LockError, systemText("lock"));
        return false;
    }
    return true;
}

bool SharedBlock::unlock()
{
    if (m_fd < 0 || ::flock(m_fd, LOCK_UN) != 0) {
        fail(LockError, m_fd < 0 ? QStringLiteral("not attached") : systemText("unlock"));
        return false;
    }
    return true;
}

QString SharedBlock::errorName() const
{
    switch (m_error) {
    case NoError:
        return QStringLiteral("NoError");
    case AlreadyExists:
        return QStringLiteral("AlreadyExists");
    case NotFound:
        return QStringLiteral("NotFound");
    case ForeignOwner:
        return QStringLiteral("ForeignOwner");
    case LockError:
        return QStringLiteral("LockError");
    case UnknownError:
        break;
    }
    return QStringLiteral("UnknownError");
}

} // namespace Platform
