#include "app/hemloomapplication.h"
#include "app/programservices.h"
#include "app/startupsteps.h"
#include "app/statisticsconsentdialog.h"
#include "framework/app/translations.h"
#include "framework/core/error.h"
#include "framework/core/gsettingsbase.h"
#include "interop/organization.h"
#include "library/globalsettings.h"
#include "platform/filemanager.h"
#include "previews/quarantinelist.h"
#include "previews/rendercrashguard.h"
#include "tests/support/childprocess.h"
#include "tests/support/designsamples.h"
#include "tests/support/labellinks.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/openedurls.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/showntext.h"
#include "tests/support/temporarytree.h"
#include "tracking/consentpage.h"
#include "tracking/metrics.h"

#include <QAction>
#include <QCryptographicHash>
#include <QLabel>
#include <QJsonDocument>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

#include <memory>
#include <stdexcept>

namespace {

// Both serve as application names for a settings store and as folder names. The migration tests
// expect the second to be replaced by the first in stored data paths.
const QString AppName = QStringLiteral("hemloomZidididaz");
const QString OldName = QStringLiteral("hemloom Zuzivavur");

// The start-up flow's steps, recorded; the window holds a given library.
class RecordingSteps : public StartupSteps, public StartupWindow
{
public:
    // The steps in force before are kept and put back by the destructor, so replacements have to
    // end in the reverse order of their creation.
    RecordingSteps() { m_previous = StartupSteps::replace(this); }
    ~RecordingSteps() override { StartupSteps::replace(m_previous); }

    Registration registerShellExtension(const QString &nativePath) override
    {
        // Logged before the preset result is returned, so the log shows the attempt even where the
        // test makes the registration incomplete.
        log.append(QStringLiteral("register ") + nativePath);
        return registration;
    }
    void notifyAssociationsChanged() override { log.append(QStringLiteral("notify associations")); }
    void setPreviewsPaused(bool paused) override { log.append(paused ? QStringLiteral("pause") : QStringLiteral("resume")); }
    void startSweep(const QStringList &paths) override { log.append(QStringLiteral("sweep ") + paths.join(u',')); }
    StartupWindow *createMainWindow() override
    {
        // The entry is made before the throw, so a failed attempt still shows. On success the same
        // object acts as the window, and its show() and designs() write to and read from the same
        // members.
        log.append(QStringLiteral("create window"));
        if (windowThrows)
            throw Error(QStringLiteral("library file unreadable"));
        return this;
    }
    VerificationOutcome runVerification(const QStringList &suspects,
                                        const std::function<void(const QStringList &)> &submit) override
    {
        log.append(QStringLiteral("verify ") + suspects.join(u','));
        // The callback runs before this method returns, so an upload it causes lands in the log
        // directly after "verify" and ahead of anything the application does with the outcome.
        if (!culprits.isEmpty())
            submit(culprits);
        return outcome;
    }
    void uploadCrashFiles(const QStringList &paths, const QString &, const QString &) override
    {
        log.append(QStringLiteral("upload ") + paths.join(u','));
    }
    bool askStatisticsConsent() override
    {
        // Logged when the question is put, not when it is answered. With the real dialog behind
        // it, "consent" is already in the log while the dialog is open, so tests wait for
        // "network" instead.
        log.append(QStringLiteral("consent"));
        return consent ? consent() : consentAccepted;
    }
    void startNetworkServices() override { log.append(QStringLiteral("network")); }
    void flushUsageRecords() override { log.append(QStringLiteral("flush usage")); }

    void show() override { log.append(QStringLiteral("show window")); }
    QList<Design> designs() const override { return library; }

    // One list for steps and window together, which is what makes their relative order testable.
    // Entries have the form "name arguments", with paths joined by commas.
    QStringList log;
    Registration registration;
    bool windowThrows = false;
    QList<Design> library;
    // Left at its default unless a test fills it; in that state the tests expect previews to stay
    // paused after a verification.
    VerificationOutcome outcome;
    QStringList culprits;
    bool consentAccepted = false;
    std::function<bool()> consent; // replaces consentAccepted when set

private:
    StartupSteps *m_previous;
};

class RecordingFileManager : public Platform::FileManager
{
public:
    // Destruction installs null and not an earlier manager, so two of these must not be nested.
    RecordingFileManager() { Platform::setFileManager(this); }
    ~RecordingFileManager() override { Platform::setFileManager(nullptr); }
    bool showItems(const QString &folder, const QStringList &paths) override
    {
        // One string per call: the folder, a bar, then the selected paths joined by commas.
        shown.append(folder + QLatin1Char('|') + paths.join(u','));
        return true;
    }
    QStringList shown;
};

// Throws what it is told to when it receives an event.
class Thrower : public QObject
{
public:
    explicit Thrower(std::function<void()> body)
        : body(std::move(body))
    {
    }
    bool event(QEvent *) override
    {
        // An exception leaves event() towards QCoreApplication::sendEvent(), the way one from a
        // real handler would. Returning true marks the event as handled, when the body does not
        // throw.
        body();
        return true;
    }
    // Public so that a test can swap it and send the same object a second event that does not
    // throw.
    std::function<void()> body;
};

// The program's services without an updater or crash report, so that the
// only network traffic is the usage statistics.
class StatisticsServices : public ProgramServices
{
public:
    // Has to exist before the application does anything with its services; the destructor restores
    // the earlier ones.
    StatisticsServices() { m_previous = ApplicationServices::replace(this); }
    ~StatisticsServices() override { ApplicationServices::replace(m_previous); }
    QSharedPointer<ApplicationUpdater> createUpdater() override { return {}; }
    void showPendingCrashReport() override {}

private:
    ApplicationServices *m_previous;
};

// Answers the consent dialog as soon as it is shown.
void answerConsentDialog(bool accept)
{
    // The consent question returns its answer, so its caller is blocked while the dialog is open.
    // A timer still fires in the dialog's own event loop and can press the button from there. It
    // needs an application to exist, so call this after makeApplication().
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, accept] {
        // The cast gives null both when no modal widget is up and when it is another kind of
        // window; in either case the timer tries again 10 ms later.
        auto *dialog = qobject_cast<StatisticsConsentDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        (accept ? dialog->acceptButton() : dialog->declineButton())->click();
        // The timer's own signal is being delivered here, so it may only be deleted once control
        // is back in an event loop.
        poll->deleteLater();
    });
    poll->start(10);
}

// The event names of the records the statistics service received.
QStringList receivedEvents(const LoopbackHttpServer &server)
{
    // Two shapes of record are told apart by the "opt" key: one holding "in" there becomes "opt
    // in", while others give the value of "e", which may be empty. The order is that of arrival.
    QStringList events;
    for (const LoopbackHttpServer::Request &request : server.requests()) {
        const QJsonObject record = QJsonDocument::fromJson(request.body).object();
        events.append(record.contains(QStringLiteral("opt"))
                          ? QStringLiteral("opt ") + record.value(QStringLiteral("opt")).toString()
                          : record.value(QStringLiteral("e")).toString());
    }
    return events;
}

QVariant storedValue(const QString &key)
{
    // Names organisation and application itself and so does not depend on the defaults a plain
    // QSettings() uses. A key that was never stored gives an invalid QVariant, which tests use to
    // tell "not stored" from "stored empty".
    return QSettings(QString::fromLatin1(Interop::organizationName), AppName).value(key);
}

} // namespace

// Qt Test calls init() and cleanup() around every data row, not just around every test function,
// so rows share only what lives as long as the process: singletons, the translation in use and the
// pinned crash marker.
class TestHemloomApplication : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void identityStyleAndQuitEvent();
    void startupFlow_data();
    void startupFlow();
    void failingMainWindowQuitsBeforeNetworkTasks();
    void irregularSettingsFileIsToldOnceTheWindowShows_data();
    void irregularSettingsFileIsToldOnceTheWindowShows();
    void extensionRegistration_data();
    void extensionRegistration();
    void renderCrashSuspects_data();
    void renderCrashSuspects();
    // Runs after renderCrashSuspects(), as slots run in the order of declaration. The last rows
    // here pin the crash marker for the process, and the suspects test expects to see it cleared.
    void renderRecovery_data();
    void renderRecovery();
    void exceptionsFromHandlers_data();
    void exceptionsFromHandlers();
    void errorsNamingAFileShowItAsWritten_data();
    void errorsNamingAFileShowItAsWritten();
    void statisticsConsent_data();
    void statisticsConsent();
    void consentAtFirstStartDecidesWhatIsSent_data();
    void consentAtFirstStartDecidesWhatIsSent();
    void consentDialogShowsTheTextInTheInterfaceLanguage();
    void consentDialogIsAnsweredOnlyByItsButtons_data();
    void consentDialogIsAnsweredOnlyByItsButtons();
    void consentPrivacyLinkThatNothingOpensIsTold_data();
    void consentPrivacyLinkThatNothingOpensIsTold();
    void helpActionsDropDocumentation();
    void dataFolderIsChosenAndRemembered();
    void revealDiagnosticLogBeforeAnyScan();
    void migration_data();
    void migration();
    void failedMoveNoticeShownFromEventLoop();

private:
    void makeApplication();

    // Each object may rely on those above it, so cleanup() resets them from the bottom up.
    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<TemporaryTree> m_tree;
    std::unique_ptr<RecordingSteps> m_steps;
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    std::unique_ptr<HemloomApplication> m_application;
    // Qt keeps a reference to the argument count and the pointers to the arguments for as long as
    // the application lives. They are members and not locals of makeApplication() for that reason.
    int m_argc = 1;
    // A writable array, since argv is made of non-const char pointers and a string literal may not
    // be written to.
    char m_program[16] = "hemloomTest";
    // The middle slot is free for one argument, used by statisticsConsent(); the last stays null
    // as the end of the list.
    char *m_argv[3] = {m_program, nullptr, nullptr};
};

void TestHemloomApplication::init()
{
    // Read when the application is constructed, so it has to be set earlier. The tests then run
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    m_tree = std::make_unique<TemporaryTree>();
    // Sends the standard data location into this test's own tree, so the default data folder is
    // found or made there and not in the user's home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_tree->path("data")));
    m_sandbox = std::make_unique<SettingsSandbox>();
    // Set here, before any application exists, because several tests use a plain QSettings() or
    // GlobalSettings() ahead of makeApplication(), and migration() never calls it. Without these
    // names such settings would not go to the program's store.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(AppName);
    m_steps = std::make_unique<RecordingSteps>();
    m_boxes = std::make_unique<RecordingMessageBoxes>();
}

void TestHemloomApplication::cleanup()
{
    // Destroyed first, as its end still reports a quit event with values from the settings, and it
    // may reach the recorded steps and boxes.
    m_application.reset();
    m_argc = 1;
    // Only after the application has gone, which holds on to this array. The pointer may refer to
    // a local buffer of the finished test and must not reach the next application.
    m_argv[1] = nullptr;
    m_boxes.reset();
    m_steps.reset();
    m_sandbox.reset();
    m_tree.reset();
}

void TestHemloomApplication::makeApplication()
{
    m_application = std::make_unique<HemloomApplication>(m_argc, m_argv);
    // The list is one object for the whole process. Without the reload, entries added in an
    // earlier row could still quarantine designs in this one.
    QuarantineList::instance().reload();
}

void TestHemloomApplication::identityStyleAndQuitEvent()
{
    RecordingMetricsSink metrics;
    // Stored before construction and looked for in the quit event, which shows that the event
    // carries a value from the settings store.
    GlobalSettings().setGridScaleFactor(140);
    makeApplication();
    QCOMPARE(QCoreApplication::applicationName(), AppName);
    QCOMPARE(QCoreApplication::organizationName(), QString::fromLatin1(Interop::organizationName));
    QCOMPARE(m_application->shortId(), QStringLiteral("hlm"));
    QCOMPARE(HemloomApplication::instance(), m_application.get());
    QVERIFY(!m_application->styleSheet().isEmpty());
    QCOMPARE(m_application->revealLogAction()->text(), QStringLiteral("Reveal Diagnostic Log"));
    // Destruction sends the quit event, so it is done here and not left to cleanup(); the sink is
    // a local that must still be listening.
    m_application.reset();
    const QList<QJsonObject> quit = metrics.propertiesOf(QStringLiteral("hlm quit"));
    QCOMPARE(quit.size(), 1);
    QCOMPARE(quit.first().value(QStringLiteral("grid scale factor")).toInt(), 140);
}

void TestHemloomApplication::startupFlow_data()
{
    QTest::addColumn<bool>("crashed");
    // The number of unexplained crashes stored before the start. The first row stores 5 and still
    // expects no pause, so the count matters only after a crash; then 1 leads to a verification
    // and 2 to the message.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("boxes");
    // A fresh store is the program's first start: the consent comes after
    // the window and before the network tasks.
    QTest::newRow("clean last run")
        << false << 5 << QStringList{"create window", "show window", "consent", "network"} << QStringList();
    // The window is created before the verification because it supplies the designs, and shown
    // after it. The outcome stays at its default, so neither "resume" nor "sweep" is expected.
    QTest::newRow("crash, none unexplained: verify")
        << true << 1
        << QStringList{"pause", "create window", "verify /d/new.pes,/d/old.pes", "show window", "consent", "network"}
        << QStringList();
    QTest::newRow("crash, two unexplained: paused")
        << true << 2 << QStringList{"pause", "create window", "show window", "consent", "network"}
        << QStringList{"Preview generation paused"};
}

// Launch runs once from the event loop, in order; the network tasks 100 ms
// after the main window. In a child process: the crash state of the last run
// is read once per process.
void TestHemloomApplication::startupFlow()
{
    QFETCH(bool, crashed);
    QFETCH(int, count);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, boxes);
    const ChildResult child = runInChild([&] {
        {
            // The block ends before the application is built, so the store is written out by the
            // QSettings destructor by then.
            QSettings store;
            store.setValue(QStringLiteral("diagnostics/renderInProgress"), crashed);
            store.setValue(QStringLiteral("diagnostics/unexplainedCrashCount"), count);
        }
        // The older design has its digest but no stored preview.
        m_steps->library = {{QStringLiteral("/d/new.pes")}, {QStringLiteral("/d/old.pes"), QByteArray(16, 'o')}};
        makeApplication();
        // Building the application must only schedule the start-up, not run it. Code 3 makes this
        // failure visible to the parent, and _Exit leaves the child without running the test
        // framework's own teardown.
        if (!m_application->isStartupPending())
            std::_Exit(3);
        QTRY_VERIFY(m_steps->log.contains(QStringLiteral("network")));
        // Leaves time for a second run of the flow or a stray late step, which would then lengthen
        // the list printed below.
        QTest::qWait(150);
        QStringList titles;
        for (const RecordingMessageBoxes::Shown &shown : m_boxes->shown())
            titles.append(shown.title);
        fprintf(stderr, "steps=%s\nboxes=%s\npending=%d\n", qPrintable(m_steps->log.join(u';')),
                qPrintable(titles.join(u';')), int(m_application->isStartupPending()));
        std::_Exit(0);
    });
    // The child's whole error output is the failure message, since the steps it recorded are not
    // visible in this process.
    QVERIFY2(child.exitedNormally && child.exitCode == 0, child.standardError.constData());
    // The "steps=" in front and the line break behind make this a comparison of the whole list: an
    // additional step at either end would fail it, where a plain search for the steps would pass.
    QVERIFY2(child.standardError.contains("steps=" + steps.join(u';').toUtf8() + "\n"), child.standardError.constData());
    QVERIFY2(child.standardError.contains("boxes=" + boxes.join(u';').toUtf8() + "\n"), child.standardError.constData());
    QVERIFY(child.standardError.contains("pending=0\n"));
}

void TestHemloomApplication::failingMainWindowQuitsBeforeNetworkTasks()
{
    // Set before the event loop starts, as the flow creates the window from there.
    m_steps->windowThrows = true;
    makeApplication();
    QSignalSpy quitting(m_application.get(), &QCoreApplication::aboutToQuit);
    // Ends a run that never quits by itself; busy cores can take seconds for
    // one that does.
    QTimer::singleShot(30000, m_application.get(), [] { QCoreApplication::exit(7); });
    // Runs the scheduled start-up. The result is 0 only if the application quits by itself, since
    // the timer above ends the loop with 7.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown().first().title, QStringLiteral("Error"));
    QVERIFY(m_boxes->shown().first().text.contains(QStringLiteral("library file unreadable")));
    QCOMPARE(m_boxes->shown().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!m_steps->log.contains(QStringLiteral("network")));
}

void TestHemloomApplication::irregularSettingsFileIsToldOnceTheWindowShows_data()
{
    QTest::addColumn<QString>("fifo"); // in the settings folder; empty: none
    QTest::addColumn<bool>("told");
    QTest::newRow("the program's settings file") << QStringLiteral("Hemloom/hemloomZidididaz.conf") << true;
    // QSettings also looks up keys in the organisation-wide file when the program's own file lacks
    // them, so an irregular file there affects the program as well.
    QTest::newRow("the organisation's settings file") << QStringLiteral("Hemloom.conf") << true;
    QTest::newRow("regular settings") << QString() << false;
}

// The run keeps its settings apart from a FIFO in place of the settings
// file, so the stored data folder and every change of the run are lost: this
// was told only in the log. In a child process: keeping the settings apart
// holds for the rest of the process.
void TestHemloomApplication::irregularSettingsFileIsToldOnceTheWindowShows()
{
    QFETCH(QString, fifo);
    QFETCH(bool, told);
    // With no FIFO this is just the folder with a slash; the row then expects no message, so the
    // value is not compared with anything.
    const QString path = m_sandbox->folder() + QLatin1Char('/') + fifo;
    const ChildResult child = runInChild([&] {
        if (!fifo.isEmpty()) {
            QDir().mkpath(QFileInfo(path).path());
            if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                std::_Exit(3);
        }
        // Comes before makeApplication(), so the decision to keep the settings apart is made
        // before the application opens them. Both stores are named, as migration reads the old one
        // too.
        GSettingsBase::keepApartFromIrregularFiles(QString::fromLatin1(Interop::organizationName), {AppName, OldName});
        // Into the steps' log, so that their order shows.
        setMessageBoxPresenter([this, path](QMessageBox &box) {
            // The line break is part of the search, so the message has to give the path in full at
            // the end of a line; a longer path that merely begins with it would not count.
            const bool namesTheFile = box.informativeText().contains(path + QLatin1Char('\n'));
            m_steps->log.append(QStringLiteral("box ") + box.text() + (namesTheFile ? " naming it" : ""));
            // Answers at once without showing the box, so the flow goes on to the consent and the
            // network step.
            return int(QMessageBox::Ok);
        });
        makeApplication();
        QTRY_VERIFY(m_steps->log.contains(QStringLiteral("network")));
        fprintf(stderr, "steps=%s\n", qPrintable(m_steps->log.join(u';')));
        std::_Exit(0);
    });
    QVERIFY2(child.exitedNormally && child.exitCode == 0, child.standardError.constData());
    QStringList steps{"create window", "show window", "consent", "network"};
    // Position 2 lies between "show window" and "consent": the user learns of it with the window
    // on screen but before being asked anything.
    if (told)
        steps.insert(2, QStringLiteral("box Your settings cannot be read or kept this time. naming it"));
    QVERIFY2(child.standardError.contains("steps=" + steps.join(u';').toUtf8() + "\n"), child.standardError.constData());
}

void TestHemloomApplication::extensionRegistration_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("changed");
    // Says "changed" although there is no extension, to show that the preset result is never asked
    // for: the expected log is empty.
    QTest::newRow("no extension beside the program") << false << false << true;
    QTest::newRow("all values present") << true << true << false;
    // Incomplete and changed are independent: the values that were written are still announced to
    // the shell, and the failed one gives a warning.
    QTest::newRow("written, one write failed") << true << false << true;
}

void TestHemloomApplication::extensionRegistration()
{
    QFETCH(bool, present);
    QFETCH(bool, complete);
    QFETCH(bool, changed);
    makeApplication();
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/hemloomShellExt.so");
    // A file already there would be emptied below and then removed, so the test stops instead.
    QVERIFY(!QFile::exists(path));
    if (present) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    m_steps->registration = {complete, changed};
    RecordingLogSink log;
    // Called directly, without running the event loop. The scheduled start-up has not begun, and
    // the log holds only what this call does.
    m_application->checkShellExtensionRegistration();
    // Removed before the comparisons, because a failing one returns from the test at once and
    // would leave the file for the next row.
    QFile::remove(path);

    QStringList expected;
    if (present)
        expected.append(QStringLiteral("register ") + QDir::toNativeSeparators(path));
    if (present && changed)
        expected.append(QStringLiteral("notify associations"));
    QCOMPARE(m_steps->log, expected);
    const QStringList warnings = log.messages(QStringLiteral("HemloomApplication"));
    QCOMPARE(warnings.size(), present && !complete ? 1 : 0);
    if (!warnings.isEmpty())
        QCOMPARE(warnings.first(), QStringLiteral("Explorer extension registration incomplete for \"%1\"").arg(path));
}

void TestHemloomApplication::renderCrashSuspects_data()
{
    // One design per entry, /d/0.dst, /d/1.dst, ... in the library's order:
    // "-" without a digest, "d" with its digest; then what holds of it:
    // "p" its preview is stored, "c" its file changed since its digest (the
    // record keeps another size), "g" its file is gone, "n" the record lacks
    // the details, "q" it is quarantined as its file is now, "Q" quarantined
    // as its file was before it changed.
    QTest::addColumn<QStringList>("designs");
    QTest::addColumn<QList<int>>("suspects");

    QTest::newRow("without a digest") << QStringList{"-"} << QList<int>{0};
    QTest::newRow("digest without a stored preview") << QStringList{"d"} << QList<int>{0};
    QTest::newRow("digest and stored preview") << QStringList{"dp"} << QList<int>();
    QTest::newRow("stored preview, file changed since its digest") << QStringList{"dpc"} << QList<int>{0};
    QTest::newRow("stored preview, file gone") << QStringList{"dpg"} << QList<int>();
    QTest::newRow("stored preview, details missing") << QStringList{"dpn"} << QList<int>{0};
    QTest::newRow("stored preview, details missing, file gone") << QStringList{"dpng"} << QList<int>();
    QTest::newRow("digest quarantined") << QStringList{"dq"} << QList<int>();
    QTest::newRow("digest quarantined, file changed since") << QStringList{"dQc"} << QList<int>{0};
    QTest::newRow("record older than the file, quarantined as it is now") << QStringList{"dqc"} << QList<int>();
    QTest::newRow("without a digest, quarantined at its path") << QStringList{"-q"} << QList<int>();
    QTest::newRow("without a digest, quarantined before its file changed") << QStringList{"-Q"} << QList<int>{0};
    // Index 1 has no digest, 2 no preview and 4 a changed file, so these are verified. 0 and 5 are
    // finished, and 3 is quarantined. The suspects keep the library's order.
    QTest::newRow("library in its order") << QStringList{"dp", "-", "d", "dq", "dpc", "dp"} << QList<int>{1, 2, 4};
}

// Which designs the start after a crashed run verifies: every one that run
// may have been reading. With none, the crash is counted as one that no
// verification explained, and previews resume with a fill.
void TestHemloomApplication::renderCrashSuspects()
{
    QFETCH(QStringList, designs);
    QFETCH(QList<int>, suspects);

    makeApplication();
    m_steps->log.clear();
    // Set after construction and followed by a direct call of the recovery, since start-up reads
    // the last run's state only once per process and could not serve one row after another.
    QSettings().setValue(QStringLiteral("diagnostics/renderInProgress"), true);
    QSettings().setValue(QStringLiteral("diagnostics/unexplainedCrashCount"), 0);
    // Used as a prefix: mkpath() makes it a folder, and the digest in hex with ".png" is appended
    // without a separator.
    const QString previews = GlobalSettings().previewFilePath(QByteArray());
    QStringList paths;
    for (qsizetype i = 0; i < designs.size(); ++i) {
        const QString spec = designs.at(i);
        const QString name = QStringLiteral("d/%1.dst").arg(i);
        // The size argument grows with the index (60, 90, 120, ...), because designs with equal
        // bytes would share one digest, and with it one preview and one quarantine entry.
        const QByteArray bytes = DesignSamples::sampleOf(QStringLiteral("dst"), 60 + 30 * int(i));
        m_tree->file(name, bytes);
        const QFileInfo file(m_tree->path(name));
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
        StartupWindow::Design design{file.filePath()};
        design.fileSize = quint64(file.size());
        design.modificationDate = quint64(file.lastModified().toSecsSinceEpoch());
        design.hasDetails = !spec.contains(u'n');
        // Only the record goes without a digest for "-"; the quarantine entry below still carries
        // the real one, so such a design has to be matched by its path, size and date.
        if (spec.startsWith(u'd'))
            design.contentHash = digest;
        if (spec.contains(u'p')) {
            QDir().mkpath(previews);
            QFile png(previews + QString::fromLatin1(digest.toHex()) + QStringLiteral(".png"));
            // The file stays empty: for choosing suspects it is enough that a preview exists under
            // the digest's name.
            QVERIFY(png.open(QIODevice::WriteOnly));
        }
        // The record is altered instead of the file, which gives the same mismatch. One byte is
        // enough, and the date still agrees, so the size alone has to reveal the change.
        if (spec.contains(u'c'))
            design.fileSize += 1;
        // An entry for "Q" has a size one larger than the file's. In "dQc" it therefore equals the
        // record's size but not the file's, and the design must still be verified: the file as it
        // is now decides.
        if (spec.contains(u'q') || spec.contains(u'Q'))
            QuarantineList::instance().add({QString::fromLatin1(digest.toHex()), file.filePath(),
                                            file.size() + (spec.contains(u'Q') ? 1 : 0),
                                            file.lastModified().toSecsSinceEpoch()});
        // Comes last, as the size, the date and the quarantine entry above are taken from the
        // existing file.
        if (spec.contains(u'g'))
            QFile::remove(file.filePath());
        m_steps->library.append(design);
        paths.append(file.filePath());
    }
    // The same outcome as for "nothing" in renderRecovery(): the verification ran and found no
    // culprit.
    m_steps->outcome = {true, true, true, false, false, QString()};

    m_application->runRenderRecovery(*m_steps);
    QStringList verified;
    for (const int index : suspects)
        verified.append(paths.at(index));
    // The fill covers the whole library in its order, not only the suspects, and also includes
    // designs that are quarantined or whose file is gone.
    const QStringList resumed{"resume", "sweep " + paths.join(u',')};
    QCOMPARE(m_steps->log, verified.isEmpty() ? resumed : QStringList{"verify " + verified.join(u',')} + resumed);
    // Counted either way: by the verification that found nothing, or for
    // want of anything to verify.
    QCOMPARE(RenderCrashGuard::unexplainedCrashCount(), 1);
    QCOMPARE(QSettings().value(QStringLiteral("diagnostics/renderInProgress")).toBool(), false);
}

void TestHemloomApplication::renderRecovery_data()
{
    QTest::addColumn<int>("designCount"); // /d/0.pes, /d/1.pes, ..., none with a digest
    QTest::addColumn<QString>("outcome"); // none (nothing to verify), culprits, nothing, cancelled, runaway
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<QString>("box");

    const QString sweep = QStringLiteral("sweep /d/0.pes,/d/1.pes,/d/2.pes");
    // The stored count is 1 in all rows, so 2 here means one more unexplained crash. "sweep " ends
    // in a space because joining an empty list adds nothing.
    QTest::newRow("empty library: counted") << 0 << "none" << QStringList{"resume", "sweep "} << 2 << false << QString();
    // Finding culprits explains the crash, so the count falls from 1 to 0. Only the two culprits
    // are uploaded, and that happens before previews resume.
    QTest::newRow("two culprits")
        << 3 << "culprits"
        << QStringList{"verify /d/0.pes,/d/1.pes,/d/2.pes", "upload /d/0.pes,/d/2.pes", "resume", sweep} << 0 << false
        << QString();
    QTest::newRow("nothing found") << 3 << "nothing" << QStringList{"verify /d/0.pes,/d/1.pes,/d/2.pes", "resume", sweep}
                                   << 2 << false << QString();
    // Pinned markers stay set for the process, so these come last.
    QTest::newRow("cancelled") << 1 << "cancelled" << QStringList{"verify /d/0.pes"} << 1 << true
                               << "Preview generation stays paused for this session.";
    QTest::newRow("runaway") << 1 << "runaway" << QStringList{"verify /d/0.pes"} << 1 << true
                             << "Preview generation keeps crashing and has been paused.\nPlease contact ";
}

void TestHemloomApplication::renderRecovery()
{
    QFETCH(int, designCount);
    QFETCH(QString, outcome);
    QFETCH(QStringList, steps);
    QFETCH(int, count);
    QFETCH(bool, marker);
    QFETCH(QString, box);

    RecordingMetricsSink metrics;
    makeApplication();
    m_steps->log.clear();
    QSettings().setValue(QStringLiteral("diagnostics/renderInProgress"), true);
    QSettings().setValue(QStringLiteral("diagnostics/unexplainedCrashCount"), 1);
    // No such files exist. Designs without a digest are verified all the same.
    for (int i = 0; i < designCount; ++i)
        m_steps->library.append({QStringLiteral("/d/%1.pes").arg(i)});
    if (outcome == QLatin1String("culprits")) {
        m_steps->outcome = {true, true, false, true, true, QString()};
        m_steps->culprits = {QStringLiteral("/d/0.pes"), QStringLiteral("/d/2.pes")};
    } else if (outcome == QLatin1String("nothing")) {
        m_steps->outcome = {true, true, true, false, false, QString()};
    } else if (outcome != QLatin1String("none")) {
        // Sets only the reason; everything else in the outcome keeps its default. The same word is
        // expected again in the "hlm render paused" event.
        m_steps->outcome.reason = outcome;
    }

    m_application->runRenderRecovery(*m_steps);
    QCOMPARE(m_steps->log, steps);
    QCOMPARE(RenderCrashGuard::unexplainedCrashCount(), count);
    QCOMPARE(QSettings().value(QStringLiteral("diagnostics/renderInProgress")).toBool(), marker);
    QCOMPARE(m_boxes->shown().size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        QCOMPARE(m_boxes->shown().first().title, QStringLiteral("Preview generation paused"));
        QVERIFY(m_boxes->shown().first().text.startsWith(box));
        // value(0) gives an empty object if no event was recorded, so a missing event fails as a
        // wrong reason instead of reading past the end of the list.
        QCOMPARE(metrics.propertiesOf(QStringLiteral("hlm render paused")).value(0).value(QStringLiteral("reason")).toString(),
                 outcome);
    }
    // One event per verification that ran, including a cancelled or runaway one; with nothing to
    // verify there is none.
    QCOMPARE(metrics.propertiesOf(QStringLiteral("hlm render recovery")).size(), outcome == QLatin1String("none") ? 0 : 1);
    QCOMPARE(metrics.propertiesOf(QStringLiteral("hlm render submitted")).size(), m_steps->culprits.isEmpty() ? 0 : 1);
}

void TestHemloomApplication::exceptionsFromHandlers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The message arrives unchanged in the box's text, whereas the text for a standard exception
    // has its angle brackets escaped, as it is placed among line-break markup.
    QTest::newRow("Error") << 0 << "Error" << "a <b>broken</b> design";
    QTest::newRow("standard exception") << 1 << "Critical Exception"
                                        << "Caught unhandled exception:<br/>a &lt;b&gt;broken&lt;/b&gt; design<br/>";
    // An empty title means that no box is expected. Something that is not an exception type has no
    // message to show, so it is only logged as critical.
    QTest::newRow("anything else") << 2 << QString() << QString();
}

void TestHemloomApplication::exceptionsFromHandlers()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    makeApplication();
    RecordingLogSink log;
    Thrower thrower([kind] {
        if (kind == 0)
            throw Error(QStringLiteral("a <b>broken</b> design"));
        if (kind == 1)
            throw std::runtime_error("a <b>broken</b> design");
        throw 42;
    });
    QEvent event(QEvent::User);
    // The exception must not pass this call: sendEvent() returns false for the event whose handler
    // threw, and the test goes on.
    QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
    QCOMPARE(m_boxes->shown().size(), title.isEmpty() ? 0 : 1);
    if (!title.isEmpty()) {
        QCOMPARE(m_boxes->shown().first().title, title);
        QVERIFY2(m_boxes->shown().first().text.contains(text), qPrintable(m_boxes->shown().first().text));
    } else {
        QCOMPARE(log.messages(QStringLiteral("GApplication"), QStringLiteral("CRIT")).size(), 1);
    }
    // Still running: the next event is delivered.
    bool delivered = false;
    thrower.body = [&delivered] { delivered = true; };
    QCoreApplication::sendEvent(&thrower, &event);
    QVERIFY(delivered);
}

void TestHemloomApplication::errorsNamingAFileShowItAsWritten_data()
{
    QTest::addColumn<bool>("inMessage");
    QTest::addColumn<QString>("name");
    for (const MarkupName &name : markupNames()) {
        QTest::addRow("file of the error, %s", name.row) << false << name.name;
        QTest::addRow("file in the message, %s", name.row) << true << name.name;
    }
}

// An Error's text starts with the file it names: a design named
// "<a href=...>rose.pes" showed as a link to another address.
void TestHemloomApplication::errorsNamingAFileShowItAsWritten()
{
    QFETCH(bool, inMessage);
    QFETCH(QString, name);
    makeApplication();
    // The name can reach the text in two ways, as part of the message or as the file given beside
    // it, and both have to be shown literally.
    const Error error = inMessage ? Error(QStringLiteral("%1 cannot be read.").arg(name))
                                  : Error(QStringLiteral("cannot be read."), QStringLiteral("/designs/") + name);
    Thrower thrower([&error] { throw error; });
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &event);
    QCOMPARE(m_boxes->shown().size(), 1);
    // Compares what a reader of the box would see with the plain text. Had markup in the name been
    // interpreted, its tags would be missing here and a link could appear in the list below.
    QCOMPARE(m_boxes->shown().first().shownText, error.text());
    QCOMPARE(m_boxes->shown().first().links, QStringList());
}

void TestHemloomApplication::statisticsConsent_data()
{
    QTest::addColumn<bool>("firstStart");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("asked");
    QTest::newRow("first start, accepted") << true << false << QByteArray() << true << true;
    QTest::newRow("first start, declined") << true << false << QByteArray() << false << true;
    // The rows that expect no question still have "accepted" set, so a question asked by mistake
    // would also switch the statistics on and fail the later checks.
    QTest::newRow("first start, text shown before") << true << true << QByteArray() << true << false;
    QTest::newRow("first start, chosen on the command line")
        << true << false << QByteArray("--disable-tracking") << true << false;
    QTest::newRow("later start") << false << false << QByteArray() << true << false;
}

// The consent is asked once, in the first run; only accepting switches the
// statistics on and reports the first start.
void TestHemloomApplication::statisticsConsent()
{
    QFETCH(bool, firstStart);
    QFETCH(bool, shownBefore);
    QFETCH(QByteArray, argument);
    QFETCH(bool, accepted);
    QFETCH(bool, asked);
    // A store without this key counts as a first start, so only the later start has to write it.
    if (!firstStart)
        QSettings().setValue(QStringLiteral("firstStart"), false);
    if (shownBefore)
        Metrics::markTrackingAgreementPresented();
    Metrics::createInstance(QStringLiteral("12345678"));
    StatisticsServices services;
    RecordingMetricsSink reports;
    // A non-const copy that supplies a writable argument. It is a local and has to outlive the
    // application, which keeps the pointer.
    QByteArray argumentBytes = argument;
    if (!argument.isEmpty()) {
        m_argv[1] = argumentBytes.data();
        m_argc = 2;
    }
    makeApplication();
    m_steps->consentAccepted = accepted;

    // Called directly; the event loop does not run in this test, so "consent" can only come from
    // this call.
    m_application->askStatisticsConsentOnFirstStart();
    QCOMPARE(m_steps->log, asked ? QStringList{"consent"} : QStringList());
    const bool enabled = asked && accepted;
    QCOMPARE(Metrics::instance()->isEnabled(), enabled);
    // Accepting gives two reports in this order, the first start and then one with an empty name.
    // Otherwise not even an earlier report may be there.
    QCOMPARE(reports.events(), enabled ? QStringList({"first start", ""}) : QStringList());
    // Not left to cleanup(): the application refers to argumentBytes and runs with the local
    // services and sink, all of which end with this function. It also goes before the metrics
    // instance it may still report to.
    m_application.reset();
    Metrics::destroyInstance();
}

void TestHemloomApplication::consentAtFirstStartDecidesWhatIsSent_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("accepted") << true << QStringList{"opt in", "first start", ""};
    QTest::newRow("declined") << false << QStringList();
}

// The whole start-up of a first run with the real dialog and a statistics
// service on this machine: the start event made before the answer never
// leaves, and only an acceptance sends the first-start records.
void TestHemloomApplication::consentAtFirstStartDecidesWhatIsSent()
{
    QFETCH(bool, accept);
    QFETCH(QStringList, sent);
    StatisticsServices services;
    // Takes the place of the preset answer, so the flow opens the real dialog while the step is
    // still logged.
    m_steps->consent = [] { return askStatisticsConsent(); };
    // The start-up flow runs from the event loop, after these.
    makeApplication();
    LoopbackHttpServer server;
    Metrics::createInstance(QStringLiteral("12345678"));
    // Must be in place before the event loop runs, so that no record can go anywhere but to the
    // local server.
    QVERIFY(Metrics::instance()->setServiceAddress(server.url(QStringLiteral("/p"))));
    answerConsentDialog(accept);

    // The loop that runs inside this wait carries out the start-up, and the dialog's nested loop
    // lets the polling timer press the button.
    QTRY_VERIFY(m_steps->log.contains(QStringLiteral("network")));
    // Cut at "consent" because the earlier steps are checked elsewhere. What matters is that the
    // network step comes only after the answer.
    QCOMPARE(m_steps->log.mid(m_steps->log.indexOf(QStringLiteral("consent"))), QStringList({"consent", "network"}));
    QVERIFY(Metrics::isTrackingAgreementPresented());
    // When declined, zero requests match at once, which proves little by itself. The checks for no
    // pending reply and no queued record show that nothing is still on its way.
    QTRY_COMPARE(server.requests().size(), sent.size());
    QTRY_COMPARE(Metrics::instance()->pendingReplyCount(), 0);
    QCOMPARE(Metrics::instance()->queuedRecordCount(), 0);
    QCOMPARE(receivedEvents(server), sent);
    if (accept) {
        // The first request is the opt-in, so the first start is at index 1 and the record with
        // the empty name at index 2. Their properties are nested under "p".
        const QJsonObject firstStart = QJsonDocument::fromJson(server.requests().at(1).body).object();
        QCOMPARE(firstStart.value(QStringLiteral("p")).toObject().value(QStringLiteral("download channel")).toString(),
                 QStringLiteral("unknown"));
        const QJsonObject record = QJsonDocument::fromJson(server.requests().at(2).body).object();
        QCOMPARE(record.value(QStringLiteral("p")).toObject().value(QStringLiteral("tracking session")).toString(),
                 QStringLiteral("new-user"));
    }
    m_application.reset();
    Metrics::destroyInstance();
}

void TestHemloomApplication::consentDialogShowsTheTextInTheInterfaceLanguage()
{
    makeApplication();
    QVERIFY(!Metrics::isTrackingAgreementPresented());
    {
        // Limited to a block, so the English dialog is gone before the translation is switched.
        StatisticsConsentDialog dialog;
        QVERIFY(dialog.hasText());
        QCOMPARE(dialog.textLabel()->text(), statisticsConsentPage(QStringLiteral("en")));
        QVERIFY(dialog.textLabel()->text().contains(QStringLiteral("<a href=")));
        QVERIFY(!dialog.textLabel()->openExternalLinks());
        // Built but not shown: not presented yet.
        QVERIFY(!Metrics::isTrackingAgreementPresented());
        dialog.show();
        QVERIFY(Metrics::isTrackingAgreementPresented());
    }
    // In another interface language the dialog takes that language's text
    // where the program has one.
    switchTranslations(translationState(), QStringLiteral("de"));
    StatisticsConsentDialog german;
    QCOMPARE(german.textLabel()->text(), statisticsConsentPage(QStringLiteral("de")));
    // Without this, a German page that merely fell back to the English text would pass the
    // comparison above.
    QVERIFY(german.textLabel()->text() != statisticsConsentPage(QStringLiteral("en")));
    // The translation in use belongs to the process, and later tests compare English texts.
    switchTranslations(translationState(), QStringLiteral("en"));
}

void TestHemloomApplication::consentDialogIsAnsweredOnlyByItsButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Where the key goes: "dialog", the widget that has the focus after
    // the dialog was shown, or the named button once Tab moved the focus there.
    QTest::addColumn<QString>("target");
    // The dialog's result, or -1 while it stays open.
    QTest::addColumn<int>("result");
    // Cannot be confused with an answer, since QDialog uses 0 for rejected and 1 for accepted.
    const int open = -1;
    QTest::newRow("Return on the dialog") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "dialog" << open;
    QTest::newRow("Return on the focus") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "focus" << open;
    // Even with the focus on Accept, Return must not count as an answer; of the keys tried here,
    // only Space presses the button.
    QTest::newRow("Return on Accept after Tab")
        << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "acceptButton" << open;
    QTest::newRow("keypad Enter on the dialog")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "dialog" << open;
    QTest::newRow("keypad Enter on the focus")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "focus" << open;
    QTest::newRow("Escape on the dialog declines")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << "dialog" << int(QDialog::Rejected);
    QTest::newRow("Escape on the focus declines")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << "focus" << int(QDialog::Rejected);
    QTest::newRow("Space on Accept after Tab accepts")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers() << "acceptButton" << int(QDialog::Accepted);
    QTest::newRow("Space on Decline after Tab declines")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers() << "declineButton" << int(QDialog::Rejected);
}

// Enter pressed without reading gave consent: the button box makes its
// first accept button the default whenever it is shown.
void TestHemloomApplication::consentDialogIsAnsweredOnlyByItsButtons()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, target);
    QFETCH(int, result);
    makeApplication();
    StatisticsConsentDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Shown before the default buttons are examined, because showing is the moment at which one
    // could become the default.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(!dialog.acceptButton()->isDefault());
    QVERIFY(!dialog.declineButton()->isDefault());
    QVERIFY(QApplication::focusWidget() != dialog.acceptButton());

    // The key goes to one of three places: the dialog itself, the widget that has the focus, or a
    // button found by its object name.
    QWidget *receiver = &dialog;
    if (target == QLatin1String("focus")) {
        receiver = QApplication::focusWidget();
    } else if (target != QLatin1String("dialog")) {
        receiver = dialog.findChild<QPushButton *>(target);
        // At most five steps, so that a button Tab cannot reach fails the comparison below instead
        // of keeping the loop running forever.
        for (int tabs = 0; tabs < 5 && QApplication::focusWidget() != receiver; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), receiver);
    }
    QVERIFY(receiver);
    QTest::keyClick(receiver, Qt::Key(key), modifiers);
    // Visibility and the finished signal have to agree: a dialog still open has sent nothing, and
    // an answered one exactly one signal, whose argument is the result.
    QCOMPARE(dialog.isVisible(), result == -1);
    QCOMPARE(finished.size(), result == -1 ? 0 : 1);
    if (result != -1)
        QCOMPARE(finished.first().first().toInt(), result);
}

void TestHemloomApplication::consentPrivacyLinkThatNothingOpensIsTold_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("click") << false;
    QTest::newRow("Tab once and Return") << true;
}

// Without a browser the link only left a line in the log; the dialog stays
// open for the answer once the message is closed.
void TestHemloomApplication::consentPrivacyLinkThatNothingOpensIsTold()
{
    QFETCH(bool, byKeyboard);
    makeApplication();
    // Created after the fixture's recorder, so the message caused by the link is looked for here,
    // apart from anything in m_boxes.
    RecordingMessageBoxes boxes;
    StatisticsConsentDialog dialog;
    QSignalSpy finished(&dialog, &QDialog::finished);
    // The width it opens with on a usual screen, where the whole text shows
    // (the offscreen screen is narrower than any the program runs on).
    dialog.resize(580, dialog.heightForWidth(580));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    if (byKeyboard) {
        // One Tab has to move the focus to the text, where the link is then selected and Return
        // follows it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.textLabel());
        QTest::keyClick(dialog.textLabel(), Qt::Key_Return);
    } else {
        QVERIFY(clickShownLink(dialog.textLabel()));
    }
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("No program on this computer is set up to open this:"));
    QVERIFY(boxes.shown().first().informativeText.startsWith(QStringLiteral("http")));
    // Following the link is no answer: the dialog is still open and has reported no result.
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.size(), 0);
}

void TestHemloomApplication::helpActionsDropDocumentation()
{
    makeApplication();
    QAction documentation, tutorials, documentationAgain, feedback, reveal;
    documentation.setObjectName(QStringLiteral("documentation"));
    documentationAgain.setObjectName(QStringLiteral("documentation"));
    tutorials.setObjectName(QStringLiteral("tutorials"));
    feedback.setObjectName(QStringLiteral("Documentation")); // compared exactly
    // Both "documentation" entries are dropped, the others keep their order, and the reveal action
    // is added at the end. The list holds pointers to the local actions above.
    const QList<QAction *> actions = HemloomApplication::programHelpActions(
        {&documentation, &tutorials, &documentationAgain, &feedback}, &reveal);
    QCOMPARE(actions, (QList<QAction *>{&tutorials, &feedback, &reveal}));
}

void TestHemloomApplication::dataFolderIsChosenAndRemembered()
{
    makeApplication();
    // Building the application alone does not store a folder; the first request for the path below
    // chooses and stores it.
    QVERIFY(!storedValue(QStringLiteral("applicationDataPath")).isValid());
    const QString chosen = GlobalSettings().applicationDataPath();
    // The tree's "data" folder comes from XDG_DATA_HOME, followed by the organisation and the
    // application name.
    QCOMPARE(chosen, m_tree->path("data/Hemloom/hemloomZidididaz"));
    QCOMPARE(storedValue(QStringLiteral("applicationDataPath")).toString(), chosen);

    // Once a path is stored it wins over the default, so a folder the user picked is not replaced
    // by a newly chosen one.
    QSettings().setValue(QStringLiteral("applicationDataPath"), m_tree->path("elsewhere"));
    QCOMPARE(GlobalSettings().applicationDataPath(), m_tree->path("elsewhere"));
}

void TestHemloomApplication::revealDiagnosticLogBeforeAnyScan()
{
    makeApplication();
    m_tree->folder("library");
    QSettings().setValue(QStringLiteral("applicationDataPath"), m_tree->path("library"));
    RecordingFileManager fileManager;
    OpenedUrls opened;
    m_application->revealLogAction()->trigger();
    // With no log file yet there is nothing to select, so the data folder is opened as a whole and
    // the file manager is not asked.
    QCOMPARE(opened.paths, QStringList{m_tree->path("library")});
    QVERIFY(fileManager.shown.isEmpty());

    // Once a scan has written it, the log itself is selected.
    m_tree->file("library/render-diagnostic.log", 10);
    m_application->revealLogAction()->trigger();
    QCOMPARE(fileManager.shown,
             QStringList{m_tree->path("library") + QLatin1Char('|') + m_tree->path("library/render-diagnostic.log")});
}

void TestHemloomApplication::migration_data()
{
    QTest::addColumn<QString>("currentPath"); // empty: none stored
    QTest::addColumn<QString>("oldPath"); // relative to the tree; empty: old store empty
    QTest::addColumn<QStringList>("existing"); // folders made beforehand
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<QStringList>("existingAfter");

    // A path in the current store ends the matter: the old store keeps its contents and the old
    // folder stays where it is.
    QTest::newRow("current store has a data folder")
        << "current" << "a/hemloom Zuzivavur" << QStringList{"a/hemloom Zuzivavur"} << int(HemloomApplication::Migration::Nothing)
        << "current" << QStringList{"a/hemloom Zuzivavur"};
    QTest::newRow("old store empty") << QString() << QString() << QStringList() << int(HemloomApplication::Migration::Nothing)
                                     << QString() << QStringList();
    // The settings are taken over with the path as it stands, since there is no name in it to
    // replace.
    QTest::newRow("path without the old name")
        << QString() << "plain" << QStringList{"plain"} << int(HemloomApplication::Migration::Copied) << "plain"
        << QStringList{"plain"};
    // Both occurrences are replaced, so the target lies under a parent that does not exist yet and
    // has to be made for the move.
    QTest::newRow("old name twice, folder moved")
        << QString() << "hemloom Zuzivavur/x/hemloom Zuzivavur" << QStringList{"hemloom Zuzivavur/x/hemloom Zuzivavur"}
        << int(HemloomApplication::Migration::Moved) << "hemloomZidididaz/x/hemloomZidididaz"
        << QStringList{"hemloomZidididaz/x/hemloomZidididaz"};
    // There is nothing to move, so the result is a copy, but the stored path still gets the new
    // name.
    QTest::newRow("old folder missing") << QString() << "a/hemloom Zuzivavur" << QStringList()
                                        << int(HemloomApplication::Migration::Copied) << "a/hemloomZidididaz"
                                        << QStringList();
    // The existing new folder is not merged or overwritten. The settings are taken over, but the
    // path keeps pointing to the old folder, where the data is.
    QTest::newRow("new folder exists: old one stays in use")
        << QString() << "a/hemloom Zuzivavur" << QStringList{"a/hemloom Zuzivavur", "a/hemloomZidididaz"}
        << int(HemloomApplication::Migration::MoveFailed) << "a/hemloom Zuzivavur"
        << QStringList{"a/hemloom Zuzivavur", "a/hemloomZidididaz"};
}

void TestHemloomApplication::migration()
{
    QFETCH(QString, currentPath);
    QFETCH(QString, oldPath);
    QFETCH(QStringList, existing);
    QFETCH(int, result);
    QFETCH(QString, storedPath);
    QFETCH(QStringList, existingAfter);
    for (const QString &folder : existing)
        m_tree->folder(folder);
    // Leaves an empty path empty, so it also equals the empty string that a missing key gives.
    const auto absolute = [this](const QString &relative) { return relative.isEmpty() ? relative : m_tree->path(relative); };
    QSettings current;
    if (!currentPath.isEmpty())
        current.setValue(QStringLiteral("applicationDataPath"), absolute(currentPath));
    QSettings old(QString::fromLatin1(Interop::organizationName), OldName);
    if (!oldPath.isEmpty()) {
        old.setValue(QStringLiteral("applicationDataPath"), absolute(oldPath));
        // An unrelated setting, there to show that migration takes over more than the data path.
        old.setValue(QStringLiteral("windowSettings/main/geometry"), 42);
    }
    // Writes both stores to disk, so that migration, which runs on its own with no application
    // here, finds these values.
    old.sync();
    current.sync();

    QCOMPARE(int(HemloomApplication::migrateLegacySettings()), result);
    // Picks up what the migration changed; the two objects here were opened before it.
    current.sync();
    old.sync();
    QCOMPARE(current.value(QStringLiteral("applicationDataPath")).toString(), absolute(storedPath));
    if (!oldPath.isEmpty() && currentPath.isEmpty()) {
        QCOMPARE(current.value(QStringLiteral("windowSettings/main/geometry")).toInt(), 42);
        // Once taken over, the old store is emptied, even if the folder itself could not be moved.
        // A later start then finds nothing to migrate.
        QVERIFY(old.allKeys().isEmpty());
    } else {
        // Nothing was migrated, so the old store must be as the row set it up: empty only if no
        // old path was given.
        QCOMPARE(old.allKeys().isEmpty(), oldPath.isEmpty());
    }
    for (const QString &folder : existingAfter)
        QVERIFY2(QFileInfo(m_tree->path(folder)).isDir(), qPrintable(folder));
}

// The move fails (the new name's parent is a file); the program keeps the old
// folder and says so once the event loop runs.
void TestHemloomApplication::failedMoveNoticeShownFromEventLoop()
{
    m_tree->folder("hemloom Zuzivavur/library").file("hemloomZidididaz", 1);
    const QString oldPath = m_tree->path("hemloom Zuzivavur/library");
    // "<tree>/hemloomZidididaz/library": its parent is a regular file.
    QSettings(QString::fromLatin1(Interop::organizationName), OldName).setValue(QStringLiteral("applicationDataPath"), oldPath);
    makeApplication();
    // No box may appear during construction; the notice waits until the wait below runs the event
    // loop.
    QCOMPARE(m_boxes->shown().size(), 0);
    QTRY_COMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown().first().title, QStringLiteral("Data folder"));
    QVERIFY(m_boxes->shown().first().text.contains(oldPath));
    // The stored path must go on naming the folder that holds the data, not the new name that
    // could not be created.
    QCOMPARE(GlobalSettings().applicationDataPath(), oldPath);
    QVERIFY(QFileInfo(oldPath).isDir());
}

// Creates no application object of its own. Qt allows only one at a time, and these tests build
// and destroy theirs in each run.
QTEST_APPLESS_MAIN(TestHemloomApplication)
#include "tst_hemloomapplication.moc"
