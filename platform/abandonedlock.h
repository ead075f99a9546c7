#pragma once

#include <chrono>
#include <functional>

class QString;

namespace Platform {

// Qt's lock files (QLockFile) are made empty, then locked with flock, then
// given their owner's line. A process killed between the make and the write
// (kill -9, the out-of-memory killer, a forced logout) leaves an empty file
// that Qt takes as stale only once it is 30 s old, or never with a stale
// time of 0: every later lock waits that long. Removes such a file when it
// is empty, a quarter of a second old (a younger one may still be inside its
// maker's open, which does not show as open yet: it is waited for until
// then) and no process has it open (a holder of its flock, or its maker on
// the way to its flock, has).
// Removers take turns by Qt's own ".rmlock" beside the lock, as Qt's removal
// of a stale lock does, and take no flock on the lock itself: a maker's
// flock would then fail and leave it holding the lock without one. Only the
// file checked is unlinked: the name is looked at again right before.
// Anything else is left as it is: a missing file, one with an owner line
// (Qt itself asks whether that owner lives), a lock this user cannot write,
// anything at the ".rmlock" or on Qt's way past it that Qt's lock can
// neither take nor clear (Interop::findLockObstacle), and any lock while
// another process removes it. True when the file was removed.
bool removeAbandonedLock(const QString &path);

// The moments of a removal at which tests make another process's move.
struct AbandonedLockRemovalSteps
{
    // The pause until a young lock has settled.
    std::function<void(std::chrono::milliseconds)> waitUntilSettled;
    // Once every check has passed, right before the name is looked at again
    // and unlinked.
    std::function<void()> beforeUnlink;
};

bool removeAbandonedLock(const QString &path, const AbandonedLockRemovalSteps &steps);

} // namespace Platform
