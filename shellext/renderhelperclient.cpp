#include "shellext/renderhelperclient.h"

#include "interop/lockfilename.h"
#include "interop/md5.h"
#include "interop/previewfiles.h"
#include "interop/regularfile.h"
#include "interop/renderprotocol.h"
#include "interop/rendersocket.h"
#include "interop/utf16text.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

extern char **environ;

namespace ShellExt {

namespace {

constexpr char helperFileName[] = "hemloomZidididaz";
constexpr std::size_t sendPieceBytes = 1024 * 1024;
constexpr std::size_t receivePieceBytes = 65536;
constexpr int retrySleepMilliseconds = 50;
constexpr int busyWaitMilliseconds = 1000;
constexpr int exitGraceMilliseconds = 500;

constexpr char obstructedLockMessage[] = "the render helper cannot take its lock";
constexpr char sandboxedMessage[] =
    "host is sandboxed (low integrity or AppContainer); is the HKLM DisableLowILProcessIsolation value missing?";

std::int64_t nowMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int millisecondsLeft(std::int64_t deadline)
{
    return int(std::clamp<std::int64_t>(deadline - nowMilliseconds(), 0, 1 << 30));
}

void sleepMilliseconds(int milliseconds)
{
    timespec pause{milliseconds / 1000, long(milliseconds % 1000) * 1000000};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// A descriptor closed on every return.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

TokenIdentity machineTokenIdentity(int peerSocket)
{
    TokenIdentity identity;
    uid_t uid = geteuid();
    if (peerSocket >= 0) {
        ucred credentials{};
        socklen_t size = sizeof credentials;
        if (getsockopt(peerSocket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials
            || credentials.pid <= 0)
            return identity;
        uid = credentials.uid;
    }
    identity.sid = "S-1-22-1-";
    identity.sid += std::to_string(uid);
    identity.integrityLevel = mediumIntegrityLevel;
    identity.appContainer = false;
    return identity;
}

std::atomic<TokenIdentityQuery> installedTokenQuery{nullptr};

// Where the intermediate child and the helper report back: the helper's
// process id, or the errno of a step that failed before the helper ran.
struct StartReport
{
    enum Kind : int { HelperId, Failure } kind;
    int value;
};

void sendReport(int fd, StartReport::Kind kind, int value)
{
    const StartReport report{kind, value};
    (void)!write(fd, &report, sizeof report);
}

// Runs in the helper's process between fork and exec: only async-signal-safe
// calls, on strings prepared beforehand.
[[noreturn]] void becomeRenderHelper(const char *path, const char *folder, char *const *arguments, int reportFd)
{
    const int nullDevice = open("/dev/null", O_RDWR);
    if (nullDevice < 0 || dup2(nullDevice, 0) < 0 || dup2(nullDevice, 1) < 0 || dup2(nullDevice, 2) < 0) {
        sendReport(reportFd, StartReport::Failure, errno);
        _exit(127);
    }
    // Nothing of the file manager's but the report channel, which closes on exec.
    if (reportFd > 3)
        close_range(3, unsigned(reportFd) - 1, 0);
    close_range(unsigned(reportFd) + 1, ~0u, 0);
    if (chdir(folder) != 0) {
        sendReport(reportFd, StartReport::Failure, errno);
        _exit(127);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGCHLD})
        sigaction(signal, &standard, nullptr);
    execve(path, arguments, environ);
    sendReport(reportFd, StartReport::Failure, errno);
    _exit(127);
}

// The helper must never be a child of the file manager, which would keep it
// as a zombie once it idles out: an intermediate child starts it in a session
// of its own and ends at once, and only the intermediate is waited for. The
// helper gets /dev/null as its standard streams and none of the file
// manager's other descriptors, blocked signals or ignored signals.
pid_t startRenderHelper(const std::string &path, const std::string &socketName, std::int64_t deadline, int &error)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    std::string argument0 = path;
    std::string argument1 = "--render-server";
    std::string argument2 = socketName;
    char *arguments[] = {argument0.data(), argument1.data(), argument2.data(), nullptr};

    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) {
        error = errno;
        return -1;
    }
    // _Fork runs no fork handlers of the file manager's libraries.
    const pid_t intermediate = _Fork();
    if (intermediate == 0) {
        close(channel[0]);
        setsid();
        const pid_t helper = _Fork();
        if (helper == 0)
            becomeRenderHelper(path.c_str(), folder.c_str(), arguments, channel[1]);
        if (helper < 0)
            sendReport(channel[1], StartReport::Failure, errno);
        else
            sendReport(channel[1], StartReport::HelperId, helper);
        _exit(0);
    }
    const int forkError = errno;
    close(channel[1]);
    const FileDescriptor reports(channel[0]);
    if (intermediate < 0) {
        error = forkError;
        return -1;
    }
    while (waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
    }

    // The channel ends when the helper runs (or failed to): its end closes
    // on exec. Bounded all the same, should another fork of the file
    // manager hold a copy of it.
    pid_t helper = -1;
    error = 0;
    for (;;) {
        pollfd waiting{reports.get(), POLLIN, 0};
        const int ready = poll(&waiting, 1, millisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        StartReport report{};
        const ssize_t got = read(reports.get(), &report, sizeof report);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != ssize_t(sizeof report))
            break;
        if (report.kind == StartReport::HelperId)
            helper = report.value;
        else
            error = report.value;
    }
    if (error != 0)
        return -1;
    if (helper <= 0) {
        error = ECHILD;
        return -1;
    }
    return helper;
}

// Watches a started helper, which is not this process's child: ends() turns
// true once it has exited.
class HelperWatch
{
public:
    explicit HelperWatch(pid_t pid) : m_pid(pid), m_pidFd(int(syscall(SYS_pidfd_open, pid, 0)))
    {
        m_endedEarly = m_pidFd.get() < 0 && errno == ESRCH;
    }
    bool ended() const
    {
        if (m_endedEarly)
            return true;
        if (m_pidFd.get() >= 0) {
            pollfd waiting{m_pidFd.get(), POLLIN, 0};
            return poll(&waiting, 1, 0) > 0;
        }
        return kill(m_pid, 0) != 0 && errno == ESRCH;
    }

private:
    pid_t m_pid;
    FileDescriptor m_pidFd;
    bool m_endedEarly = false;
};

enum class Transfer { Ok, Broken, Timeout, Failed };

// One send or receive of up to `count` bytes before the deadline.
Transfer transfer(int fd, bool writing, std::uint8_t *buffer, std::size_t count, std::int64_t deadline,
                  std::size_t &moved)
{
    moved = 0;
    for (;;) {
        pollfd waiting{fd, short(writing ? POLLOUT : POLLIN), 0};
        const int ready = poll(&waiting, 1, millisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Transfer::Failed;
        if (ready == 0)
            return Transfer::Timeout;
        const ssize_t done = writing ? send(fd, buffer, count, MSG_NOSIGNAL) : recv(fd, buffer, count, 0);
        if (done >= 0) {
            moved = std::size_t(done);
            return Transfer::Ok;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            continue;
        return errno == EPIPE || errno == ECONNRESET ? Transfer::Broken : Transfer::Failed;
    }
}

HelperReply failure(const char *message, std::uint32_t errorCode = 0)
{
    HelperReply reply;
    reply.message = message;
    reply.errorCode = errorCode;
    return reply;
}

// The failure of a request whose helper could not serve: a helper that
// finds its lock or a ".rmlock" on its way taken by something Qt's lock
// can neither take nor clear ends at once, and so would every other.
std::optional<HelperReply> obstructedLock(const std::string &socketName)
{
    const std::string lockPath = Interop::renderLockFilePath(socketName);
    if (lockPath.empty())
        return std::nullopt;
    const std::optional<Interop::LockObstacle> obstacle =
        Interop::findLockObstacle(lockPath, Interop::renderLockStaleTime);
    if (!obstacle)
        return std::nullopt;
    HelperReply reply = failure(obstructedLockMessage);
    reply.detail = obstacle->describe();
    return reply;
}

bool isTrusted(const TokenIdentity &server, const TokenIdentity &own)
{
    return !server.sid.empty() && server.sid == own.sid && !server.appContainer
        && server.integrityLevel >= own.integrityLevel;
}

} // namespace

std::string contentDigest(std::span<const std::uint8_t> bytes)
{
    return Interop::Md5::hexDigest(bytes);
}

bool isCompletePng(std::span<const std::uint8_t> bytes)
{
    static constexpr std::uint8_t signature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    static constexpr std::uint8_t trailer[12] = {0, 0, 0, 0, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return bytes.size() >= 20 && std::equal(std::begin(signature), std::end(signature), bytes.begin())
        && std::equal(std::begin(trailer), std::end(trailer), bytes.end() - 12);
}

std::optional<std::vector<std::uint8_t>> lookupCachedPreview(const std::string &previewsFolder,
                                                             const std::string &digest)
{
    const std::string name = Interop::previewFileName(digest);
    if (name.empty())
        return std::nullopt;
    const Interop::OpenedFile opened = Interop::openRegularFile(previewsFolder + name);
    const FileDescriptor file(opened.fd);
    if (file.get() < 0 || opened.size < 1 || opened.size > Interop::maxRenderPngBytes)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(std::size_t(opened.size));
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = read(file.get(), bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        have += std::size_t(got);
    }
    if (!isCompletePng(bytes))
        return std::nullopt;
    return bytes;
}

std::string helperPath()
{
    Dl_info info{};
    std::string modulePath;
    if (dladdr(reinterpret_cast<void *>(&helperPath), &info) != 0 && info.dli_fname)
        modulePath = info.dli_fname;
    const std::size_t slash = modulePath.find_last_of('/');
    if (slash == std::string::npos)
        return helperFileName;
    return modulePath.substr(0, slash + 1) + helperFileName;
}

// A helper started on busy cores, a sanitized one above all, can take longer
// than the five seconds of connecting to listen. The variable reaches every
// host of the extension, so it only ever lengthens a wait, and to no more
// than a file manager can sit out; a value that is not a whole number of
// milliseconds is ignored.
RequestLimits requestLimits()
{
    RequestLimits limits;
    const char *value = std::getenv(requestWaitVariable);
    if (!value)
        return limits;
    const char *end = value + std::strlen(value);
    int milliseconds = 0;
    const auto [stop, error] = std::from_chars(value, end, milliseconds);
    if (error != std::errc() || stop != end)
        return limits;
    const int wait = std::min(milliseconds, longestRequestWaitMilliseconds);
    limits.connectMilliseconds = std::max(limits.connectMilliseconds, wait);
    limits.exchangeMilliseconds = std::max(limits.exchangeMilliseconds, wait);
    return limits;
}

TokenIdentity queryTokenIdentity(int peerSocket)
{
    const TokenIdentityQuery query = installedTokenQuery.load();
    return query ? query(peerSocket) : machineTokenIdentity(peerSocket);
}

void setTokenIdentityQuery(TokenIdentityQuery query)
{
    installedTokenQuery.store(query);
}

HelperReply requestRenderFromHelper(const std::string &helperPath, const std::string &socketName,
                                    const StreamData &streamData, const RequestLimits &limits)
{
    const TokenIdentity own = queryTokenIdentity(-1);
    if (own.integrityLevel < mediumIntegrityLevel || own.appContainer)
        return failure(sandboxedMessage);

    const std::string socketPath = Interop::renderSocketPath(socketName);
    if (socketPath.empty())
        return failure("cannot open the render helper's pipe", EACCES);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);

    // Connect, starting the helper once when nobody serves the name.
    std::int64_t deadline = nowMilliseconds() + limits.connectMilliseconds;
    std::optional<HelperWatch> helper;
    bool helperExited = false;
    int connection = -1;
    for (;;) {
        connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (connection < 0)
            return failure("cannot open the render helper's pipe", std::uint32_t(errno));
        if (connect(connection, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
            break;
        const int error = errno;
        close(connection);
        connection = -1;
        // A socket file without a listener is left over by a helper that died.
        const bool nobodyServes = error == ENOENT || error == ECONNREFUSED;
        const bool busy = error == EAGAIN;
        if (!nobodyServes && !busy)
            return failure("cannot open the render helper's pipe", std::uint32_t(error));
        if (millisecondsLeft(deadline) == 0)
            return failure(helperExited ? "render helper exited without serving" : "render helper did not answer in time");
        if (busy) {
            sleepMilliseconds(std::min({millisecondsLeft(deadline), busyWaitMilliseconds, retrySleepMilliseconds}));
            continue;
        }
        if (!helper) {
            // No process is started only to end at once.
            if (std::optional<HelperReply> obstructed = obstructedLock(socketName))
                return *obstructed;
            int startError = 0;
            const pid_t pid = startRenderHelper(helperPath, socketName, deadline, startError);
            if (pid < 0)
                return failure("could not start the render helper", std::uint32_t(startError));
            helper.emplace(pid);
        } else if (!helperExited && helper->ended()) {
            // Without an obstacle it may have found the name served by a
            // helper started at the same time, which gets a moment to listen.
            if (std::optional<HelperReply> obstructed = obstructedLock(socketName))
                return *obstructed;
            helperExited = true;
            deadline = std::min(deadline, nowMilliseconds() + exitGraceMilliseconds);
        }
        sleepMilliseconds(retrySleepMilliseconds);
    }
    const FileDescriptor socketFile(connection);

    // Not one byte of the design goes to a peer that is not this user.
    if (!Interop::peerIsSameUser(connection) || !isTrusted(queryTokenIdentity(connection), own))
        return failure("pipe server is not trusted (other user, lower integrity or AppContainer)");

    auto request = Interop::encodeRenderRequest(streamData.name, streamData.bytes);
    if (!request)
        return failure("request exceeds the protocol limits");

    const std::int64_t exchangeDeadline = nowMilliseconds() + limits.exchangeMilliseconds;
    for (std::size_t sent = 0; sent < request->size();) {
        std::size_t moved = 0;
        const Transfer result = transfer(connection, true, request->data() + sent,
                                         std::min(sendPieceBytes, request->size() - sent), exchangeDeadline, moved);
        if (result != Transfer::Ok || moved == 0)
            return failure("could not send the request");
        sent += moved;
    }
    std::vector<std::uint8_t>().swap(*request);

    std::vector<std::uint8_t> received;
    for (;;) {
        // Read no further than the reply: once its length is known, only
        // what is still missing.
        std::size_t wanted = receivePieceBytes;
        Interop::RenderReply reply;
        const Interop::RenderParse parse = Interop::parseRenderReply(received, reply);
        if (parse == Interop::RenderParse::VersionMismatch) {
            HelperReply mismatch = failure("render helper speaks another protocol version");
            mismatch.status = reply.status;
            return mismatch;
        }
        if (parse == Interop::RenderParse::Oversize)
            return failure("response exceeds the protocol limits");
        if (parse == Interop::RenderParse::Complete) {
            HelperReply complete;
            complete.complete = true;
            complete.status = reply.status;
            if (reply.status == std::uint8_t(Interop::RenderReplyStatus::Ok))
                complete.png.assign(reply.payload.begin(), reply.payload.end());
            else if (reply.status == std::uint8_t(Interop::RenderReplyStatus::Failed))
                complete.failure = Interop::parseRenderFailure(reply.payload);
            return complete;
        }
        if (received.size() < Interop::renderReplyHeaderBytes) {
            wanted = Interop::renderReplyHeaderBytes - received.size();
        } else {
            std::uint32_t payloadLength = 0;
            for (int i = 0; i < 4; ++i)
                payloadLength |= std::uint32_t(received[2 + i]) << (8 * i);
            wanted = std::min(wanted, Interop::renderReplyHeaderBytes + payloadLength - received.size());
        }

        const std::size_t had = received.size();
        received.resize(had + wanted);
        std::size_t moved = 0;
        const Transfer result = transfer(connection, false, received.data() + had, wanted, exchangeDeadline, moved);
        received.resize(had + moved);
        if (result == Transfer::Timeout)
            return failure("render helper did not respond in time");
        if (result != Transfer::Ok || moved == 0) {
            if (Interop::parseRenderReply(received, reply) == Interop::RenderParse::Complete)
                continue;
            return failure("incomplete response from the render helper");
        }
    }
}

} // namespace ShellExt
