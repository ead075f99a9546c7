#pragma once

#include <QObject>

class QSocketNotifier;

namespace Platform {

// What the session tells a background process that should end: a close
// request (an uninstaller, a service manager) or the end of the session.
enum class ShutdownMessage {
    Close,
    QueryEndSession,
    EndSession,
    EndSessionCancelled,
};

// Delivers SIGTERM and SIGINT (as Close) and SIGHUP (as EndSession) to the
// event loop of the thread that installed it, through a self-pipe: the
// signal handler only writes a byte, everything else runs as an ordinary
// slot. A SIGINT that the process was started ignoring stays ignored.
class ShutdownSignals : public QObject
{
    Q_OBJECT

public:
    explicit ShutdownSignals(QObject *parent = nullptr);
    ~ShutdownSignals() override;

    // Installs the handlers. The pipe is made once per process: when that
    // fails, every later install fails too. False with errorCode() set
    // (an errno value) when the signals cannot be caught.
    bool install();
    int errorCode() const { return m_errorCode; }

    // Catches the signals from now on, before there is an event loop to
    // deliver them to: what arrives meanwhile waits in the pipe and is
    // delivered once install() has run. A failure shows in install().
    static void catchEarly();
    // Gives the signals back to the system's default action.
    static void release();
    // One of the signals has come since they were first caught. A wait that
    // runs before the event loop can deliver them (a later start waiting for
    // the running instance) looks at this, so that a close request ends it.
    static bool signalArrived();

signals:
    void messageReceived(Platform::ShutdownMessage message);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    int m_errorCode = 0;
};

} // namespace Platform
