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
// is empty, no process holds its flock and no process has it open (its
// maker, not yet at its flock, has); one made less than a quarter of a
// second ago is waited for until then, as its maker may still be inside
// its open.
// Anything else is left as it is: a missing file, one with an owner line
// (Qt itself asks whether that owner lives), a FIFO or a folder. True when
// the file was removed.
bool removeAbandonedLock(const QString &path);

// The same, with `waitUntilSettled` standing for the pause until a young
// lock has settled (tests make their maker's move there).
bool removeAbandonedLock(const QString &path,
                         const std::function<void(std::chrono::milliseconds)> &waitUntilSettled);

} // namespace Platform
