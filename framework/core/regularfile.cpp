#include "framework/core/regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::optional<RegularFile> refuse(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return std::nullopt;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

enum class Oversize { Truncate, Refuse };

std::optional<RegularFile> readRegularFile(const QString &path, qint64 maxBytes, QString *reason, bool refuseLink,
                                           Oversize oversize)
{
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (refuseLink ? O_NOFOLLOW : 0));
    if (fd < 0)
        return refuse(reason, systemReason(errno));
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat status{};
    if (::fstat(fd, &status) != 0)
        return refuse(reason, systemReason(errno));
    if (!S_ISREG(status.st_mode))
        return refuse(reason, QCoreApplication::translate("RegularFile", "not a regular file"));

    RegularFile file;
    file.size = qint64(status.st_size);
    if (oversize == Oversize::Refuse && maxBytes >= 0 && file.size > maxBytes)
        return refuse(reason, QCoreApplication::translate("RegularFile", "file too large"));
    const qint64 wanted = maxBytes < 0 ? file.size : qMin(file.size, maxBytes);
    file.bytes.resize(qsizetype(wanted));
    qint64 done = 0;
    // A file that shrinks meanwhile ends the read early; one that grows is
    // read only as far as it reached when opened.
    while (done < wanted) {
        const ssize_t count = ::read(fd, file.bytes.data() + done, size_t(wanted - done));
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return refuse(reason, systemReason(errno));
        }
        if (count == 0)
            break;
        done += count;
    }
    file.bytes.truncate(qsizetype(done));
    return file;
}

} // namespace

std::optional<RegularFile> RegularFile::read(const QString &path, qint64 maxBytes, QString *reason, bool refuseLink)
{
    return readRegularFile(path, maxBytes, reason, refuseLink, Oversize::Truncate);
}

std::optional<RegularFile> RegularFile::readWithin(const QString &path, qint64 maxBytes, QString *reason)
{
    return readRegularFile(path, maxBytes, reason, false, Oversize::Refuse);
}
