#include "platform/shutdownsignals.h"

#include <QList>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace Platform {

namespace {

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t signalSeen = 0;

void onSignal(int number)
{
    const int savedErrno = errno;
    signalSeen = 1;
    const char byte = char(number);
    // A full pipe already holds enough to wake the reader.
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

// The pipe lives for the whole process; its outcome holds for every later
// install, as a failed set-up is not retried.
int makeSignalPipe()
{
    static const int error = [] {
        if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return errno;
        return 0;
    }();
    return error;
}

// A shell that starts a program in the background from a script has it
// ignore SIGINT, so that Ctrl+C reaches only the job in the foreground:
// such an inherited choice is kept. Decided once, before any handler of
// ours is installed.
bool interruptWasIgnored()
{
    static const bool ignored = [] {
        struct sigaction inherited{};
        return sigaction(SIGINT, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN;
    }();
    return ignored;
}

// SIGTERM and SIGINT (Ctrl+C in the terminal that started the program) ask
// for a close, SIGHUP tells the end of the session.
QList<int> caughtSignals()
{
    if (interruptWasIgnored())
        return {SIGTERM, SIGHUP};
    return {SIGTERM, SIGHUP, SIGINT};
}

// 0 or an errno value.
int catchSignals()
{
    if (const int error = makeSignalPipe(); error != 0)
        return error;
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : caughtSignals()) {
        if (sigaction(number, &action, nullptr) != 0)
            return errno;
    }
    return 0;
}

} // namespace

ShutdownSignals::ShutdownSignals(QObject *parent)
    : QObject(parent)
{
}

ShutdownSignals::~ShutdownSignals()
{
    if (m_notifier)
        release();
}

void ShutdownSignals::catchEarly()
{
    catchSignals();
}

void ShutdownSignals::release()
{
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number : caughtSignals())
        sigaction(number, &action, nullptr);
}

bool ShutdownSignals::signalArrived()
{
    return signalSeen != 0;
}

bool ShutdownSignals::install()
{
    m_errorCode = catchSignals();
    if (m_errorCode != 0)
        return false;

    delete m_notifier;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::readPipe);
    return true;
}

void ShutdownSignals::readPipe()
{
    char bytes[16];
    ssize_t count;
    while ((count = read(signalPipe[0], bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit messageReceived(bytes[i] == SIGHUP ? ShutdownMessage::EndSession : ShutdownMessage::Close);
    }
}

} // namespace Platform
