/*
 * Runs AutoUpdater from the update check to the start of the installer, without leaving the
 * machine or starting anything. A loopback server offers a feed, release notes and a signed
 * package, and LoopbackUrls points the check at it. A RecordingStarter takes the place of the
 * platform's starter, and message boxes are recorded. The window closer and the starter write to
 * one shared event list, which shows that windows close before an installer starts. init() renews
 * server, settings and records for each test; the key pair and the temporary folder serve the
 * whole run.
 */
#include "framework/app/gurlprovider.h"
#include "framework/core/ed25519keys.h"
#include "framework/core/gsettings.h"
#include "framework/updater/autoupdater.h"
#include "framework/updater/downloaddialog.h"
#include "framework/updater/installerarguments.h"
#include "framework/updater/updaterdialog.h"
#include "platform/installerstarter.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/settingssandbox.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {

// 14 bytes repeated 500 times, 7000 in all: the content that is served, signed and compared with
// the saved file.
const QByteArray installer = QByteArray("package bytes ").repeated(500);

class LoopbackUrls : public GUrlProvider
{
public:
    explicit LoopbackUrls(const QUrl &url)
        : GUrlProvider(QStringLiteral("tester"))
        , m_url(url)
    {
    }
    // Gives the same address whatever the argument is, so a background check and the user's own
    // check both reach the test server.
    QUrl updateCheckUrl(bool) const override { return m_url; }

private:
    QUrl m_url;
};

// Records what would have been started, and in which order of events.
class RecordingStarter : public Platform::InstallerStarter
{
public:
    bool canStart(const QString &) const override { return startable; }
    // The event and the command are recorded before the result is given, so an attempt that is
    // told to fail shows up as well.
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        events->append(QStringLiteral("start"));
        started.append(QStringList{program} + arguments);
        return succeed;
    }
    // Has to be set before the first start, as startDetached() writes through it unchecked. init()
    // points it at m_events.
    QStringList *events = nullptr;
    // One entry for each start: the program first, then its arguments.
    QList<QStringList> started;
    bool startable = true;
    bool succeed = true;
};

// Visible dialogs only: one that has been closed but not yet deleted is still a top-level widget
// and would otherwise be counted.
template<typename Dialog>
QList<Dialog *> openDialogs()
{
    QList<Dialog *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
            found.append(dialog);
    }
    return found;
}

} // namespace

class TestAutoUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formsTheInstallerArguments_data();
    void formsTheInstallerArguments();
    void verifiedUpdateIsInstalledAfterTheWindowsClosed();
    void updateWithAForeignSignatureIsNeverInstalled();
    void backgroundCheckLeavesSkippedVersionsOut();
    void installerWaitsForEveryWindowToClose_data();
    void installerWaitsForEveryWindowToClose();
    void installerThatCannotStartKeepsTheWindowsOpen_data();
    void installerThatCannotStartKeepsTheWindowsOpen();
    void failedStartIsReported();
    void keyComesFromTheSettings();

private:
    // A downloaded installer in the temporary folder.
    QString downloadedInstaller();
    // Serves a feed offering 2.0 and its installer signed with the given key.
    void serve(const QString &privateKey);
    // Checks for updates and clicks Install in the offer; closing the
    // windows is recorded in m_events and allowed.
    void acceptOffer(AutoUpdater &updater);

    // Removed together with the test object, so it outlasts the single tests, and files left in it
    // by one test are there for the next.
    QTemporaryDir m_temp;
    QString m_publicKey;
    QString m_privateKey;
    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<LoopbackHttpServer> m_server;
    RecordingStarter m_starter;
    QStringList m_events;
};

void TestAutoUpdater::initTestCase()
{
    // On Unix Qt takes the temporary folder from this variable, so it is set before any test asks
    // for a path there.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    qputenv("HLM_INSTALLER_COMMAND", "/opt/installer/run-package");
    // One pair for the whole run. The updaters get the public half, and serve() signs with the
    // private one.
    Ed25519Keys::createKeyPair(m_publicKey, m_privateKey);
    // The feed offers 2.0, which has to be newer than the running version for an offer to appear.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}

void TestAutoUpdater::init()
{
    m_sandbox = std::make_unique<SettingsSandbox>();
    m_server = std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Tls);
    // The server speaks TLS with its own certificate, which has to be accepted here before the
    // updater makes its first request.
    m_server->trustInThisProcess();
    m_events.clear();
    m_starter.events = &m_events;
    m_starter.started.clear();
    // The tests change these flags on the one shared starter, so they go back to success before
    // each test.
    m_starter.startable = true;
    m_starter.succeed = true;
    Platform::setInstallerStarter(&m_starter);
}

void TestAutoUpdater::cleanup()
{
    // Takes the recording starter out again. installerThatCannotStartKeepsTheWindowsOpen() makes
    // the same call to have its command judged by the platform's own starter.
    Platform::setInstallerStarter(nullptr);
    // Dialogs that a test leaves open would be counted by openDialogs() in the next one.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(widget))
            delete widget;
    }
    // updateWithAForeignSignatureIsNeverInstalled() checks that this file does not exist, so a
    // package saved by an earlier test must not remain.
    QFile::remove(DownloadDialog::installerPath());
    m_server.reset();
    m_sandbox.reset();
}

QString TestAutoUpdater::downloadedInstaller()
{
    const QString path = m_temp.filePath(QStringLiteral("downloaded.msi"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(installer);
    return path;
}

void TestAutoUpdater::serve(const QString &privateKey)
{
    QString publicKey = m_publicKey;
    QString ownPrivate = m_privateKey;
    // A key other than the test's own is merely a signal: its text is never used for signing. A
    // fresh pair is made instead, so the signature is well formed but does not match m_publicKey.
    if (privateKey != m_privateKey)
        Ed25519Keys::createKeyPair(publicKey, ownPrivate);
    const QString signature = Ed25519Keys::sign(installer, publicKey, ownPrivate);
    LoopbackHttpServer::Reply feed;
    // The call of arg() with three values replaces them in one pass, so a percent sign in a URL or
    // signature is not taken for another placeholder.
    feed.body = QStringLiteral("<rss><channel><item><enclosure sparkle:version=\"2.0\" url=\"%1\" "
                               "sparkle:edSignature=\"%2\"/><sparkle:releaseNotesLink>%3</sparkle:releaseNotesLink>"
                               "</item></channel></rss>")
                    .arg(m_server->url(QStringLiteral("/files/tester-2.0-s07.msi")).toString(), signature,
                         m_server->url(QStringLiteral("/notes")).toString())
                    .toUtf8();
    LoopbackHttpServer::Reply notes;
    notes.body = "Notes";
    LoopbackHttpServer::Reply package;
    package.body = installer;
    // The paths must match the URLs in the feed, apart from "/check", which the tests pass to the
    // updater themselves.
    m_server->setRoute("/check", feed);
    m_server->setRoute("/notes", notes);
    m_server->setRoute("/files/tester-2.0-s07.msi", package);
}

void TestAutoUpdater::formsTheInstallerArguments_data()
{
    QTest::addColumn<QString>("path");
    // The separator is a parameter of the function under test, so the Windows form can be checked
    // on any system.
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("mixed separators to backslashes")
        << "C:/Users/ann/AppData/Local/Temp\\hemloomZidididaz-2.5.0-s07.msi" << QChar('\\')
        << QStringList{"/i", "C:\\Users\\ann\\AppData\\Local\\Temp\\hemloomZidididaz-2.5.0-s07.msi"};
    QTest::newRow("this system's separator") << "/tmp/hemloom-0/update.msi" << QChar('/')
                                             << QStringList{"/i", "/tmp/hemloom-0/update.msi"};
}

void TestAutoUpdater::formsTheInstallerArguments()
{
    QFETCH(QString, path);
    QFETCH(QChar, separator);
    QFETCH(QStringList, expected);
    QCOMPARE(installerArguments(path, separator), expected);
}

void TestAutoUpdater::acceptOffer(AutoUpdater &updater)
{
    // Reports at once that the windows are closed, so the updater may go on to start the
    // installer.
    updater.setWindowCloser([this](const AutoUpdater::ClosedCallback &closed) {
        m_events.append(QStringLiteral("close windows"));
        closed(true);
    });
    updater.checkForUpdates();
    // The check runs through the event loop, so the offer appears some time after
    // checkForUpdates() has returned. On a timeout the macro leaves this helper only, and for that
    // reason the callers look at currentTestFailed() before they go on.
    QTRY_COMPARE(openDialogs<UpdaterDialog>().size(), 1);
    openDialogs<UpdaterDialog>().first()->findChild<QPushButton *>(QStringLiteral("installUpdateButton"))->click();
}

void TestAutoUpdater::verifiedUpdateIsInstalledAfterTheWindowsClosed()
{
    RecordingMessageBoxes boxes;
    serve(m_privateKey);
    AutoUpdater updater(m_publicKey, QSharedPointer<LoopbackUrls>::create(m_server->url(QStringLiteral("/check"))));
    acceptOffer(updater);
    if (QTest::currentTestFailed())
        return;
    // Download and verification also take turns of the event loop, so the start has to be waited
    // for.
    QTRY_COMPARE(m_starter.started.size(), 1);

    // The order matters, not just the presence of the two events: an installer must not run beside
    // open windows.
    QCOMPARE(m_events, (QStringList{"close windows", "start"}));
    const QString path = DownloadDialog::installerPath();
    QCOMPARE(m_starter.started.first(), (QStringList{"/opt/installer/run-package", "/i", path}));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved file must be complete and unchanged by the time the installer is started, as the
    // installer reads it from this path.
    QCOMPARE(saved.readAll(), installer);
    QVERIFY(boxes.shown().isEmpty());
    QTRY_VERIFY(openDialogs<DownloadDialog>().isEmpty());
}

void TestAutoUpdater::updateWithAForeignSignatureIsNeverInstalled()
{
    RecordingMessageBoxes boxes;
    // Any text will do as long as it differs from m_privateKey; see serve().
    serve(QStringLiteral("another signer"));
    AutoUpdater updater(m_publicKey, QSharedPointer<LoopbackUrls>::create(m_server->url(QStringLiteral("/check"))));
    acceptOffer(updater);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Failed to verify download"));
    // Neither the window closer nor the starter was called: the signature is judged before the
    // user loses any window.
    QVERIFY(m_events.isEmpty());
    // The rejected package must not stay on disk, where it could still be opened by hand.
    QVERIFY(!QFileInfo::exists(DownloadDialog::installerPath()));
}

void TestAutoUpdater::backgroundCheckLeavesSkippedVersionsOut()
{
    RecordingMessageBoxes boxes;
    serve(m_privateKey);
    // Has to be stored before the check, which compares the offered version with the skipped ones.
    GSettings().addSkippedVersion(QStringLiteral("2.0"));
    AutoUpdater updater(m_publicKey, QSharedPointer<LoopbackUrls>::create(m_server->url(QStringLiteral("/check"))));
    updater.checkForUpdatesInBackground();
    QTRY_COMPARE(m_server->requests().size(), 1);
    // That no dialog appears cannot be waited for as an event. The request has reached the server
    // by now, and the 100 ms leave time for the reply to arrive and be handled.
    QTest::qWait(100);
    QVERIFY(openDialogs<UpdaterDialog>().isEmpty());

    // The user's own check offers it all the same.
    serve(m_privateKey);
    updater.checkForUpdates();
    QTRY_COMPARE(openDialogs<UpdaterDialog>().size(), 1);
    QVERIFY(boxes.shown().isEmpty());
}

void TestAutoUpdater::installerWaitsForEveryWindowToClose_data()
{
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<bool>("everyWindowClosed");
    // The full sequence expected at the end. "windows closed" is added by the test itself in the
    // deferred rows and marks when the outcome became known.
    QTest::addColumn<QStringList>("events");
    QTest::newRow("closed at once") << false << true << QStringList{"close windows", "start"};
    QTest::newRow("refused at once") << false << false << QStringList{"close windows"};
    QTest::newRow("closed once the modal loop returned")
        << true << true << QStringList{"close windows", "windows closed", "start"};
    QTest::newRow("refused once the modal loop returned")
        << true << false << QStringList{"close windows", "windows closed"};
}

// Asked inside a modal dialog's loop, the windows close only once that loop
// has returned, or stay open when one refuses: the installer waits for the
// outcome and is never started beside an open window.
void TestAutoUpdater::installerWaitsForEveryWindowToClose()
{
    QFETCH(bool, deferred);
    QFETCH(bool, everyWindowClosed);
    QFETCH(QStringList, events);
    RecordingMessageBoxes boxes;
    AutoUpdater updater(m_publicKey);
    // Keeps the callback so that it can be called after installUpdate() has returned, as happens
    // when a modal loop is still running.
    AutoUpdater::ClosedCallback finishClosing;
    updater.setWindowCloser([&](const AutoUpdater::ClosedCallback &closed) {
        m_events.append(QStringLiteral("close windows"));
        if (deferred)
            finishClosing = closed;
        else
            closed(everyWindowClosed);
    });
    updater.installUpdate(downloadedInstaller());
    if (deferred) {
        // With the outcome still open nothing may have been started. A missing answer does not
        // count as consent.
        QCOMPARE(m_events, QStringList{"close windows"});
        m_events.append(QStringLiteral("windows closed"));
        finishClosing(everyWindowClosed);
    }
    QCOMPARE(m_events, events);
    QCOMPARE(m_starter.started.size(), everyWindowClosed ? 1 : 0);
    QVERIFY(boxes.shown().isEmpty());
}

void TestAutoUpdater::installerThatCannotStartKeepsTheWindowsOpen_data()
{
    // NOT-EXECUTABLE is a marker that the test replaces by the path of a real file. As that path
    // is known only at run time, the reason column holds just the beginning of the message.
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("machineStarter");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no installer command") << QByteArray() << true << true
                                          << "No installer command is set on this system";
    QTest::newRow("command that does not exist") << QByteArray("/nonexistent/run-package") << true << true
                                                 << "The installer command cannot be run:\n/nonexistent/run-package";
    QTest::newRow("command that is not executable") << QByteArray("NOT-EXECUTABLE") << true << true
                                                    << "The installer command cannot be run:\n";
    // Keeps the recording starter, which declares each command startable, so the missing file is
    // the sole cause of the failure.
    QTest::newRow("installer gone") << QByteArray("/opt/installer/run-package") << false << false
                                    << "The downloaded update is missing:\n";
}

void TestAutoUpdater::installerThatCannotStartKeepsTheWindowsOpen()
{
    QFETCH(QByteArray, command);
    QFETCH(bool, machineStarter);
    QFETCH(bool, downloaded);
    QFETCH(QString, reason);
    if (command == "NOT-EXECUTABLE") {
        // A plain file where the command should be.
        command = QFile::encodeName(m_temp.filePath(QStringLiteral("run-package")));
        QFile plain(QString::fromLocal8Bit(command));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // QFile creates the file without execute permission, so it exists but cannot be run,
        // script line or not.
        plain.write("#!/bin/sh\n");
    }
    qputenv("HLM_INSTALLER_COMMAND", command);
    if (machineStarter)
        Platform::setInstallerStarter(nullptr);
    RecordingMessageBoxes boxes;
    AutoUpdater updater(m_publicKey);
    bool closed = false;
    // Sets the flag and answers in one expression. The flag shows whether the closer was called at
    // all.
    updater.setWindowCloser([&closed](const AutoUpdater::ClosedCallback &finish) { finish(closed = true); });
    const QString path = downloaded ? downloadedInstaller() : m_temp.filePath(QStringLiteral("gone.msi"));

    updater.installUpdate(path);
    // Restored before the checks, because a failing check returns from the function at once and
    // would leave the changed command to the tests that follow.
    qputenv("HLM_INSTALLER_COMMAND", "/opt/installer/run-package");
    // The obstacles have to be found before the windows are asked to close; otherwise the user
    // would lose the windows and get no update.
    QVERIFY(!closed);
    QVERIFY(m_starter.started.isEmpty());
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Failed to start update"));
    QVERIFY2(boxes.shown().first().informativeText.startsWith(reason), qPrintable(boxes.shown().first().informativeText));
}

void TestAutoUpdater::failedStartIsReported()
{
    RecordingMessageBoxes boxes;
    // canStart() still says yes, so the windows are closed first and the failure comes only from
    // the start itself.
    m_starter.succeed = false;
    AutoUpdater updater(m_publicKey);
    updater.setWindowCloser([](const AutoUpdater::ClosedCallback &closed) { closed(true); });
    const QString path = downloadedInstaller();
    updater.installUpdate(path);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Failed to start update"));
    // The message repeats the command line with its parts joined by blanks, so that the user can
    // run the installer by hand.
    QCOMPARE(boxes.shown().first().informativeText,
             QStringLiteral("Failed to start:\n/opt/installer/run-package /i %1\n").arg(path));
}

void TestAutoUpdater::keyComesFromTheSettings()
{
    // A deployment's own key: an installer signed with it is installed
    // by an updater that was given no key.
    GSettings().setValue(QStringLiteral("services/updatePublicKey"), m_publicKey);
    RecordingMessageBoxes boxes;
    serve(m_privateKey);
    // The setting was stored before the updater is made. Verification can succeed only with the
    // key found there, so a started installer proves that it was used.
    AutoUpdater updater(QString(), QSharedPointer<LoopbackUrls>::create(m_server->url(QStringLiteral("/check"))));
    acceptOffer(updater);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(m_starter.started.size(), 1);
    QVERIFY(boxes.shown().isEmpty());
}

// The dialogs are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(TestAutoUpdater)
#include "tst_autoupdater.moc"
