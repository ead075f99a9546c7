/*
 * Plays one whole start in-process, from a settings store that claims a render was cut short to
 * the moment the window is shown. The order matters: store and environment are prepared first,
 * then the step object is installed, and then the application is built. A timer plays the user in
 * the verification dialog while the test waits in the event loop. Afterwards the test compares
 * what was scanned, listed, uploaded and quarantined, then puts the process-wide state back.
 */
#include "app/hemloomapplication.h"
#include "app/programstartupsteps.h"
#include "app/verificationdialog.h"
#include "framework/core/gsettings.h"
#include "framework/core/gsettingsbase.h"
#include "interop/organization.h"
#include "previews/previewcache.h"
#include "previews/quarantinelist.h"
#include "previews/rendercrashuploader.h"
#include "previews/rendercrashguard.h"
#include "tests/support/designsamples.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/programwait.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <memory>

namespace {

// The program's steps with a library in place of the main window, which
// does not exist yet.
class StepsWithLibrary : public ProgramStartupSteps, public StartupWindow
{
public:
    // The step object is its own window, so the test can read from it directly whether the start
    // got as far as show().
    StartupWindow *createMainWindow() override { return this; }
    VerificationOutcome runVerification(const QStringList &suspects,
                                        const std::function<void(const QStringList &)> &submit) override
    {
        // Noted before the real verification runs, so the test can compare the suspects whatever
        // the scan makes of them.
        verified = suspects;
        return ProgramStartupSteps::runVerification(suspects, submit);
    }
    void show() override { shown = true; }
    QList<Design> designs() const override { return library; }

    QList<Design> library;
    QStringList verified;
    bool shown = false;
};

} // namespace

// A start after the renderer crashed, with the program's own steps and the
// built executable as verification child.
class TestProgramStartupSteps : public QObject
{
    Q_OBJECT

private slots:
    void startAfterRenderCrashFindsQuarantinesAndSendsTheCulprit();
};

void TestProgramStartupSteps::startAfterRenderCrashFindsQuarantinesAndSendsTheCulprit()
{
    SettingsSandbox sandbox;
    TemporaryTree tree;
    tree.folder("appdata").folder("tmp").folder("data");
    tree.file("d/a.pes", DesignSamples::sampleOf("pes")).file("d/b.jef", DesignSamples::sampleOf("jef")).file("d/c.dst", DesignSamples::sampleOf("dst"));
    const QString a = tree.path("d/a.pes"), b = tree.path("d/b.jef"), c = tree.path("d/c.dst");
    {
        // The last run died during a render.
        QSettings ini(tree.path("settings.ini"), QSettings::IniFormat);
        // The inner block matters: QSettings writes its values out at the latest when it is
        // destroyed, so the file is complete before anything below reads it.
        ini.setValue(QStringLiteral("applicationDataPath"), tree.path("appdata"));
        ini.setValue(QStringLiteral("diagnostics/renderInProgress"), true);
        ini.setValue(QStringLiteral("diagnostics/unexplainedCrashCount"), 1);
        // Not the first start: no consent is asked.
        ini.setValue(QStringLiteral("firstStart"), false);
    }
    // The children inherit this environment and share the store.
    qputenv("VLM_TEST_SETTINGS_INI", QFile::encodeName(tree.path("settings.ini")));
    // A folder of the test's own, so the check for leftover hemloom-verify-* files near the end
    // sees this run's files alone.
    qputenv("TMPDIR", QFile::encodeName(tree.path("tmp")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(tree.path("data")));
    // Names b.jef, the one design expected later in the dialog's list, in the upload and in the
    // quarantine.
    qputenv("VLM_TEST_RENDER_SIMCRASH", QFile::encodeName(b));
    GSettingsBase::setIniFile(tree.path("settings.ini"));
    QuarantineList::instance().reload();

    StepsWithLibrary steps;
    steps.setVerificationProgram(QStringLiteral(HLM_PROGRAM_PATH));
    // a and b come without a digest and c with the MD5 of its content; all three are expected as
    // suspects, in this order.
    steps.library = {{a}, {b}, {c, QCryptographicHash::hash(DesignSamples::sampleOf("dst"), QCryptographicHash::Md5)}};
    StartupSteps *const previous = StartupSteps::replace(&steps);
    RecordingMessageBoxes boxes;

    // QApplication keeps references to argc and argv, so both are declared outside the block and
    // outlive it.
    int argc = 1;
    char program[] = "hemloomTest";
    char *argv[] = {program, nullptr};
    {
        HemloomApplication application(argc, argv);
        LoopbackHttpServer server;
        // Set here because the address is known only once the server exists.
        qputenv("VLM_RENDER_CRASH_UPLOAD_URL", server.url(QStringLiteral("/upload")).toEncoded());

        // The user agrees to send what the scan found.
        bool pausedDuringScan = false;
        QStringList listed;
        QTimer answer;
        // The dialog is modal and runs its own event loop, in which a timer still fires; code
        // after a blocking call could not answer it.
        connect(&answer, &QTimer::timeout, &application, [&] {
            auto *dialog = qobject_cast<VerificationDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Read before the click below, which may end the dialog; each tick overwrites it, so
            // the last one with the dialog active counts.
            pausedDuringScan = PreviewCache::instance().isPaused();
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == QLatin1String("Submit files") && button->isVisible()) {
                    // The wildcard matches every row, and the tooltip is what gets compared with
                    // the full path of b. A second click would list b twice and fail that
                    // comparison.
                    for (QListWidgetItem *item : dialog->findChildren<QListWidget *>().first()->findItems(
                             QStringLiteral("*"), Qt::MatchWildcard))
                        listed.append(item->toolTip());
                    button->click();
                }
            }
        });
        answer.start(20);

        // No step is called by the test itself: this wait turns the event loop, which also lets
        // the timer answer.
        QTRY_VERIFY_WITH_TIMEOUT(steps.shown, ProgramWaitMs);
        // c has its digest but no stored preview: the crashed run may have read it.
        QCOMPARE(steps.verified, (QStringList{a, b, c}));
        QVERIFY(pausedDuringScan);
        QCOMPARE(listed, QStringList{b});
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, 10000);
        QVERIFY(server.requests().first().body.contains(DesignSamples::sampleOf("jef")));
        // The design that did not crash the renderer must stay on the user's machine.
        QVERIFY(!server.requests().first().body.contains(DesignSamples::sampleOf("pes")));
        // The uploader takes the answer and goes; the application does not
        // end under a reply still on its way.
        QTRY_VERIFY_WITH_TIMEOUT(application.findChildren<RenderCrashUploader *>().isEmpty(), 10000);

        QuarantineList::instance().reload();
        // The lookup is by the MD5 of the file's content, not by its path.
        QVERIFY(QuarantineList::instance().containsHash(QCryptographicHash::hash(DesignSamples::sampleOf("jef"), QCryptographicHash::Md5)));
        QVERIFY(!PreviewCache::instance().isPaused());
        QVERIFY(!GSettings().value(QStringLiteral("diagnostics/renderInProgress")).toBool());
        // The store began with a count of 1 and the marker set; finding the culprit must clear
        // both.
        QCOMPARE(RenderCrashGuard::unexplainedCrashCount(), 0);
        QVERIFY(boxes.shown().isEmpty());
        QDir tmp(tree.path("tmp"));
        QCOMPARE(tmp.entryList({QStringLiteral("hemloom-verify-*")}, QDir::Files), QStringList());
        // Done while the application object still exists, since the cache is a singleton that
        // would otherwise outlive it.
        PreviewCache::shutdownInstance();
    }
    // steps is a local object, so the earlier pointer must be back before it goes out of scope.
    StartupSteps::replace(previous);
    GSettingsBase::setIniFile(QString());
    for (const char *name : {"VLM_TEST_SETTINGS_INI", "TMPDIR", "XDG_DATA_HOME", "VLM_TEST_RENDER_SIMCRASH",
                             "VLM_RENDER_CRASH_UPLOAD_URL"})
        qunsetenv(name);
}

// The test builds its own application object, and Qt allows one at a time, so this main creates
// none.
QTEST_APPLESS_MAIN(TestProgramStartupSteps)
#include "tst_programstartupsteps.moc"
