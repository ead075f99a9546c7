// Qt's QLockFile waits for ever on a lock it can neither make nor clear: it
// makes the lock with O_CREAT|O_EXCL, reads the owner of an existing one with
// a plain open (a FIFO blocks, /dev/zero never ends), opens a stale one for
// writing before it unlinks it (a file this user cannot write is retried for
// ever, and so is one in a folder this user cannot write), and before that
// takes the ".rmlock" beside it the same way, without a time limit, which
// clears a stale ".rmlock" through the ".rmlock" beside that, and so on. A
// lock that is not stale yet is met the same way once it is, unless its
// running owner lets go of it first: the chain is judged as Qt will meet it.
// Every lock of the program is looked at with this check before it is
// taken, so that such a state is told instead of waited on.
#pragma once

#include "interop/stalelock.h"

#include <chrono>
#include <optional>
#include <string>

namespace Interop {

// What stands at a lock's name, or at a ".rmlock" that Qt takes on the way
// to clearing it, that Qt's lock cannot take or clear.
struct LockObstacle
{
    std::string path; // the lock itself or one of its ".rmlock"s
    std::string found; // in words: "a FIFO", "a symbolic link", ...
    // A lock that Qt cannot clear because this user cannot write its
    // folder, whatever its owner; the file itself may be fine.
    bool inUnwritableFolder = false;

    // "<path>" is <found>: for logs and messages on standard error.
    std::string describe() const;
};

// Looks at `lockPath` (a lock with `staleTime`), at `lockPath` + ".rmlock",
// and on along the ".rmlock"s that Qt would clear on its way once they are
// stale: past every ".rmlock" but one whose owner runs and that Qt does not
// take for stale yet (its owner lets go of it and removes it first). Each is
// looked at as a name of its own (a link is not followed: a dangling one is
// no missing file). Nothing, or a regular file this user can write, is fine
// at each; anything else is returned, and so is any lock in a folder this
// user cannot write: stale, without a running owner (an empty one, one of an
// ended process), or naming a running process, which may be one that merely
// has the id and never lets go before the lock goes stale. A name that
// cannot be looked at (a folder on the way that is no folder, or that this
// user may not enter) is left to the lock, which fails at once there.
std::optional<LockObstacle> findLockObstacle(const std::string &lockPath,
                                             std::chrono::milliseconds staleTime = defaultStaleLockTime);

} // namespace Interop
