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

std::optional<LockObstacle> obstacleAt(const std::string &path)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode))
        return LockObstacle{path, kindOf(status.st_mode)};
    // A lock left by a start under another user, or made read-only: Qt
    // cannot flock it to clear it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return LockObstacle{path, "a file this user cannot write"};
    return std::nullopt;
}

} // namespace

std::string LockObstacle::describe() const
{
    return '"' + path + "\" is " + found;
}

std::optional<LockObstacle> findLockObstacle(const std::string &lockPath)
{
    if (auto obstacle = obstacleAt(lockPath))
        return obstacle;
    return obstacleAt(lockPath + ".rmlock");
}

} // namespace Interop
