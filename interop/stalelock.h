// Whether Qt's QLockFile takes a lock file for stale. A lock that waits for
// a stale one clears it, first taking the ".rmlock" beside it the same way,
// which may in turn clear a stale ".rmlock.rmlock", and so on; a lock that is
// not stale is waited for. The lock check follows that chain as far as Qt
// would, so it must judge each name as Qt does: Qt 6.4 reads the owner lines
// its locks begin with (process id, program name, host name, machine id,
// boot id), and looks at the file's age.
#pragma once

#include <chrono>
#include <string>

namespace Interop {

// The stale time of a QLockFile that is not given one of its own; every
// ".rmlock" that Qt takes has it.
inline constexpr std::chrono::milliseconds defaultStaleLockTime{30000};

// Whether Qt takes the regular file at `path` for a stale lock of a lock
// with `staleTime`: its owner lines name a process of this machine that has
// ended or runs another program, or were written before the machine's last
// boot, or its modification time lies more than `staleTime` from now (never
// with a stale time of 0).
bool isStaleLock(const std::string &path, std::chrono::milliseconds staleTime);

} // namespace Interop
