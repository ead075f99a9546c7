#include "interop/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Interop {

OpenedFile openRegularFile(const std::string &path, bool refuseLink)
{
    OpenedFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (refuseLink ? O_NOFOLLOW : 0));
    if (fd < 0) {
        file.error = errno;
        return file;
    }
    struct stat status{};
    const bool stated = ::fstat(fd, &status) == 0;
    if (!stated || !S_ISREG(status.st_mode)) {
        file.error = stated ? 0 : errno;
        ::close(fd);
        return file;
    }
    file.fd = fd;
    file.size = std::uint64_t(status.st_size);
    return file;
}

} // namespace Interop
