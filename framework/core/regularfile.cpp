/*
 * Reads a file through a single descriptor, opened and checked by the interop layer, so that every
 * later step works on that same open file. Both public readers go through readRegularFile and
 * differ in what an oversized file means: one returns its first part, the other refuses it. Each
 * failure ends in refuse, which fills the optional reason and returns an empty result.
 */
#include "framework/core/regularfile.h"

#include "interop/regularfile.h"

#include <QCoreApplication>
#include <QFile>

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

enum class Oversize { ReadPart, Refuse };

std::optional<RegularFile> readRegularFile(const QString &path, qint64 maxBytes, QString *reason, bool refuseLink,
                                           Oversize oversize, bool *tooLarge = nullptr)
{
    if (tooLarge)
        *tooLarge = false;
    const Interop::OpenedFile opened = Interop::openRegularFile(QFile::encodeName(path).toStdString(), refuseLink);
    if (opened.fd < 0)
        return refuse(reason, RegularFile::openFailureText(opened.error));
    // Declared after the check for a failed open, so it closes a valid descriptor on every return
    // below.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{opened.fd};
    const int fd = opened.fd;

    // A negative limit means no limit, and a file of exactly maxBytes still passes.
    if (oversize == Oversize::Refuse && maxBytes >= 0 && qint64(opened.size) > maxBytes) {
        if (tooLarge)
            *tooLarge = true;
        return refuse(reason, QCoreApplication::translate("RegularFile", "file too large"));
    }

    RegularFile file;
    file.size = qint64(opened.size);
    const qint64 wanted = maxBytes < 0 ? file.size : qMin(file.size, maxBytes);
    file.bytes.resize(qsizetype(wanted));
    qint64 done = 0;
    // A file that shrinks meanwhile ends the read early; one that grows is
    // read only as far as it reached when opened.
    while (done < wanted) {
        // One call may deliver less than asked, so the loop goes on from the bytes already stored.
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
    // A file of 5000 bytes cut to 3000 meanwhile gives 3000 bytes here, while size stays 5000.
    file.bytes.truncate(qsizetype(done));
    return file;
}

} // namespace

std::optional<RegularFile> RegularFile::read(const QString &path, qint64 maxBytes, QString *reason, bool refuseLink)
{
    return readRegularFile(path, maxBytes, reason, refuseLink, Oversize::ReadPart);
}

std::optional<RegularFile> RegularFile::readWhole(const QString &path, qint64 maxBytes, QString *reason,
                                                 bool *tooLarge)
{
    // The false lets symbolic links be followed.
    return readRegularFile(path, maxBytes, reason, false, Oversize::Refuse, tooLarge);
}

QString RegularFile::openFailureText(int error)
{
    return error != 0 ? systemReason(error) : QCoreApplication::translate("RegularFile", "not a regular file");
}
