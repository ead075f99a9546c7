#include "interop/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Interop {

namespace {

// Keeps the descriptor in `file` only when it stands for a regular file.
void keepRegularFile(OpenedFile &file, int fd)
{
    struct stat status{};
    const bool stated = ::fstat(fd, &status) == 0;
    if (!stated || !S_ISREG(status.st_mode)) {
        file.error = stated ? 0 : errno;
        ::close(fd);
        return;
    }
    file.fd = fd;
    file.size = std::uint64_t(status.st_size);
}

} // namespace

bool isRegularFileOrMissing(const std::string &path)
{
    struct stat status{};
    return ::stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

OpenedFile openRegularFile(const std::string &path, bool refuseLink)
{
    OpenedFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (refuseLink ? O_NOFOLLOW : 0));
    if (fd < 0) {
        file.error = errno;
        return file;
    }
    keepRegularFile(file, fd);
    return file;
}

OpenedFile openRegularFileForWriting(const std::string &path, WriteStart start, unsigned createMode)
{
    OpenedFile file;
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (start == WriteStart::Append ? O_APPEND : 0);
    // A new file is made only where nothing stands, so that whatever does
    // stand there is looked at before it is written or emptied.
    int fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, mode_t(createMode));
    if (fd >= 0) {
        file.fd = fd;
        file.created = true;
        return file;
    }
    if (errno != EEXIST) {
        file.error = errno;
        return file;
    }
    fd = ::open(path.c_str(), flags | O_NONBLOCK);
    if (fd < 0) {
        // A FIFO without a reader and a device that is not there answer
        // ENXIO, a folder EISDIR: no regular file either way.
        file.error = errno == ENXIO || errno == EISDIR ? 0 : errno;
        return file;
    }
    keepRegularFile(file, fd);
    if (file.fd >= 0 && start == WriteStart::Empty) {
        if (::ftruncate(file.fd, 0) != 0) {
            file.error = errno;
            ::close(file.fd);
            file.fd = -1;
        }
        file.size = 0;
    }
    return file;
}

} // namespace Interop
