#pragma once

#include <cstdint>
#include <sys/types.h>
#include <ucontext.h>

namespace Platform {

// What the fatal-signal handler knows about a crash.
struct CrashContext
{
    int signal = 0;
    int code = 0;
    std::uint64_t faultAddress = 0;
    const ucontext_t *context = nullptr;
    pid_t threadId = 0;
};

// Collects the facts about the machine that a dump carries. Call on a normal
// thread before any crash can be written.
void prepareMinidumpWriter();

// Writes a dump in the minidump file layout to a file opened for writing:
// header, stream directory, system information, the crashing thread with its
// registers and stack memory, the exception, the memory list and the modules
// mapped into the process. False when any write failed. Async-signal-safe:
// no allocation, no locks, only system calls on storage prepared before.
bool writeMinidump(int fd, const CrashContext &crash);

} // namespace Platform
