#include "interop/stalelock.h"

#include "interop/regularfile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace Interop {

namespace {

// Qt's owner lines are a few hundred bytes at most; a file that needs more
// for them is no lock of Qt's, and what lies beyond is not read.
constexpr std::size_t MaxOwnerBytes = 64 * 1024;
constexpr int OwnerLineCount = 5;

struct LockOwner
{
    long long pid = 0;
    std::string program;
    std::string host;
    std::string machineId; // empty in locks of Qt before 5.10
    std::string bootId;
};

// The first bytes of the file, up to its owner lines.
std::string ownerBytesOf(const std::string &path)
{
    const OpenedFile opened = openRegularFile(path, true);
    if (opened.fd < 0)
        return {};
    std::string bytes;
    std::array<char, 4096> chunk{};
    int lineEnds = 0;
    while (bytes.size() < MaxOwnerBytes && lineEnds < OwnerLineCount) {
        const ssize_t got = ::read(opened.fd, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        bytes.append(chunk.data(), std::size_t(got));
        for (ssize_t i = 0; i < got; ++i)
            lineEnds += chunk[std::size_t(i)] == '\n';
    }
    ::close(opened.fd);
    return bytes;
}

// The lines as Qt reads them: in text mode (a line's "\r\n" ends it as
// "\n"), each with its last character cut off, which is meant to be the
// line's end but is whatever comes last; empty past the end of the file.
std::array<std::string, OwnerLineCount> ownerLinesOf(const std::string &bytes)
{
    std::array<std::string, OwnerLineCount> lines;
    std::size_t start = 0;
    for (std::string &line : lines) {
        if (start >= bytes.size())
            break;
        const std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes.size() : end + 1;
        line = bytes.substr(start, next - start);
        start = next;
        if (line.ends_with("\r\n"))
            line.erase(line.size() - 2, 1);
        line.pop_back();
    }
    return lines;
}

// A decimal number as Qt's QByteArray::toLongLong takes it: blanks around
// it, a sign, nothing else.
std::optional<long long> numberOf(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string digits(text.substr(first, text.find_last_not_of(blanks) - first + 1));
    char *end = nullptr;
    errno = 0;
    const long long number = std::strtoll(digits.c_str(), &end, 10);
    if (end != digits.c_str() + digits.size() || errno == ERANGE)
        return std::nullopt;
    return number;
}

std::optional<LockOwner> ownerOf(const std::string &path)
{
    const auto lines = ownerLinesOf(ownerBytesOf(path));
    if (lines[0].empty())
        return std::nullopt;
    const std::optional<long long> pid = numberOf(lines[0]);
    if (!pid || *pid <= 0)
        return std::nullopt;
    return LockOwner{*pid, lines[1], lines[2], lines[3], lines[4]};
}

std::string hostName()
{
    struct utsname names{};
    return ::uname(&names) == 0 ? std::string(names.nodename) : std::string();
}

// What Qt's QSysInfo::machineUniqueId reads on Linux (the D-Bus machine id).
std::string machineId()
{
    int fd = ::open("/var/lib/dbus/machine-id", O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        fd = ::open("/usr/local/var/lib/dbus/machine-id", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char id[32];
    const ssize_t got = ::read(fd, id, sizeof id);
    ::close(fd);
    return got < 0 ? std::string() : std::string(id, std::size_t(got));
}

// What Qt's QSysInfo::bootUniqueId reads on Linux.
std::string bootId()
{
    const int fd = ::open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char id[36];
    const ssize_t got = ::read(fd, id, sizeof id);
    ::close(fd);
    return got == ssize_t(sizeof id) ? std::string(id, sizeof id) : std::string();
}

std::string fileNameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<std::string> linkTarget(const std::string &path)
{
    std::string target(4096, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length <= 0 || std::size_t(length) >= target.size())
        return std::nullopt;
    target.resize(std::size_t(length));
    return target;
}

// The name of the program a process runs; nothing without /proc, and a
// name no program has for a process that cannot be looked at, as in Qt.
std::optional<std::string> programNameOf(long long pid)
{
    if (::access("/proc/version", F_OK) != 0)
        return std::nullopt;
    std::optional<std::string> program = linkTarget("/proc/" + std::to_string(pid) + "/exe");
    if (!program)
        return std::string("/ERROR/");
    constexpr std::string_view deleted = " (deleted)";
    if (program->ends_with(deleted))
        program->resize(program->size() - deleted.size());
    return fileNameOf(*program);
}

// The program name of a lock as Qt compares it: a name that is a symbolic
// link where the process looks (relative to its working folder) stands for
// the link's target.
std::string comparedProgramName(const std::string &program)
{
    struct stat status{};
    if (program.empty() || ::lstat(program.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return fileNameOf(program);
    std::string target = linkTarget(program).value_or(std::string());
    while (target.size() > 1 && target.ends_with('/'))
        target.pop_back();
    return fileNameOf(target);
}

bool isRunning(const LockOwner &owner)
{
    // Qt asks with the id cut to the system's width, and looks up the program
    // under the whole id.
    if (::kill(pid_t(owner.pid), 0) == -1 && errno == ESRCH)
        return false;
    const std::optional<std::string> program = programNameOf(owner.pid);
    return !program || program->empty() || *program == comparedProgramName(owner.program);
}

bool hasGone(const LockOwner &owner)
{
    bool sameMachine = owner.host.empty() || owner.host == hostName();
    if (!owner.machineId.empty())
        sameMachine = owner.machineId == machineId();
    if (!sameMachine)
        return false; // its processes cannot be asked
    if (!owner.bootId.empty() && owner.bootId != bootId())
        return true;
    return !isRunning(owner);
}

long long millisecondsOf(const struct timespec &time)
{
    return static_cast<long long>(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

bool isOlderThan(const std::string &path, std::chrono::milliseconds staleTime)
{
    struct stat status{};
    if (staleTime.count() <= 0 || ::stat(path.c_str(), &status) != 0)
        return false;
    struct timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A time ahead of the clock counts the same way.
    return std::llabs(millisecondsOf(now) - millisecondsOf(status.st_mtim)) > staleTime.count();
}

} // namespace

LockJudgement judgeLock(const std::string &path, std::chrono::milliseconds staleTime)
{
    const std::optional<LockOwner> owner = ownerOf(path);
    const bool ownerRuns = owner && !hasGone(*owner);
    return {(owner && !ownerRuns) || isOlderThan(path, staleTime), ownerRuns};
}

} // namespace Interop
