// Serves an object on the session bus that DBUS_SESSION_BUS_ADDRESS names,
// calls its method through the bus daemon from a second connection and
// watches for the answer, then ends: Qt D-Bus used as the program uses it,
// with code of ours in both of its callbacks. Before, it looks for a session
// bus as a process on an X display that names none does (Qt's desktop
// themes ask for one), and reads the bus daemon's interface as a client of a
// desktop service does: what Qt D-Bus and libdbus keep of these is theirs. Given "leak", the method and
// the watcher's finished handler each lose a block of their own. Prints
// "answered" once the answer came; exit code 1 when it did not.

#include "tests/support/programwaitms.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QString Interface = QStringLiteral("org.hemloom.test.Echo");
const QString ObjectPath = QStringLiteral("/echo");
bool leaking = false;

// Where a lost block's address passes: the optimiser cannot drop a store to
// it, and the next store forgets the block. Each function allocates itself,
// so that its own frame is the one above malloc.
void *volatile lastBlock = nullptr;

Q_NEVER_INLINE void leakInEchoMethod()
{
    lastBlock = std::memset(std::malloc(25500), 0x5a, 25500);
    lastBlock = nullptr;
}

Q_NEVER_INLINE void leakInFinishedHandler()
{
    lastBlock = std::memset(std::malloc(25600), 0x5a, 25600);
    lastBlock = nullptr;
}

} // namespace

class EchoService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.hemloom.test.Echo")

public Q_SLOTS:
    QString echo(const QString &text)
    {
        if (leaking)
            leakInEchoMethod();
        return text;
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    leaking = application.arguments().contains(QStringLiteral("leak"));

    // libdbus then tries to start a bus for the display with dbus-launch; a
    // display that no server has makes it fail wherever dbus-launch is there.
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":65000");
    const bool foundByDisplay = QDBusConnection::connectToBus(QStringLiteral("autolaunch:"), QStringLiteral("display")).isConnected();
    QDBusConnection::disconnectFromBus(QStringLiteral("display"));
    qputenv("DISPLAY", display);
    if (foundByDisplay) {
        std::fputs("a session bus was started for a display that no server has\n", stderr);
        return 1;
    }

    QDBusConnection serving = QDBusConnection::sessionBus();
    EchoService service;
    if (!serving.isConnected() || !serving.registerObject(ObjectPath, &service, QDBusConnection::ExportAllSlots)) {
        std::fprintf(stderr, "no session bus: %s\n", qPrintable(serving.lastError().message()));
        return 1;
    }
    // Asks the bus daemon through an interface built from its introspection,
    // as a client of a desktop service does.
    QDBusInterface daemon(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                          QStringLiteral("org.freedesktop.DBus"), serving);
    const QDBusMessage id = daemon.call(QStringLiteral("GetId"));
    if (id.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "the bus daemon did not answer: %s\n", qPrintable(id.errorMessage()));
        return 1;
    }
    // A connection of its own, so that the call goes through the daemon and
    // arrives as any caller's would (a call on the serving connection is
    // delivered without the bus).
    QDBusConnection calling = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("caller"));
    const QDBusMessage call = QDBusMessage::createMethodCall(serving.baseService(), ObjectPath, Interface, QStringLiteral("echo"))
        << QStringLiteral("hello");
    QDBusPendingCallWatcher watcher(calling.asyncCall(call, ProgramWaitMs));
    bool answered = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &application, [&](QDBusPendingCallWatcher *finished) {
        if (leaking)
            leakInFinishedHandler();
        const QDBusPendingReply<QString> reply = *finished;
        answered = !reply.isError() && reply.value() == QStringLiteral("hello");
        if (!answered)
            std::fprintf(stderr, "no answer: %s\n", qPrintable(reply.error().message()));
        application.quit();
    });
    QTimer::singleShot(ProgramWaitMs, &application, &QCoreApplication::quit);
    application.exec();
    if (!answered)
        return 1;
    std::fputs("answered\n", stderr);
    return 0;
}

#include "dbuscallbackleak.moc"
