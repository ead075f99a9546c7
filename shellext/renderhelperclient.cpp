#include "shellext/renderhelperclient.h"

#include "interop/md5.h"
#include "interop/previewfiles.h"
#include "interop/renderprotocol.h"
#include "interop/rendersocket.h"
#include "interop/utf16text.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>

extern char **environ;

namespace ShellExt {

namespace {

constexpr char helperFileName[] = "hemloomZidididaz";
constexpr std::size_t sendPieceBytes = 1024 * 1024;
constexpr std::size_t receivePieceBytes = 65536;
constexpr int retrySleepMilliseconds = 50;
constexpr int busyWaitMilliseconds = 1000;
constexpr int exitGraceMilliseconds = 500;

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

// Helpers this module started; collected when they end so that none stays
// behind as a zombie of the file manager.
std::mutex startedHelpersMutex;
std::vector<pid_t> &startedHelpers()
{
    static std::vector<pid_t> pids;
    return pids;
}

// True once the helper has ended (and is collected).
bool helperHasEnded(pid_t pid)
{
    int status = 0;
    const pid_t result = waitpid(pid, &status, WNOHANG);
    if (result == 0)
        return false;
    // Collected here, or already by the file manager (ECHILD).
    std::lock_guard lock(startedHelpersMutex);
    std::erase(startedHelpers(), pid);
    return true;
}

// The helper in its own folder, with none of the file manager's descriptors,
// blocked signals or changed signal handlers.
pid_t startRenderHelper(const std::string &path, const std::string &socketName, int &error)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGPIPE, SIGCHLD})
        sigaddset(&signals, signal);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string argument0 = path;
    std::string argument1 = "--render-server";
    std::string argument2 = socketName;
    char *arguments[] = {argument0.data(), argument1.data(), argument2.data(), nullptr};
    pid_t pid = 0;
    error = posix_spawn(&pid, path.c_str(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return -1;
    std::lock_guard lock(startedHelpersMutex);
    startedHelpers().push_back(pid);
    return pid;
}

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
    // Non-blocking, so that something other than a file in its place (a
    // pipe) cannot hold the file manager up.
    const FileDescriptor file(open((previewsFolder + name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status{};
    if (file.get() < 0 || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 1
        || status.st_size > off_t(Interop::maxRenderPngBytes))
        return std::nullopt;
    std::vector<std::uint8_t> bytes(std::size_t(status.st_size));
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

TokenIdentity queryTokenIdentity(int peerSocket)
{
    const TokenIdentityQuery query = installedTokenQuery.load();
    return query ? query(peerSocket) : machineTokenIdentity(peerSocket);
}

void setTokenIdentityQuery(TokenIdentityQuery query)
{
    installedTokenQuery.store(query);
}

void reapEndedHelpers()
{
    std::vector<pid_t> pids;
    {
        std::lock_guard lock(startedHelpersMutex);
        pids = startedHelpers();
    }
    for (pid_t pid : pids)
        helperHasEnded(pid);
}

HelperReply requestRenderFromHelper(const std::string &helperPath, const std::string &socketName,
                                    const StreamData &streamData, const RequestLimits &limits)
{
    reapEndedHelpers();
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
    pid_t helper = -1;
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
        if (helper < 0) {
            int spawnError = 0;
            helper = startRenderHelper(helperPath, socketName, spawnError);
            if (helper < 0)
                return failure("could not start the render helper", std::uint32_t(spawnError));
        } else if (!helperExited && helperHasEnded(helper)) {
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
            complete.png.assign(reply.png.begin(), reply.png.end());
            return complete;
        }
        if (received.size() < Interop::renderReplyHeaderBytes) {
            wanted = Interop::renderReplyHeaderBytes - received.size();
        } else {
            std::uint32_t pngLength = 0;
            for (int i = 0; i < 4; ++i)
                pngLength |= std::uint32_t(received[2 + i]) << (8 * i);
            wanted = std::min(wanted, Interop::renderReplyHeaderBytes + pngLength - received.size());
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
