/*
 * Splits crash reporting into work done beforehand on a normal thread and the little left for a
 * signal handler. installCrashHandler fills one static block with the paths, the argument vector
 * and the spawn attributes, then raises a flag. The handler uses the paths only while that flag is
 * up: it writes the dump, spawns the report program and puts the earlier handlers back so that the
 * signal takes effect.
 */
#include "platform/crashhandler.h"

#include "platform/minidumpwriter.h"

#include <QFile>
#include <QUuid>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

extern char **environ;

namespace Platform {
namespace {

constexpr int FatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP};
constexpr int SignalCount = sizeof FatalSignals / sizeof FatalSignals[0];
constexpr std::size_t AlternateStackSize = 256 * 1024;

// Fixed arrays, so that the handler allocates nothing for its paths. argv points into executable
// and argument of the same object, which must therefore stay where it is.
struct Prepared
{
    char dumpPath[PATH_MAX];
    char executable[PATH_MAX];
    char argument[256];
    char *argv[3];
    posix_spawnattr_t attributes;
    struct sigaction previous[SignalCount];
};

Prepared prepared;
// Set while the prepared values may be used.
std::atomic<bool> ready{false};
// The thread that writes the dump, 0 before a crash.
std::atomic<pid_t> crashingThread{0};
// Keeps a second install from calling sigaction again, which would record onFatalSignal as its own
// predecessor and make restoring useless.
bool handlersInstalled = false;

bool copyPath(char *target, std::size_t capacity, const QString &text)
{
    const QByteArray bytes = QFile::encodeName(text);
    // The closing zero needs a byte too: an argument of 255 bytes fits the 256, one of 256 is
    // refused. An inner zero would cut the text short.
    if (bytes.isEmpty() || std::size_t(bytes.size()) >= capacity || bytes.contains('\0'))
        return false;
    std::memcpy(target, bytes.constData(), std::size_t(bytes.size()) + 1);
    return true;
}

void restorePreviousHandlers()
{
    for (int i = 0; i < SignalCount; ++i)
        ::sigaction(FatalSignals[i], &prepared.previous[i], nullptr);
}

bool writeDump(const CrashContext &crash)
{
    // O_EXCL refuses a name that exists already, and O_CLOEXEC keeps the descriptor out of the
    // spawned report process.
    const int fd = ::open(prepared.dumpPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    const bool written = writeMinidump(fd, crash);
    // Closed after a failed write as well; an error reported only by close also counts as a failed
    // dump.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // A partial dump would be offered for reporting.
        ::unlink(prepared.dumpPath);
        return false;
    }
    return true;
}

void onFatalSignal(int signal, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    const pid_t self = pid_t(::syscall(SYS_gettid));
    pid_t none = 0;
    // The first thread swaps 0 for its own id. On failure `none` receives the id stored there,
    // which tells a crash inside this handler from one in another thread.
    if (!crashingThread.compare_exchange_strong(none, self)) {
        if (none != self) {
            // Another thread is writing the dump; the process ends with it.
            for (;;) {
                timespec pause{1, 0};
                ::nanosleep(&pause, nullptr);
            }
        }
        // The handler itself failed: no second attempt.
        restorePreviousHandlers();
        if (info && info->si_code <= 0)
            ::raise(signal);
        return;
    }
    if (ready.load()) {
        CrashContext crash;
        crash.signal = signal;
        crash.code = info ? info->si_code : 0;
        // For other signals, such as SIGABRT, si_addr holds no fault address, so 0 is stored.
        const bool hasAddress = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
        crash.faultAddress = info && hasAddress ? reinterpret_cast<std::uint64_t>(info->si_addr) : 0;
        crash.context = static_cast<const ucontext_t *>(context);
        crash.threadId = self;
        if (writeDump(crash)) {
            pid_t child = 0;
            ::posix_spawn(&child, prepared.executable, nullptr, &prepared.attributes, prepared.argv, environ);
        }
    }
    // The signal goes on as it would have without us: a fault happens again
    // on return, a sent signal is delivered once it is unblocked.
    restorePreviousHandlers();
    // A code of 0 or below marks a signal sent by a process, which returning would not repeat. The
    // signal is blocked while its handler runs, so the raised one waits for the return and then
    // meets the restored handler.
    if (info && info->si_code <= 0)
        ::raise(signal);
    errno = savedErrno;
}

bool installAlternateStack()
{
    stack_t current{};
    // A stack that is large enough is kept, so calling again from the same thread maps no second
    // one.
    if (::sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) && current.ss_size >= AlternateStackSize)
        return true;
    void *memory = ::mmap(nullptr, AlternateStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        return false;
    stack_t stack{};
    stack.ss_sp = memory;
    stack.ss_size = AlternateStackSize;
    return ::sigaltstack(&stack, nullptr) == 0;
}

} // namespace

bool installCrashHandler(const QString &dumpFolder, const QString &executable, const QString &argument)
{
    // Lowered before the buffers change, so that a crash from here on does not use half-replaced
    // paths.
    ready.store(false);
    static bool spawnPrepared = false;
    if (!spawnPrepared) {
        prepareMinidumpWriter();
        // The report process must not inherit the blocked crash signal.
        posix_spawnattr_init(&prepared.attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&prepared.attributes, &none);
        posix_spawnattr_setflags(&prepared.attributes, POSIX_SPAWN_SETSIGMASK);
        spawnPrepared = true;
    }
    const QString dumpName = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".dmp");
    const bool usable = !dumpFolder.isEmpty()
        && copyPath(prepared.dumpPath, sizeof prepared.dumpPath, dumpFolder + QLatin1Char('/') + dumpName)
        && copyPath(prepared.executable, sizeof prepared.executable, executable)
        && copyPath(prepared.argument, sizeof prepared.argument, argument);
    prepared.argv[0] = prepared.executable;
    prepared.argv[1] = prepared.argument;
    prepared.argv[2] = nullptr;

    installAlternateStack();
    if (!handlersInstalled) {
        struct sigaction action{};
        action.sa_sigaction = onFatalSignal;
        // SA_ONSTACK lets the handler run after a stack overflow, when the normal stack has no
        // room left.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < SignalCount; ++i)
            ::sigaction(FatalSignals[i], &action, &prepared.previous[i]);
        handlersInstalled = true;
    }
    // After a failed copy the buffers may mix old and new values; the flag then stays down and
    // they are not used.
    ready.store(usable);
    return usable;
}

} // namespace Platform
