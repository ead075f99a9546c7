#include "interop/lockfilename.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

enum class WriteAccess { Granted, Denied, Missing };

WriteAccess writeAccessOf(const std::string &path)
{
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0)
        return WriteAccess::Granted;
    return errno == ENOENT ? WriteAccess::Missing : WriteAccess::Denied;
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
    // Every name of the chain is in the lock's folder.
    std::optional<bool> folderWritable;
    std::string name = lockPath;
    for (int level = 0;; ++level, name += ".rmlock", staleTime = defaultStaleLockTime) {
        struct stat status{};
        const bool present = ::lstat(name.c_str(), &status) == 0;
        if (present && !S_ISREG(status.st_mode))
            return LockObstacle{name, kindOf(status.st_mode)};
        // A lock let go of between these looks is as missing as one never made.
        const WriteAccess access = present ? writeAccessOf(name) : WriteAccess::Missing;
        if (access == WriteAccess::Missing) {
            // Where no lock is, Qt makes one; the ".rmlock" beside it is
            // looked at all the same, since the clean-up of abandoned locks
            // takes it directly, and a lock made meanwhile may go stale.
            if (level == 0)
                continue;
            return std::nullopt;
        }
        // A lock left by a start under another user, or made read-only: Qt
        // cannot flock it to clear it.
        if (access == WriteAccess::Denied)
            return LockObstacle{name, "a file this user cannot write"};
        const LockJudgement judged = judgeLock(name, staleTime);
        if (!folderWritable)
            folderWritable = writeAccessOf(folderOf(name)) == WriteAccess::Granted;
        // Qt clears a lock once it is stale, and can neither make a ".rmlock"
        // nor unlink there. Nobody else removes a lock whose owner does not
        // run, and a running owner that has not let go by the time its lock
        // goes stale is no owner Qt can wait for: a process that merely has
        // the id it names never lets go.
        if (!*folderWritable) {
            const char *found = judged.stale      ? "a stale lock in a folder this user cannot write"
                                : judged.ownerRuns ? "a lock of a running process in a folder this user cannot write"
                                                   : "a lock no running process holds in a folder this user cannot write";
            return LockObstacle{name, found, true};
        }
        // A removal lock whose owner runs is let go of, and removed, before
        // Qt takes it for stale: what lies beyond is not reached. Any other
        // goes stale in time, an empty one too, and Qt then clears it
        // through the ".rmlock" beside it.
        if (level > 0 && judged.ownerRuns && !judged.stale)
            return std::nullopt;
    }
}

} // namespace Interop
