/*
 * Runs showItems against a private D-Bus session bus, once with a file manager registered on it
 * and once without. The setup starts the daemon and puts its address into the environment, so both
 * cases talk to that bus instead of the desktop's own. Each case checks the returned bool together
 * with the paths that OpenedUrls collected, which tells a D-Bus request from the fallback of
 * opening the folder. The first case takes its service off the bus again, because the second
 * relies on finding none.
 */
#include "platform/freedesktopfilemanager.h"
#include "tests/support/openedurls.h"
#include "tests/support/programwait.h"

#include <QDBusConnection>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

// A file manager on the test's own session bus that records what it is
// asked to show. It lives on a thread of its own, so that it can answer
// while the code under test waits for the reply.
class RecordingFileManager1 : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QStringList recorded() const
    {
        // Called from the test's thread while ShowItems runs in the service thread, so both take
        // the mutex around m_calls.
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

public Q_SLOTS:
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        QMutexLocker lock(&m_mutex);
        // One string holds the URIs, their order and the startup id, so a single comparison covers
        // them; an empty id leaves the entry ending in " | ".
        m_calls.append(uris.join(QLatin1Char(' ')) + QStringLiteral(" | ") + startupId);
    }

private:
    mutable QMutex m_mutex;
    QStringList m_calls;
};

class TestFreedesktopFileManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void showItemsAsksTheSessionFileManager();
    void withoutFileManagerTheFolderIsOpened();

private:
    QProcess m_bus;
    QString m_address;
};

void TestFreedesktopFileManager::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // A skip here skips the test functions too, but cleanupTestCase still runs, hence its look at
    // the process state.
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // With --nofork the daemon stays the direct child of m_bus, so terminate() reaches it;
    // --print-address=1 sends the address to standard output.
    m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    QVERIFY(m_bus.waitForStarted(ProgramWaitMs));
    // Waits for a whole line, since reading earlier could cut the address short.
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), ProgramWaitMs);
    m_address = QString::fromUtf8(m_bus.readLine().trimmed());
    // Before the first use of the session bus, which reads it once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

void TestFreedesktopFileManager::cleanupTestCase()
{
    if (m_bus.state() != QProcess::NotRunning) {
        m_bus.terminate();
        m_bus.waitForFinished();
    }
}

void TestFreedesktopFileManager::showItemsAsksTheSessionFileManager()
{
    QThread serviceThread;
    auto *service = new RecordingFileManager1;
    // The slots now run in that thread's event loop; the object must have no parent to be moved.
    service->moveToThread(&serviceThread);
    connect(&serviceThread, &QThread::finished, service, &QObject::deleteLater);
    serviceThread.start();
    QDBusConnection connection = QDBusConnection::connectToBus(m_address, QStringLiteral("file-manager"));
    // The object goes up before the name, so a caller that finds the name also finds the object.
    QVERIFY(connection.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), service, QDBusConnection::ExportAllSlots));
    QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    OpenedUrls opened;
    const bool shown = Platform::FreedesktopFileManager().showItems(
        QStringLiteral("/designs/new folder"), {QStringLiteral("/designs/new folder/a b.pes"), QStringLiteral("/designs/new folder/c#1.pes")});

    connection.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    connection.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("file-manager"));
    // Read before the thread is told to end: it deletes the service on its
    // way out.
    const QStringList calls = service->recorded();
    serviceThread.quit();
    // A QThread must not be destroyed while it runs, so the test waits before the local goes out
    // of scope.
    serviceThread.wait();

    QVERIFY(shown);
    // Blanks become %20 and '#' becomes %23; a bare '#' would start a fragment and cut the file
    // name.
    QCOMPARE(calls, QStringList{"file:///designs/new%20folder/a%20b.pes file:///designs/new%20folder/c%231.pes | "});
    QCOMPARE(opened.paths, QStringList());
}

void TestFreedesktopFileManager::withoutFileManagerTheFolderIsOpened()
{
    OpenedUrls opened;
    QVERIFY(Platform::FreedesktopFileManager().showItems(QStringLiteral("/designs"), {QStringLiteral("/designs/a.pes")}));
    // The folder is opened, not the file that was to be shown in it.
    QCOMPARE(opened.paths, QStringList{"/designs"});
}

QTEST_GUILESS_MAIN(TestFreedesktopFileManager)
#include "tst_freedesktopfilemanager.moc"
