/*
 * Checks the application object through its whole life: construction, launch, opening files,
 * closing windows, quitting, handling exceptions and storing the open files when it is destroyed.
 * init builds sandboxed settings, recording services and a new application for each test and data
 * row, and cleanup takes them down in reverse. TestWindow, Thrower and RecordingServices supply
 * the outcomes and record what was asked. Tests that need an event loop run exec themselves, often
 * through quitsDuring. Document types stay registered for the whole process, so the order of the
 * test slots matters.
 */
#include "framework/app/applicationservices.h"
#include "framework/app/desktopfileassociationhandler.h"
#include "framework/app/gapplication.h"
#include "framework/core/error.h"
#include "framework/core/gsettings.h"
#include "framework/gui/documenttype.h"
#include "framework/gui/gmainwindow.h"
#include "framework/gui/progressdialog.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundomacro.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyint.h"
#include "platform/memoryregistrystore.h"
#include "platform/shutdownsignals.h"
#include "tests/support/childprocess.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/settingssandbox.h"

#include <QDialog>
#include <QFileOpenEvent>
#include <QLocalSocket>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <stdexcept>

namespace {

// What the services above the application object were asked to do.
class RecordingServices : public ApplicationServices
{
public:
    // Writes into the log of the services that created it, so those must outlive the updater.
    // cleanup keeps to this by destroying the application before the services.
    class Updater : public ApplicationUpdater
    {
    public:
        explicit Updater(QStringList *log)
            : log(log)
        {
        }
        void checkForUpdatesInBackground() override { log->append(QStringLiteral("background update check")); }
        QStringList *log;
    };

    // The constructor installs the object and remembers the one it replaced, and the destructor
    // puts that back. Nested objects must therefore end in reverse order, as in the child
    // processes, where a second one covers m_services.
    RecordingServices() { m_previous = ApplicationServices::replace(this); }
    ~RecordingServices() override { ApplicationServices::replace(m_previous); }

    QSharedPointer<ApplicationUpdater> createUpdater() override
    {
        log.append(QStringLiteral("updater"));
        return QSharedPointer<Updater>::create(&log);
    }
    void showPendingCrashReport() override
    {
        log.append(QStringLiteral("crash report"));
        if (announceCrashReport)
            fputs("pending crash report shown\n", stderr);
        // Raises the signal while the report is showing, that is, inside the application's
        // constructor when the report option is given.
        if (closeRequestDuringReport)
            std::raise(SIGTERM);
    }
    void submitStartEvent() override { log.append(QStringLiteral("start event")); }
    void startStatisticsNetwork() override { log.append(QStringLiteral("statistics network")); }

    QStringList log;
    bool announceCrashReport = false;
    bool closeRequestDuringReport = false;

private:
    ApplicationServices *m_previous;
};

class TestApplication : public GApplication
{
public:
    TestApplication(int &argc, char **argv)
        : GApplication(argc, argv, "appTest", "HemloomTest", QStringLiteral("hlm"), true)
    {
    }
    // The program's own launch goes on to end start-up.
    void launchAsync() override
    {
        GApplication::launchAsync();
        // Opens the files that arrived earlier and ends the pending state; until then openFile
        // only queues.
        openQueuedFiles();
    }
    void showFeedbackDialog() override {}
    void showPreferences() override {}
    void updateCheck() override {}

    bool event(QEvent *event) override
    {
        // Only counts the request; the base class still receives the event and acts on it.
        // quitsDuring compares the count before and after a scenario.
        if (event->type() == QEvent::Quit)
            ++quitRequests;
        return GApplication::event(event);
    }
    int quitRequests = 0;
};

// A document window whose loading and save question the test decides.
class TestWindow : public GMainWindow
{
    Q_OBJECT

public:
    Q_INVOKABLE TestWindow() = default;

    bool saveFile(const QString &) override { return true; }

    bool loadFile(const QString &path) override
    {
        // The path is recorded before the result is decided, so a load that fails is in the list
        // too.
        loadedFiles.append(path);
        return !path.contains(QLatin1String("broken"));
    }

    // Static, because the application creates windows through the meta-object and may delete them
    // before the test looks. The lists outlive each test, so init has to clear them.
    static inline QStringList loadedFiles;
    static inline QStringList refusing;

protected:
    // A window whose file is listed in refusing answers as if the user had cancelled the save
    // question, and so stays open.
    bool maybeSave() override { return !refusing.contains(currentFileName()); }
};

// Throws the kind it is told to when it receives a user event.
class Thrower : public QObject
{
public:
    explicit Thrower(std::function<void()> body)
        : body(std::move(body))
    {
    }
    bool event(QEvent *event) override
    {
        // Other events take the usual way, so that only the test's own event runs the body.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the body runs, for the body may throw: a delivery that ends in an
        // exception counts as well.
        ++deliveries;
        body();
        return true;
    }
    std::function<void()> body;
    int deliveries = 0;
};

// Runs the scenario from the event loop, lets the loop settle, and tells
// whether the application asked to quit meanwhile.
bool quitsDuring(TestApplication &app, const std::function<void()> &scenario)
{
    const int before = app.quitRequests;
    QTimer::singleShot(0, &app, [&] {
        scenario();
        // Started only after the scenario has run, so that work it left in the event queue gets a
        // turn before the loop is ended.
        QTimer::singleShot(0, &app, [] { QCoreApplication::exit(42); });
    });
    app.exec();
    // QCoreApplication::exit ends the loop without a Quit event, so the forced end with 42 is not
    // mistaken for a quit by the application.
    return app.quitRequests > before;
}

} // namespace

class TestGApplication : public QObject
{
    Q_OBJECT

public:
    TestGApplication()
    {
        // Done in the constructor, before init builds the first application, because the
        // application takes the Documents folder below HOME as its working directory.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QDir(m_home.path()).mkpath(QStringLiteral("Documents"));
    }

private Q_SLOTS:
    void init();
    void cleanup();

    // Runs while no document type is registered; the others register one.
    void withoutDocumentTypesOnlyExistingWindowsAreFound();
    void constructionSetsNamesAndQuitRules();
    void reportCrashOptionShowsReportAndExits_data();
    void reportCrashOptionShowsReportAndExits();
    void closeRequestEndsTheCrashReport();
    void destructionStoresOpenFilesWithoutEmptyEntries_data();
    void destructionStoresOpenFilesWithoutEmptyEntries();
    void applicationEventsBecomeSignals_data();
    void applicationEventsBecomeSignals();
    void launchStepsRunOnceInOrderFromEventLoop();
    void networkTasksFollowAutoUpdateSetting_data();
    void networkTasksFollowAutoUpdateSetting();
    void queuedFilesOpenAfterLaunchInArrivalOrder();
    void fileOpenEventsBeforeLaunchKeepOnlyTheLast();
    void openingAnOpenFileOnlyRaisesItsWindow();
    void failedLoadClosesTheWindowMadeForIt();
    void lastWindowClosingQuits_data();
    void lastWindowClosingQuits();
    void closeAllWindowsStopsAtRefusal();
    void quitInsideANestedLoopClosesOnceItsCallerReturned_data();
    void quitInsideANestedLoopClosesOnceItsCallerReturned();
    void quitInsideANestedLoopReportsWhetherEveryWindowClosed_data();
    void quitInsideANestedLoopReportsWhetherEveryWindowClosed();
    void secondStartBringsWindowsForward();
    void exceptionFromEventHandlerIsCaught_data();
    void exceptionFromEventHandlerIsCaught();
    void exceptionLeavesNoHalfDoneEdit();
    void reportAddressThatNothingOpensIsTold();
    void fileOpenedDuringModalDialogOpensAfterItCloses();
    void openCommandOnTheSocketOpensTheFile();
    void typesRegisteredWithTheSystemReachTheDesktop();

private:
    // Needs a live application. A test that resets m_app must build it again before it ends, since
    // cleanup calls app().
    TestApplication &app() { return *m_app; }
    void registerTestType();

    QTemporaryDir m_home;
    // Qt keeps references to argc and argv for as long as the application object lives. They are
    // members declared before m_app, so they are destroyed after it.
    int m_argc = 1;
    char m_name[8] = "apptest";
    char *m_argv[2] = {m_name, nullptr};
    std::optional<SettingsSandbox> m_settings;
    std::optional<RecordingServices> m_services;
    std::optional<TestApplication> m_app;
};

void TestGApplication::init()
{
    // The order is needed: the constructor of the application already asks the services for an
    // updater, and its destructor writes the settings. Both must be in place first and go last.
    m_settings.emplace();
    m_services.emplace();
    m_app.emplace(m_argc, m_argv);
    TestWindow::loadedFiles.clear();
    TestWindow::refusing.clear();
}

void TestGApplication::cleanup()
{
    // Windows that a test left open must be gone before the application object, since Qt widgets
    // cannot outlive it. This way of removing them does not ask to quit.
    app().deleteKeptWidgets();
    m_app.reset();
    m_services.reset();
    m_settings.reset();
}

void TestGApplication::registerTestType()
{
    // The registry outlives each test's application, and a second registration would list the
    // suffix twice. The lookup makes repeated calls harmless.
    if (!findDocumentType(QStringLiteral("x.tdoc")))
        registerDocumentType(QStringLiteral("test"), QStringLiteral("Test document"), QStringLiteral(".tdoc"),
                             QString(), true, false, true, TestWindow::staticMetaObject);
}

void TestGApplication::withoutDocumentTypesOnlyExistingWindowsAreFound()
{
    QVERIFY(documentTypeRegistry().isEmpty());
    // Ends the pending start-up, so that the openFile below is acted on and not just queued. With
    // no type to build a window from, neither it nor newDocument makes one.
    app().openQueuedFiles();
    app().openFile(QStringLiteral("/designs/library.tdoc"));
    app().newDocument();
    QCOMPARE(app().windowCount(), 0);
    QVERIFY(openFileFilters().suffixes.isEmpty());

    // Constructing the window is enough to enter it in the application's list; nothing adds it by
    // hand.
    auto *window = new TestWindow;
    window->setCurrentFile(QStringLiteral("/designs/library.tdoc"));
    app().openFile(QStringLiteral("/designs/library.tdoc"));
    QCOMPARE(app().windowCount(), 1);
    // The window was never shown by the test, so openFile must have found it by its path and shown
    // it.
    QVERIFY(window->isVisible());
}

void TestGApplication::constructionSetsNamesAndQuitRules()
{
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("appTest"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("appTest"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("HemloomTest"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.4.0"));
    QCOMPARE(GApplication::instance(), &app());
    // Qt's own rule is switched off because the application decides for itself: removing its
    // windows with deleteKeptWidgets must not quit, while closing the last one must.
    QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    QVERIFY(!QApplication::isEffectEnabled(Qt::UI_AnimateTooltip));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
    QVERIFY(!applicationPixmap().isNull());
    QCOMPARE(QDir::currentPath(), QDir(m_home.path()).filePath(QStringLiteral("Documents")));

    QCOMPARE(app().shortId(), QStringLiteral("hlm"));
    QVERIFY(app().statisticsSupported());
    QVERIFY(!app().crashReportShown());
    QVERIFY(app().isFirstStart());
    QVERIFY(!app().isQuitting());
    QVERIFY(app().isStartupPending());
    QCOMPARE(app().windowCount(), 0);
    // Construction asks for the updater and nothing else; the crash report and the start event
    // wait for the launch.
    QCOMPARE(m_services->log, QStringList{QStringLiteral("updater")});
    QVERIFY(app().updater());
}

void TestGApplication::reportCrashOptionShowsReportAndExits_data()
{
    QTest::addColumn<QByteArray>("option");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("option ends the process with 1") << QByteArray("--report-crash") << 1;
    // The option is matched with its case: in capitals it is ignored, construction completes and
    // the child ends with 0.
    QTest::newRow("upper case is an ordinary argument") << QByteArray("--REPORT-CRASH") << 0;
}

void TestGApplication::reportCrashOptionShowsReportAndExits()
{
    QFETCH(QByteArray, option);
    QFETCH(int, exitCode);
    // The child builds its own application object, so this one goes first.
    m_app.reset();
    // The child starts with a copy of the stdio buffer; text left in it could be printed twice.
    fflush(stdout);
    const ChildResult result = runInChild([&] {
        RecordingServices services;
        services.announceCrashReport = true;
        int argc = 3;
        char first[] = "apptest";
        char other[] = "/designs/rose.pes";
        // The option stands behind a file argument, so it must be recognised there as well as in
        // first place.
        char *argv[] = {first, other, option.data(), nullptr};
        TestApplication application(argc, argv);
        // Reached only when the constructor returns. Code 3 then marks an application that was
        // built without asking for its updater, which neither row expects.
        if (!services.log.contains(QStringLiteral("updater")))
            std::_Exit(3);
    });
    // Built again before the checks: a failing check returns at once, and cleanup still needs the
    // application.
    m_app.emplace(m_argc, m_argv);
    QVERIFY(result.exitedNormally);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.standardError.contains("pending crash report shown"), exitCode == 1);
}

// The program catches the session's close requests before its application
// object exists; the crash report's run, which never delivers them, ends on
// one as any program does.
void TestGApplication::closeRequestEndsTheCrashReport()
{
    m_app.reset();
    fflush(stdout);
    const ChildResult result = runInChild([&] {
        Platform::ShutdownSignals::catchEarly();
        RecordingServices services;
        // Makes the report raise SIGTERM at the child itself, after catchEarly has installed its
        // handling.
        services.closeRequestDuringReport = true;
        int argc = 2;
        char first[] = "apptest";
        char option[] = "--report-crash";
        char *argv[] = {first, option, nullptr};
        TestApplication application(argc, argv);
    });
    m_app.emplace(m_argc, m_argv);
    // The child must die of the signal itself; an ordinary exit, even one that follows the
    // request, would leave no signal here.
    QCOMPARE(result.signal, SIGTERM);
}

void TestGApplication::destructionStoresOpenFilesWithoutEmptyEntries_data()
{
    QTest::addColumn<QStringList>("windowFiles");
    QTest::addColumn<QStringList>("stored");
    // A window without a file gives an empty name, which must not reach the stored list.
    QTest::newRow("last window without a file") << QStringList{QString()} << QStringList{};
    QTest::newRow("last window with a file") << QStringList{QStringLiteral("/a.tdoc")}
                                             << QStringList{QStringLiteral("/a.tdoc")};
    QTest::newRow("close-all keeps registration order")
        << QStringList{QStringLiteral("/a.tdoc"), QString(), QStringLiteral("/b.tdoc")}
        << QStringList{QStringLiteral("/a.tdoc"), QStringLiteral("/b.tdoc")};
}

void TestGApplication::destructionStoresOpenFilesWithoutEmptyEntries()
{
    QFETCH(QStringList, windowFiles);
    QFETCH(QStringList, stored);
    for (const QString &file : windowFiles)
        (new TestWindow)->setCurrentFile(file);
    // Several windows go through close-all, which ends with no window open, so the stored names
    // must have been noted before. A single window is only deleted below, and its file must be
    // stored all the same.
    if (windowFiles.size() > 1)
        QVERIFY(app().closeAllWindowsAndQuit());
    app().deleteKeptWidgets();
    // Destroying the application writes the list of open files. The settings sandbox stays in
    // place, so the GSettings object below reads what was written.
    m_app.reset();
    QCOMPARE(GSettings().openFileList(), stored);
    m_app.emplace(m_argc, m_argv);
}

void TestGApplication::applicationEventsBecomeSignals_data()
{
    QTest::addColumn<int>("eventType");
    QTest::addColumn<QByteArray>("signal");
    // The SIGNAL text lets the table carry a signal as plain data; QSignalSpy accepts it in this
    // form.
    QTest::newRow("activation") << int(QEvent::ApplicationActivate) << QByteArray(SIGNAL(activate()));
    QTest::newRow("palette change") << int(QEvent::ApplicationPaletteChange) << QByteArray(SIGNAL(paletteChanged()));
}

void TestGApplication::applicationEventsBecomeSignals()
{
    QFETCH(int, eventType);
    QFETCH(QByteArray, signal);
    QSignalSpy spy(&app(), signal.constData());
    QEvent event(static_cast<QEvent::Type>(eventType));
    QCoreApplication::sendEvent(&app(), &event);
    QCOMPARE(spy.count(), 1);

    QSignalSpy sync(&app(), &GApplication::syncSettings);
    app().emitSyncSettings();
    QCOMPARE(sync.count(), 1);
}

void TestGApplication::launchStepsRunOnceInOrderFromEventLoop()
{
    // Drops the updater entry left by construction, so that the log holds the launch steps alone.
    m_services->log.clear();
    app().delayedLaunchAsync();
    // The call only schedules the launch. The steps run in the event loop that quitsDuring starts,
    // here with an empty scenario.
    QVERIFY(m_services->log.isEmpty());
    QVERIFY(!quitsDuring(app(), [] {}));
    QCOMPARE(m_services->log, (QStringList{QStringLiteral("start event"), QStringLiteral("crash report")}));
    QVERIFY(!app().isStartupPending());
    // A new settings object shows that the end of the first start was stored and not merely
    // remembered by the application.
    GSettings settings;
    QVERIFY(!settings.isFirstStart());
    QCOMPARE(settings.firstStartDate(), QDate::currentDate());
}

void TestGApplication::networkTasksFollowAutoUpdateSetting_data()
{
    QTest::addColumn<bool>("autoUpdates");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("updates on") << true
                                << QStringList{QStringLiteral("background update check"),
                                               QStringLiteral("statistics network")};
    QTest::newRow("updates off") << false << QStringList{QStringLiteral("statistics network")};
}

void TestGApplication::networkTasksFollowAutoUpdateSetting()
{
    QFETCH(bool, autoUpdates);
    QFETCH(QStringList, steps);
    // The setting is changed after the application was built and still counts, so it is read when
    // the tasks start. It governs the update check only; the statistics step runs in both rows.
    GSettings().setAutoUpdatesEnabled(autoUpdates);
    m_services->log.clear();
    app().launchAsyncNetworkTasks();
    QCOMPARE(m_services->log, steps);
}

void TestGApplication::queuedFilesOpenAfterLaunchInArrivalOrder()
{
    registerTestType();
    QSignalSpy requests(&app(), &GApplication::fileOpenRequest);
    // Start-up is still pending, so both calls only add to the queue and no window appears yet.
    app().openFile(QStringLiteral("/designs/first.tdoc"));
    app().openFile(QStringLiteral("/designs/second.tdoc"));
    QCOMPARE(app().windowCount(), 0);
    app().delayedLaunchAsync();
    // The third file is asked for from inside the loop, after the launch was scheduled, and must
    // still come behind the two that were queued before.
    QVERIFY(!quitsDuring(app(), [&] { app().openFile(QStringLiteral("/designs/third.tdoc")); }));
    QCOMPARE(TestWindow::loadedFiles, (QStringList{QStringLiteral("/designs/first.tdoc"),
                                                   QStringLiteral("/designs/second.tdoc"),
                                                   QStringLiteral("/designs/third.tdoc")}));
    QCOMPARE(requests.count(), 3);
    QCOMPARE(app().windowCount(), 3);
    QCOMPARE(app().windows().first()->currentFileName(), QStringLiteral("/designs/first.tdoc"));
    QVERIFY(app().windows().first()->isVisible());
}

void TestGApplication::fileOpenEventsBeforeLaunchKeepOnlyTheLast()
{
    QFileOpenEvent first(QStringLiteral("/designs/first.tdoc"));
    QFileOpenEvent second(QStringLiteral("/designs/second.tdoc"));
    QVERIFY(QCoreApplication::sendEvent(&app(), &first));
    QVERIFY(QCoreApplication::sendEvent(&app(), &second));
    // The second event replaces the first, unlike two calls of openFile, which are both kept and
    // opened in turn.
    QCOMPARE(app().queuedFiles(), QStringList{QStringLiteral("/designs/second.tdoc")});
}

void TestGApplication::openingAnOpenFileOnlyRaisesItsWindow()
{
    registerTestType();
    app().openQueuedFiles();
    app().openFile(QStringLiteral("/designs/rose.tdoc"));
    QCOMPARE(app().windowCount(), 1);
    // Hidden first, so that the visibility check at the end can pass only if openFile showed the
    // window again.
    app().windows().first()->hide();
    app().openFile(QStringLiteral("/designs/rose.tdoc"));
    QCOMPARE(app().windowCount(), 1);
    QCOMPARE(TestWindow::loadedFiles.size(), 1);
    QVERIFY(app().windows().first()->isVisible());
}

void TestGApplication::failedLoadClosesTheWindowMadeForIt()
{
    registerTestType();
    app().openQueuedFiles();
    new TestWindow; // keeps the application from quitting
    (new TestWindow)->setCurrentFile(QStringLiteral("/designs/held.tdoc"));
    QVERIFY(!quitsDuring(app(), [&] { app().openFile(QStringLiteral("/designs/broken.tdoc")); }));
    // The idle window took the file and stays; nothing was created.
    QCOMPARE(app().windowCount(), 2);
    QCOMPARE(TestWindow::loadedFiles, QStringList{QStringLiteral("/designs/broken.tdoc")});

    // Now both windows hold a file and no idle one is left, so the next openFile has to make a
    // third. Its load fails, it is closed again, and the count returns to 2 with two load attempts
    // in all.
    app().windows().first()->setCurrentFile(QStringLiteral("/designs/other.tdoc"));
    QVERIFY(!quitsDuring(app(), [&] { app().openFile(QStringLiteral("/designs/broken.tdoc")); }));
    QCOMPARE(app().windowCount(), 2);
    QCOMPARE(TestWindow::loadedFiles.size(), 2);
}

void TestGApplication::lastWindowClosingQuits_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("closed");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("quits");
    QTest::newRow("one of two closes") << 2 << 1 << false << false;
    QTest::newRow("both close") << 2 << 2 << false << true;
    // Both windows disappear without being closed by a user, so the count falls to 0 and still no
    // quit is asked for.
    QTest::newRow("windows removed by deleteKeptWidgets") << 2 << 0 << true << false;
}

void TestGApplication::lastWindowClosingQuits()
{
    QFETCH(int, windows);
    QFETCH(int, closed);
    QFETCH(bool, kept);
    QFETCH(bool, quits);
    for (int i = 0; i < windows; ++i)
        (new TestWindow)->show();
    const bool quit = quitsDuring(app(), [&] {
        // Works on its own copy, because each closed window leaves the application's list while
        // the loop is running.
        const QList<GMainWindow *> list = app().windows();
        for (int i = 0; i < closed; ++i)
            QVERIFY(list.at(i)->closeWindow());
        if (kept)
            app().deleteKeptWidgets();
    });
    QCOMPARE(quit, quits);
    QCOMPARE(app().windowCount(), kept ? 0 : windows - closed);
}

void TestGApplication::closeAllWindowsStopsAtRefusal()
{
    for (const QString &file : {QStringLiteral("/a.tdoc"), QStringLiteral("/b.tdoc"), QStringLiteral("/c.tdoc")}) {
        auto *window = new TestWindow;
        window->setCurrentFile(file);
        window->show();
    }
    // The windows close in the order they were made: a closes, b refuses and the round ends there,
    // so c is not closed and two windows remain.
    TestWindow::refusing = {QStringLiteral("/b.tdoc")};
    QSignalSpy finished(&app(), &GApplication::closeAllWindowsFinished);
    // A Close event sent to the application object itself starts the same round as
    // closeAllWindowsAndQuit.
    QEvent close(QEvent::Close);
    QVERIFY(!quitsDuring(app(), [&] {
        QVERIFY(QCoreApplication::sendEvent(&app(), &close));
        QVERIFY(!app().isQuitting());
    }));
    QCOMPARE(app().windowCount(), 2);
    QCOMPARE(app().windows().first()->currentFileName(), QStringLiteral("/b.tdoc"));
    // The list was taken before the first window closed, so a is still in it although its window
    // is gone.
    QCOMPARE(app().openFileList(), (QStringList{QStringLiteral("/a.tdoc"), QStringLiteral("/b.tdoc"),
                                                QStringLiteral("/c.tdoc")}));

    TestWindow::refusing.clear();
    QVERIFY(quitsDuring(app(), [&] { QVERIFY(app().closeAllWindowsAndQuit()); }));
    QVERIFY(app().isQuitting());
    QCOMPARE(app().windowCount(), 0);
    // One signal for each round: false for the one that b stopped, true for the one that closed
    // the rest.
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).first().toBool(), false);
    QCOMPARE(finished.at(1).first().toBool(), true);
}

void TestGApplication::quitInsideANestedLoopClosesOnceItsCallerReturned_data()
{
    // Runs a modal window of the window on the caller's stack; its answer.
    QTest::addColumn<std::function<int(QWidget *)>>("run");
    QTest::addColumn<int>("answer");
    QTest::newRow("dialog is rejected") << std::function<int(QWidget *)>([](QWidget *parent) {
        // The dialog is on the stack with the document window as its parent. If that window were
        // deleted before exec returned, Qt would delete the dialog as its child while the caller
        // still holds it.
        QDialog dialog(parent);
        return dialog.exec();
    }) << int(QDialog::Rejected);
    QTest::newRow("question is answered as Escape answers it")
        << std::function<int(QWidget *)>([](QWidget *parent) {
               // There is no Cancel button; Escape then stands for the one button with the No
               // role, which gives the answer expected here.
               QMessageBox box(QMessageBox::Question, QStringLiteral("Remove?"), QStringLiteral("Remove the folder?"),
                               QMessageBox::Yes | QMessageBox::No, parent);
               return box.exec();
           })
        << int(QMessageBox::No);
    QTest::newRow("menu closes without a choice") << std::function<int(QWidget *)>([](QWidget *parent) {
        QMenu menu(parent);
        menu.addAction(QStringLiteral("Remove"));
        // exec returns the chosen action, or null if the menu closes without one; this turns it
        // into 1 or 0.
        return menu.exec(parent->mapToGlobal(QPoint(10, 10))) ? 1 : 0;
    }) << 0;
    QTest::newRow("operation under a progress window is cancelled")
        << std::function<int(QWidget *)>([](QWidget *parent) {
               ProgressDialog progress(parent);
               progress.showProgress();
               const QDeadlineTimer limit(10000);
               // The quit comes from a timer, so it can arrive only if step lets events run. If it
               // never arrives, the limit of 10 seconds ends the loop and the state is still 0,
               // which fails against the expected 2.
               while (progress.abortState() == 0 && !limit.hasExpired())
                   progress.step(QString());
               progress.hideProgress();
               return progress.abortState();
           })
        << 2;
}

// The quit comes inside the modal window's own event loop, as a shutdown
// signal may: the window ends by its own way out, and the document windows
// close only once its caller has returned, for that still holds the modal
// window and may still use the document window.
void TestGApplication::quitInsideANestedLoopClosesOnceItsCallerReturned()
{
    QFETCH(std::function<int(QWidget *)>, run);
    QFETCH(int, answer);
    auto *window = new TestWindow;
    window->show();
    // Becomes null when the window is deleted, so it can be asked at a time when the raw pointer
    // may no longer be used.
    const QPointer<TestWindow> kept(window);
    bool keptUntilReturn = false;
    int given = -1;
    // The inner timer is started before run blocks, so it fires inside the nested loop that run
    // opens.
    QTimer::singleShot(0, &app(), [&] {
        // Nothing has closed when it returns.
        QTimer::singleShot(0, &app(), [&] { QVERIFY(!app().closeAllWindowsAndQuit()); });
        given = run(window);
        // Read as soon as the nested loop has returned and before the outer loop gets control
        // again: the window must still exist and be visible at this point.
        keptUntilReturn = kept && kept->isVisible();
    });
    // Ended by the quit, else by the guard.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &app(), [] { QCoreApplication::exit(42); });
    guard.start(10000);
    // 0 comes from the application's quit; the guard would give 42 after 10 seconds.
    QCOMPARE(app().exec(), 0);
    QVERIFY(keptUntilReturn);
    QCOMPARE(given, answer);
    QVERIFY(kept.isNull());
    QCOMPARE(app().windowCount(), 0);
}

void TestGApplication::quitInsideANestedLoopReportsWhetherEveryWindowClosed_data()
{
    QTest::addColumn<QStringList>("refusing");
    QTest::addColumn<int>("left");
    QTest::newRow("every window closes") << QStringList() << 0;
    QTest::newRow("a window refuses") << QStringList{QStringLiteral("/b.tdoc")} << 1;
}

// Inside a modal dialog's loop the quit used to report success at once,
// also when a window would refuse later: the updater then started the
// installer with the program still open.
void TestGApplication::quitInsideANestedLoopReportsWhetherEveryWindowClosed()
{
    QFETCH(QStringList, refusing);
    QFETCH(int, left);
    for (const QString &file : {QStringLiteral("/a.tdoc"), QStringLiteral("/b.tdoc")}) {
        auto *window = new TestWindow;
        window->setCurrentFile(file);
        window->show();
    }
    TestWindow::refusing = refusing;
    // Optional values keep three states apart: no answer yet, false and true. The checks inside
    // the dialog rely on the empty state.
    std::optional<bool> returned;
    std::optional<bool> reported;
    int openWhenReported = -1;
    connect(&app(), &GApplication::closeAllWindowsFinished, &app(), [&](bool everyWindowClosed) {
        reported = everyWindowClosed;
        const QList<GMainWindow *> windows = app().windows();
        // Counts the visible windows at the moment of the signal, since windowCount is looked at
        // only after the loop has ended.
        openWhenReported = int(std::count_if(windows.cbegin(), windows.cend(),
                                             [](const GMainWindow *window) { return window->isVisible(); }));
        // After a refusal nothing quits, so the test ends the loop itself. With 0 for a quit, 42
        // for a refusal and 43 for the guard, the exit code tells the three endings apart.
        if (!everyWindowClosed)
            QCoreApplication::exit(42);
    });
    QTimer::singleShot(0, &app(), [&] {
        QDialog dialog(app().windows().first());
        QTimer::singleShot(0, &app(), [&] {
            // Within the dialog's loop the answer can only be that nothing has closed yet; the
            // final result comes later, through closeAllWindowsFinished.
            returned = app().closeAllWindowsAndQuit();
            QVERIFY(!reported);
        });
        dialog.exec();
        // The dialog has ended, but this function is still on the stack, so the windows must not
        // have been closed or the result reported yet.
        QVERIFY(!reported);
    });
    // Ended by the quit or by the refusal, else by the guard.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &app(), [] { QCoreApplication::exit(43); });
    guard.start(10000);
    QCOMPARE(app().exec(), left == 0 ? 0 : 42);
    // False in both rows, also where every window closes in the end: the return value alone does
    // not mean a refusal.
    QCOMPARE(returned, std::optional<bool>(false));
    QCOMPARE(reported, std::optional<bool>(left == 0));
    QCOMPARE(openWhenReported, left);
    QCOMPARE(app().windowCount(), left);
    QCOMPARE(app().isQuitting(), left == 0);
}

void TestGApplication::secondStartBringsWindowsForward()
{
    registerTestType();
    app().activateMainWindows();
    QCOMPARE(app().windowCount(), 0); // start-up still pending
    app().openQueuedFiles();
    // Start-up is over and there is no window to bring forward, so an empty one is made from the
    // registered type. The third call finds it and adds none.
    app().activateMainWindows();
    QCOMPARE(app().windowCount(), 1);
    QVERIFY(app().windows().first()->isVisible());
    app().activateMainWindows();
    QCOMPARE(app().windowCount(), 1);
}

void TestGApplication::exceptionFromEventHandlerIsCaught_data()
{
    QTest::addColumn<std::function<void()>>("body");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("logged");
    // The box shows the address as a link and is therefore rich text, while the log lines are
    // plain text without this sentence, except for the unknown kind, which names the address in
    // its own words.
    const QString support = QStringLiteral(
        "Please report to <a href=\"mailto:support@hemloom.example\">support@hemloom.example</a>");
    QTest::newRow("error with file and line")
        << std::function<void()>([] { throw Error(QStringLiteral("bad stitch"), QStringLiteral("rose.pes"), 7); })
        << QStringLiteral("Caught unhandled error:<br/>rose.pes:7: bad stitch<br/>") + support
        << QStringLiteral("Caught unhandled error: rose.pes:7: bad stitch");
    // The message is escaped for the box, so <b> appears as typed and does not format the text;
    // the log keeps the raw characters.
    QTest::newRow("error text with markup is shown as text")
        << std::function<void()>([] { throw Error(QStringLiteral("<b>&</b>")); })
        << QStringLiteral("Caught unhandled error:<br/>&lt;b&gt;&amp;&lt;/b&gt;<br/>") + support
        << QStringLiteral("Caught unhandled error: <b>&</b>");
    QTest::newRow("standard exception")
        << std::function<void()>([] { throw std::runtime_error("disk full"); })
        << QStringLiteral("Caught unhandled exception:<br/>disk full<br/>") + support
        << QStringLiteral("Caught unhandled exception: disk full");
    // An empty box text means that neither a box nor the criticalError signal is expected: there
    // is no message to show, so only the log tells of it.
    QTest::newRow("unknown kind is only logged")
        << std::function<void()>([] { throw 42; }) << QString()
        << QStringLiteral("Caught unhandled exception of unknown type. Please report to support@hemloom.example");
}

void TestGApplication::exceptionFromEventHandlerIsCaught()
{
    QFETCH(std::function<void()>, body);
    QFETCH(QString, box);
    QFETCH(QString, logged);
    RecordingMessageBoxes boxes;
    RecordingLogSink log;
    QSignalSpy errors(&app(), &GApplication::criticalError);
    Thrower thrower(body);
    QEvent event(QEvent::User);
    // The exception must not reach this call: the application catches it during delivery and
    // reports the event as not handled.
    QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));

    QCOMPARE(log.messages(QStringLiteral("GApplication"), QStringLiteral("CRIT")), QStringList{logged});
    QCOMPARE(errors.count(), box.isEmpty() ? 0 : 1);
    QCOMPARE(boxes.shown().size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        QCOMPARE(boxes.shown().first().title, QStringLiteral("Critical Exception"));
        QCOMPARE(boxes.shown().first().text, box);
        QCOMPARE(boxes.shown().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // The application goes on delivering events.
    thrower.body = [] {};
    QVERIFY(QCoreApplication::sendEvent(&thrower, &event));
    // One delivery threw and one succeeded, so the receiver still gets events after the exception.
    QCOMPARE(thrower.deliveries, 2);
}

// The critical box's label opened its mail link itself: without a mail
// program the click did nothing visible.
void TestGApplication::reportAddressThatNothingOpensIsTold()
{
    RecordingMessageBoxes boxes;
    boxes.clickLinks();
    RecordingLogSink log;
    Thrower thrower([] { throw std::runtime_error("disk full"); });
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    // The first box is the critical one. Its link is clicked, nothing opens the address, and the
    // second box says so.
    QCOMPARE(boxes.shown().size(), 2);
    QCOMPARE(boxes.shown()[0].title, QStringLiteral("Critical Exception"));
    QCOMPARE(boxes.shown()[1].text, QStringLiteral("No program on this computer is set up to open this:"));
    QCOMPARE(boxes.shown()[1].informativeText.trimmed(), QStringLiteral("mailto:support@hemloom.example"));
}

void TestGApplication::exceptionLeavesNoHalfDoneEdit()
{
    RecordingMessageBoxes boxes;
    RecordingLogSink log;
    GProject project;
    auto *value = project.addMember(QStringLiteral("value"), new PropertyInt(&project, 0));
    // A finished edit that must survive: it is the one entry left on the undo stack after the
    // failure.
    value->setValue(1, QStringLiteral("first edit"));
    Thrower thrower([&] {
        // The exception leaves through this macro's scope, so the macro is destroyed unfinished
        // and has to take back the change from 1 to 2 made inside it.
        GUndoMacro macro(project.undoStack(), QStringLiteral("recolour"), true);
        value->setValue(2, QStringLiteral("edit"));
        throw Error(QStringLiteral("thread chart missing"));
    });
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(value->value(), 1);
    QCOMPARE(project.undoStack()->count(), 1);
    QCOMPARE(project.undoStack()->text(0), QStringLiteral("first edit"));
    // The abandoned edit must not come back through redo either.
    QVERIFY(!project.undoStack()->canRedo());
}

void TestGApplication::fileOpenedDuringModalDialogOpensAfterItCloses()
{
    registerTestType();
    app().openQueuedFiles();
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    QStringList loadedWhileOpen;
    // Fires inside the dialog's own loop; both ways of opening a file, the event and the direct
    // call, are tried while the dialog is up.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QApplication::activeModalWidget());
        QFileOpenEvent event(QStringLiteral("/designs/during.tdoc"));
        QCoreApplication::sendEvent(&app(), &event);
        app().openFile(QStringLiteral("/designs/also.tdoc"));
        // Copied while the dialog is still open, because the files are loaded soon after it
        // closes.
        loadedWhileOpen = TestWindow::loadedFiles;
        dialog.accept();
    });
    dialog.exec();
    QVERIFY(loadedWhileOpen.isEmpty());
    // The files open from the event loop after exec has returned, so the test waits for them;
    // their order is that of arrival.
    QTRY_COMPARE(TestWindow::loadedFiles, (QStringList{QStringLiteral("/designs/during.tdoc"),
                                                       QStringLiteral("/designs/also.tdoc")}));
    QCOMPARE(app().windowCount(), 2);
}

void TestGApplication::openCommandOnTheSocketOpensTheFile()
{
    registerTestType();
    // Only schedules the launch; its steps run later, in the event loop that QTRY_COMPARE turns
    // while it waits.
    app().delayedLaunchAsync();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("plan.tdoc"));
    QFile touch(file);
    QVERIFY(touch.open(QIODevice::WriteOnly));
    touch.close();
    // The application hands out the general handler type, while the socket belongs to the desktop
    // one; the cast gives null for another kind.
    auto *handler = dynamic_cast<DesktopFileAssociationHandler *>(app().fileAssociationHandler());
    QVERIFY(handler);
    QVERIFY(handler->isListening());
    // Without tdoc among the accepted suffixes the command would not be let through, even though
    // the document type is registered.
    handler->setAcceptedSuffixes({QStringLiteral("tdoc")});

    QLocalSocket peer;
    peer.connectToServer(handler->socketPath());
    QVERIFY(peer.waitForConnected(1000));
    peer.write("[open(\"" + file.toUtf8() + "\")]\n");
    QVERIFY(peer.waitForBytesWritten(1000));
    QTRY_COMPARE(TestWindow::loadedFiles, QStringList{file});
    QCOMPARE(app().windowCount(), 1);
}

void TestGApplication::typesRegisteredWithTheSystemReachTheDesktop()
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    Platform::MemoryRegistryStore store;
    Platform::setRegistryStore(&store);
    // The second of the three flags asks for registration with the system; registerTestType passes
    // false there and so touches neither the registry store nor the data folder.
    registerDocumentType(QStringLiteral("hlm.sys"), QStringLiteral("System test"), QStringLiteral(".hlmsys"),
                         QStringLiteral("/i.ico"), false, true, false, TestWindow::staticMetaObject);
    // The global pointer refers to a local store, so it is taken back before that goes out of
    // scope, and before the first check, which would return early if it failed.
    Platform::setRegistryStore(nullptr);
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(store.value(QStringLiteral("Software\\Classes\\.hlmsys"), QString())->text, QStringLiteral("hlm.sys"));
    QVERIFY(store.value(QStringLiteral("Software\\Classes\\hlm.sys\\shell\\Open\\ddeexec"), QString()));
    QVERIFY(!store.keyInfo(QStringLiteral("Software\\Classes\\hlm.sys\\shell\\New")));
    QVERIFY(QFile::exists(data.filePath(QStringLiteral("applications/tst_app_gapplication-hlm.sys.desktop"))));
}

// No application object is made here, because Qt allows one at a time and init builds one for each
// test.
QTEST_APPLESS_MAIN(TestGApplication)
#include "tst_gapplication.moc"
