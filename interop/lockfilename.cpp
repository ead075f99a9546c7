#include "interop/lockfilename.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Interop {

namespace {

const char *kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "no regular file";
}

bool isWritable(const std::string &path)
{
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::string LockObstacle::describe() const
{
    return '"' + path + "\" is " + found;
}

std::optional<LockObstacle> findLockObstacle(const std::string &lockPath, std::chrono::milliseconds staleTime)
{
    std::string name = lockPath;
    for (int level = 0;; ++level, name += ".rmlock", staleTime = defaultStaleLockTime) {
        struct stat status{};
        if (::lstat(name.c_str(), &status) != 0) {
            // Where no lock is, Qt makes one; the ".rmlock" beside it is
            // looked at all the same, since the clean-up of abandoned locks
            // takes it directly, and a lock made meanwhile may go stale.
            if (level == 0)
                continue;
            return std::nullopt;
        }
        if (!S_ISREG(status.st_mode))
            return LockObstacle{name, kindOf(status.st_mode)};
        // A lock left by a start under another user, or made read-only: Qt
        // cannot flock it to clear it.
        if (!isWritable(name))
            return LockObstacle{name, "a file this user cannot write"};
        const bool stale = isStaleLock(name, staleTime);
        if (stale && !isWritable(folderOf(name)))
            return LockObstacle{name, "a stale lock in a folder this user cannot write", true};
        // Qt waits for a removal lock it does not take for stale: what lies
        // beyond is reached only once that is stale.
        if (level > 0 && !stale)
            return std::nullopt;
    }
}

} // namespace Interop
