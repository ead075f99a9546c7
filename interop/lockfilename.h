// Qt's QLockFile waits for ever on a lock it can neither make nor clear: it
// makes the lock with O_CREAT|O_EXCL, reads the owner of an existing one with
// a plain open (a FIFO blocks, /dev/zero never ends), opens a stale one for
// writing before it unlinks it (a file this user cannot write is retried for
// ever), and before that takes the ".rmlock" beside it the same way, without
// a time limit. Every lock of the program is looked at with this check
// before it is taken, so that such a state is told instead of waited on.
#pragma once

#include <optional>
#include <string>

namespace Interop {

// What stands at a lock's name, or at the ".rmlock" beside it, that Qt's
// lock cannot take or clear.
struct LockObstacle
{
    std::string path; // the lock itself or its ".rmlock"
    std::string found; // in words: "a FIFO", "a symbolic link", ...

    // "<path>" is <found>: for logs and messages on standard error.
    std::string describe() const;
};

// Looks at `lockPath` and at `lockPath` + ".rmlock" as names of their own
// (a link is not followed: a dangling one is no missing file). Nothing, or
// a regular file this user can write, is fine at both; anything else is
// returned. A name that cannot be looked at (a folder on the way that is no
// folder, or that this user may not enter) is left to the lock, which fails
// at once there.
std::optional<LockObstacle> findLockObstacle(const std::string &lockPath);

} // namespace Interop
