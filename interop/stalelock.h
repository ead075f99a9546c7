// How Qt's QLockFile judges a lock file. A lock that waits for a stale one
// clears it, first taking the ".rmlock" beside it the same way, which may in
// turn clear a stale ".rmlock.rmlock", and so on; a lock that is not stale is
// waited for until it is, by age, unless its running owner lets go of it
// first. The lock check follows that chain as far as Qt will, so it must
// judge each name as Qt does: Qt 6.4 reads the owner lines its locks begin
// with (process id, program name, host name, machine id, boot id), and
// looks at the file's age.
#pragma once

#include <chrono>
#include <string>

namespace Interop {

// The stale time of a QLockFile that is not given one of its own; every
// ".rmlock" that Qt takes has it.
inline constexpr std::chrono::milliseconds defaultStaleLockTime{30000};

// How Qt sees the regular file at `path` as a lock.
struct LockJudgement
{
    // Qt takes it for stale, as a lock with the stale time asked for: its
    // owner lines name a process of this machine that has ended or runs
    // another program, or were written before the machine's last boot, or
    // its modification time lies more than that time from now (never with a
    // stale time of 0).
    bool stale = false;
    // Its owner lines name a process that Qt takes for running: one of this
    // machine that runs the program they name, since its last boot, or one
    // of another machine, which cannot be asked. Such an owner lets go of
    // the lock and removes it; one that names nobody (an empty lock, lines
    // Qt cannot read) or an ended process is never removed but by a clear.
    bool ownerRuns = false;
};

LockJudgement judgeLock(const std::string &path, std::chrono::milliseconds staleTime);

} // namespace Interop
