/*
 * Checks the menu actions, window menu, help documents, About box and crash folder of a
 * GApplication by way of a recording subclass. Each test builds its own application through make
 * or makeWithDocuments, after init has put a settings sandbox in place, and cleanup destroys the
 * application before the sandbox. Actions are triggered directly, and their effects are read back
 * from the call list, the URL recorder or the recorded message boxes. The environment, URL
 * handlers, resources directory and translations reach beyond one application, so the tests that
 * change them put them back.
 */
#include "framework/app/about.h"
#include "framework/app/gapplication.h"
#include "framework/app/gurlprovider.h"
#include "framework/app/translations.h"
#include "framework/gui/gaction.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/textbrowserlinks.h"

#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <unistd.h>

namespace {

// Each override only notes a word, so a test can tell which virtual function an action reached
// without a dialog appearing.
class TestApplication : public GApplication
{
public:
    TestApplication(int &argc, char **argv, bool singleWindow)
        : GApplication(argc, argv, "appTest", "HemloomTest", QStringLiteral("hlm"), singleWindow)
    {
    }
    void showFeedbackDialog() override { calls.append(QStringLiteral("feedback")); }
    void showPreferences() override { calls.append(QStringLiteral("preferences")); }
    void updateCheck() override { calls.append(QStringLiteral("update check")); }
    void newDocument() override { calls.append(QStringLiteral("new")); }
    void openDocument() override { calls.append(QStringLiteral("open")); }
    // Starts empty with each application, so comparing it with a one-element list after one
    // trigger also shows that nothing else was called.
    QStringList calls;
};

// Saving and loading report success without touching the disk, so a window can carry a path such
// as /designs/R&D.hlml that need not exist.
class TestWindow : public GMainWindow
{
public:
    bool saveFile(const QString &) override { return true; }
    bool loadFile(const QString &) override { return true; }
};

// Receives the addresses handed to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // The handlers apply to the whole process for as long as this object lives. QDesktopServices
    // calls the slot by its name, so open must remain a slot with that name and a single QUrl
    // parameter.
    UrlRecorder()
    {
        for (const char *scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlRecorder() override
    {
        // Covers the same two schemes as the constructor; a scheme added there must be added here
        // too, or its handler would outlast the scope of the test.
        for (const char *scheme : {"https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

// The eleven actions in creation order.
QList<QAction *> allActions(TestApplication &app)
{
    // Positions 0 and 1 are new and open, 2 to 4 the file menu list, 5 to 10 the help menu list.
    // The index column of actionTable_data counts this way, so tutorials is 6 here but 1 within
    // helpMenuActions.
    return QList<QAction *>{app.newAction(), app.openAction()} + app.fileMenuActions() + app.helpMenuActions();
}

// Writes the named documents into "documents/" of a resources folder; a name
// ending in "/" becomes a folder of that name.
void writeDocuments(const QString &resources, const QStringList &names)
{
    const QDir documents(resources + QStringLiteral("/documents"));
    // Creates the documents folder itself, even for an empty name list, so a missing document is
    // tested in a folder that exists.
    documents.mkpath(QStringLiteral("."));
    for (const QString &name : names) {
        // "Acknowledgements.html/" makes a folder where the document is expected; without the
        // continue the name would also be opened as a file.
        if (name.endsWith(QLatin1Char('/'))) {
            documents.mkpath(name);
            continue;
        }
        QFile file(documents.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("<html></html>");
    }
}

// Separators turn into "--", so one comparison covers the entries, their order and the places of
// the separators. Mnemonic ampersands stay in the texts.
QStringList textsOf(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts.append(action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

} // namespace

class TestApplicationActions : public QObject
{
    Q_OBJECT

public:
    // Runs before the first application is constructed, so each one made by the tests starts with
    // these values already in the environment.
    TestApplicationActions()
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QDir(m_home.path()).mkpath(QStringLiteral("Documents"));
        // The handler's dumps of this run go to a folder of the test.
        qputenv("TMPDIR", QFile::encodeName(m_home.path()));
    }

private Q_SLOTS:
    void init();
    void cleanup();

    void actionTable_data();
    void actionTable();
    void listsFollowSingleWindow_data();
    void listsFollowSingleWindow();
    void windowMenuListsWindows();
    void helpActionsOpenTheirAddresses_data();
    void helpActionsOpenTheirAddresses();
    void helpAddressThatCannotBeOpenedIsReported_data();
    void helpAddressThatCannotBeOpenedIsReported();
    void menusFillFromTheLists();
    void textsFollowLanguageSwitch();
    void aboutBoxOpensUnlessCrashAskedExactly();
    void aboutBoxLinkOpensTheAcknowledgementsAsHelpDoes_data();
    void aboutBoxLinkOpensTheAcknowledgementsAsHelpDoes();
    void crashFolderExistsAfterStart();

private:
    // The reference stays valid until cleanup or the next call, which destroys the application it
    // refers to.
    TestApplication &make(bool singleWindow);
    // A single-window application whose resources folder is the given one,
    // holding the named documents.
    TestApplication &makeWithDocuments(const QTemporaryDir &resources, const QStringList &documents);

    // Lives for the whole run, unlike the settings and the application, so crash folders made by
    // one test are still there for the next. Being declared first, it is also destroyed last.
    QTemporaryDir m_home;
    // QApplication keeps referring to argc and argv for its whole lifetime, so both are members
    // that outlive m_app, not locals of make.
    int m_argc = 1;
    // Seven letters and the terminator fill the eight bytes exactly; a longer name needs a larger
    // array.
    char m_name[8] = "apptest";
    char *m_argv[2] = {m_name, nullptr};
    std::optional<SettingsSandbox> m_settings;
    // Optional, so that it can be destroyed and built anew for each test; only one application
    // object may exist at a time. It is declared after m_settings and so would also be destroyed
    // before it.
    std::optional<TestApplication> m_app;
};

void TestApplicationActions::init()
{
    // Must come before make, so that the constructor of the application already runs inside the
    // sandbox.
    m_settings.emplace();
}

void TestApplicationActions::cleanup()
{
    // The reverse of the order of creation: the application goes while its sandbox still stands.
    // QtTest calls this after a failed test as well.
    m_app.reset();
    m_settings.reset();
}

TestApplication &TestApplicationActions::make(bool singleWindow)
{
    // emplace destroys a previous application before it constructs the new one, so two never
    // overlap.
    m_app.emplace(m_argc, m_argv, singleWindow);
    return *m_app;
}

TestApplication &TestApplicationActions::makeWithDocuments(const QTemporaryDir &resources, const QStringList &documents)
{
    TestApplication &app = make(true);
    writeDocuments(resources.path(), documents);
    // The folder belongs to the caller's QTemporaryDir and vanishes with it, so the callers clear
    // this setting once their action has run.
    setResourcesDirectory(resources.path());
    return app;
}

void TestApplicationActions::actionTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("statusTip");
    QTest::addColumn<int>("shortcut"); // a standard key
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<bool>("hasIcon");
    // Empty means that actionTable does not trigger the action. About and the four document
    // entries are triggered by tests of their own, which are prepared for a box or a URL.
    QTest::addColumn<QString>("call");
    // This key has no bindings, so keyBindings returns an empty list and the row demands an action
    // without shortcuts.
    const int none = QKeySequence::UnknownKey;
    const int noRole = QAction::NoRole;
    // Traced for this row: the action at index 0 must have the platform's shortcuts for New, no
    // menu role and an icon, and triggering it must leave exactly "new" in the call list.
    QTest::newRow("new") << 0 << "&New project" << "Create a new project" << int(QKeySequence::New)
                         << noRole << "" << true << "new";
    QTest::newRow("open") << 1 << "&Open project..." << "Open an existing project"
                          << int(QKeySequence::Open) << noRole << "" << true << "open";
    QTest::newRow("about") << 2 << "&About appTest" << "Show the application's About box" << none
                           << int(QAction::AboutRole) << "" << false << "";
    QTest::newRow("preferences") << 3 << "Preferences..." << "Preferences" << none << int(QAction::PreferencesRole)
                                 << "" << false << "preferences";
    QTest::newRow("exit") << 4 << "E&xit" << "Exit the application" << int(QKeySequence::Quit)
                          << int(QAction::QuitRole) << "" << false << "";
    QTest::newRow("documentation") << 5 << "Documentation..." << "Documentation" << none << noRole
                                   << "documentation" << false << "";
    QTest::newRow("tutorials") << 6 << "Tutorials..." << "Tutorials" << none << noRole << "" << true << "";
    QTest::newRow("license") << 7 << "License Agreements..." << "License Agreements" << none << noRole << ""
                             << false << "";
    QTest::newRow("acknowledgements") << 8 << "Acknowledgements..." << "Acknowledgements" << none << noRole << ""
                                      << false << "";
    QTest::newRow("feedback") << 9 << "Send feedback ..." << "Send feedback, feature requests, bug reports" << none
                              << noRole << "feedback" << true << "feedback";
    QTest::newRow("updates") << 10 << "Check for updates ..." << "Check for updates" << none << noRole << ""
                             << false << "update check";
}

void TestApplicationActions::actionTable()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, statusTip);
    QFETCH(int, shortcut);
    QFETCH(int, role);
    QFETCH(QString, objectName);
    QFETCH(bool, hasIcon);
    QFETCH(QString, call);
    TestApplication &app = make(true);
    QAction *action = allActions(app).at(index);
    QVERIFY(qobject_cast<GAction *>(action));
    // The application owns its actions; menus merely show them.
    QCOMPARE(action->parent(), &app);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->statusTip(), statusTip);
    // Compares the whole list of the platform's bindings, so a key with several shortcuts must
    // have all of them, in the same order.
    QCOMPARE(action->shortcuts(), QKeySequence::keyBindings(QKeySequence::StandardKey(shortcut)));
    QCOMPARE(int(action->menuRole()), role);
    QCOMPARE(action->objectName(), objectName);
    QCOMPARE(!action->icon().isNull(), hasIcon);
    if (!call.isEmpty()) {
        action->trigger();
        QCOMPARE(app.calls, QStringList{call});
    }
    // These checks do not depend on the row: the two accessors must return the very objects that
    // stand in the help list, not copies with equal texts.
    QCOMPARE(app.tutorialsAction(), allActions(app).at(6));
    QCOMPARE(app.feedbackAction(), allActions(app).at(9));
    // Without an icon text of its own, QAction would derive one from "Send feedback ...", so this
    // shows that a shorter one is set.
    QCOMPARE(app.feedbackAction()->iconText(), QStringLiteral("Feedback"));
}

void TestApplicationActions::listsFollowSingleWindow_data()
{
    QTest::addColumn<bool>("singleWindow");
    QTest::newRow("single window") << true;
    QTest::newRow("several windows") << false;
}

void TestApplicationActions::listsFollowSingleWindow()
{
    QFETCH(bool, singleWindow);
    TestApplication &app = make(singleWindow);
    // The file and help lists are the same in both modes; only the edit and window lists below
    // change.
    QCOMPARE(textsOf(app.fileMenuActions()), (QStringList{"&About appTest", "Preferences...", "E&xit"}));
    QCOMPARE(textsOf(app.helpMenuActions()),
             (QStringList{"Documentation...", "Tutorials...", "License Agreements...", "Acknowledgements...",
                          "Send feedback ...", "Check for updates ..."}));
    const QStringList newAndOpen = singleWindow ? QStringList() : QStringList{"&New project", "&Open project..."};
    QCOMPARE(textsOf(app.editMenuActions()), newAndOpen);
    QCOMPARE(textsOf(app.windowMenuActions()), newAndOpen);
    // The window menu exists exactly when several windows are allowed, so the title may be read
    // only in that case.
    QCOMPARE(app.windowMenu() == nullptr, singleWindow);
    if (!singleWindow)
        QCOMPARE(app.windowMenu()->title(), QStringLiteral("&Window"));
}

void TestApplicationActions::windowMenuListsWindows()
{
    // Needs the mode with several windows, because windowMenu returns null in the other.
    TestApplication &app = make(false);
    auto *first = new TestWindow;
    // A single ampersand marks a mnemonic in a menu, so the entry must show this path as R&&D.
    first->setCurrentFile(QStringLiteral("/designs/R&D.hlml"));
    auto *second = new TestWindow;
    // The entries are already there, in order of creation, before the menu has been shown and
    // while both windows are still hidden.
    QCOMPARE(textsOf(app.windowMenu()->actions()), (QStringList{"/designs/R&&D.hlml", "untitled document"}));

    second->show();
    QApplication::setActiveWindow(second);
    // Activation may arrive through the event loop, so this waits for it; the check marks compared
    // below follow the active window.
    QTRY_COMPARE(QApplication::activeWindow(), second);
    // Shown twice: still one entry per window.
    emit app.windowMenu()->aboutToShow();
    emit app.windowMenu()->aboutToShow();
    const QList<QAction *> entries = app.windowMenu()->actions();
    QCOMPARE(textsOf(entries), (QStringList{"/designs/R&&D.hlml", "untitled document"}));
    QVERIFY(!entries[0]->isChecked());
    QVERIFY(entries[1]->isCheckable() && entries[1]->isChecked());

    // A closed window's entry goes at the next showing.
    delete first;
    // The deleted window may still be listed up to this point; the signal makes the menu rebuild
    // its entries.
    emit app.windowMenu()->aboutToShow();
    QCOMPARE(textsOf(app.windowMenu()->actions()), QStringList{"untitled document"});
    // Widgets have to be gone before the application, which cleanup destroys next.
    delete second;
}

void TestApplicationActions::helpActionsOpenTheirAddresses_data()
{
    // Counts within helpMenuActions, where 0 to 3 are the entries that open an address; feedback
    // and update check follow at 4 and 5.
    QTest::addColumn<int>("index");
    QTest::newRow("documentation") << 0;
    QTest::newRow("tutorials") << 1;
    QTest::newRow("license agreements") << 2;
    QTest::newRow("acknowledgements") << 3;
}

void TestApplicationActions::helpActionsOpenTheirAddresses()
{
    QFETCH(int, index);
    QTemporaryDir resources;
    TestApplication &app = makeWithDocuments(resources, {"LicenseAgreement.html", "Acknowledgements.html"});
    const QSharedPointer<GUrlProvider> provider = app.urlProvider();
    QVERIFY(provider);
    QCOMPARE(provider->applicationName(), QStringLiteral("appTest"));
    // Listed in the order of the help actions, so one index picks both the action and its address.
    // The addresses are taken while the resources directory still points at the test's documents.
    const QList<QUrl> expected{provider->documentationUrl(), provider->tutorialsUrl(false, QString()),
                               provider->licenseAgreementUrl(), provider->acknowledgementsUrl()};
    UrlRecorder recorder;
    RecordingMessageBoxes boxes;
    // No event loop runs between this and the comparison, so the URL must have been handed over by
    // the time trigger returns.
    app.helpMenuActions().at(index)->trigger();
    // Reset before the comparisons, because a failing QCOMPARE leaves the function at once and
    // would skip it.
    setResourcesDirectory(QString());
    QCOMPARE(recorder.urls, QList<QUrl>{expected.at(index)});
    QCOMPARE(boxes.shown().size(), 0);
}

void TestApplicationActions::helpAddressThatCannotBeOpenedIsReported_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("documents");
    // False means that no recorder is installed; the request then goes to the platform, which the
    // row expects to refuse it.
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("The document could not be found.");
    const QString noProgram = QStringLiteral("No program on this computer is set up to open this:");
    QTest::newRow("licence agreement missing") << 2 << QStringList{"Acknowledgements.html"} << true << missing;
    QTest::newRow("acknowledgements missing") << 3 << QStringList{"LicenseAgreement.html"} << true << missing;
    // The path exists here, so a bare check for existence would not be enough to give the expected
    // message.
    QTest::newRow("a folder in place of the document")
        << 3 << QStringList{"LicenseAgreement.html", "Acknowledgements.html/"} << true << missing;
    QTest::newRow("no program for the document")
        << 2 << QStringList{"LicenseAgreement.html", "Acknowledgements.html"} << false << noProgram;
    QTest::newRow("no program for the tutorials page") << 1 << QStringList() << false << noProgram;
}

// Help entries used to do nothing at all when their address could not be
// opened; the user is told which address failed instead.
void TestApplicationActions::helpAddressThatCannotBeOpenedIsReported()
{
    QFETCH(int, index);
    QFETCH(QStringList, documents);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, message);
    QTemporaryDir resources;
    TestApplication &app = makeWithDocuments(resources, documents);
    const QSharedPointer<GUrlProvider> provider = app.urlProvider();
    const QList<QUrl> addresses{provider->documentationUrl(), provider->tutorialsUrl(false, QString()),
                                provider->licenseAgreementUrl(), provider->acknowledgementsUrl()};
    // Worked out before the trigger and before the resources directory is cleared, so it is the
    // address the action itself sees.
    const QUrl address = addresses.at(index);
    std::optional<UrlRecorder> recorder;
    if (desktopOpens)
        recorder.emplace();
    RecordingMessageBoxes boxes;
    app.helpMenuActions().at(index)->trigger();
    setResourcesDirectory(QString());

    // The rows with a recorder are those with a missing document, and for them nothing may reach
    // the desktop at all.
    if (recorder)
        QCOMPARE(recorder->urls, QList<QUrl>());
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, message);
    // A local document is reported as a plain path, any other address as its full URL; surrounding
    // white space does not count.
    QCOMPARE(boxes.shown().first().informativeText.trimmed(),
             address.isLocalFile() ? address.toLocalFile() : address.toString());
    QVERIFY(boxes.shown().first().plainText);
}

void TestApplicationActions::menusFillFromTheLists()
{
    TestApplication &app = make(false);
    QMenuBar bar;
    QMenu *file = bar.addMenu(QStringLiteral("&File"));
    // Stands in for a window's own entry, so the test sees that the application's entries go below
    // it.
    file->addAction(QStringLiteral("Import"));
    QMenu *edit = bar.addMenu(QStringLiteral("&Edit"));
    edit->addActions(app.editMenuActions());
    QMenu *help = bar.addMenu(QStringLiteral("&Help"));
    help->addActions(app.helpMenuActions());
    // Called after the help menu has its six entries, so that finding About in first place proves
    // it was inserted and not appended.
    insertApplicationActions(file, help, app.fileMenuActions());
    bar.addMenu(app.windowMenu());

    // Of the three file menu actions, Preferences and Exit land here, each behind a separator,
    // while About moves to the help menu.
    QCOMPARE(textsOf(file->actions()), (QStringList{"Import", "--", "Preferences...", "--", "E&xit"}));
    QCOMPARE(textsOf(edit->actions()), (QStringList{"&New project", "&Open project..."}));
    QCOMPARE(textsOf(help->actions()).first(), QStringLiteral("&About appTest"));
    // Six help entries plus About make 7, so no separator was added there.
    QCOMPARE(help->actions().size(), 7);
    QCOMPARE(textsOf(bar.actions()), (QStringList{"&File", "&Edit", "&Help", "&Window"}));
}

void TestApplicationActions::textsFollowLanguageSwitch()
{
    TestApplication &app = make(false);
    // The application and its actions exist already, so their texts have to change in place, and
    // before this call returns.
    switchTranslations(translationState(), QStringLiteral("de"));
    QCOMPARE(app.newAction()->text(), QStringLiteral("&Neues Projekt"));
    QCOMPARE(app.fileMenuActions().first()->text(), QStringLiteral("Ü&ber appTest"));
    QCOMPARE(app.windowMenu()->title(), QStringLiteral("&Fenster"));
    // Also brings back the English texts that the other tests compare with.
    installTranslations(translationState(), QString());
    QCOMPARE(app.newAction()->text(), QStringLiteral("&New project"));
}

void TestApplicationActions::aboutBoxOpensUnlessCrashAskedExactly()
{
    TestApplication &app = make(true);
    QString shownTitle;
    // Queued before the trigger, because the About box is modal and trigger returns only once it
    // is closed. The timer fires inside the box's event loop, notes the title and closes it.
    QTimer::singleShot(0, [&shownTitle] {
        if (auto *about = qobject_cast<About *>(QApplication::activeModalWidget())) {
            shownTitle = about->windowTitle();
            about->reject();
        }
    });
    // With this value the box must still open; a crash here would take down the whole test
    // program.
    qputenv("vlm_trigger_crash", "TRUE");
    app.fileMenuActions().first()->trigger();
    // Unset before the comparison, so a failure cannot leave the variable to later tests.
    qunsetenv("vlm_trigger_crash");
    QCOMPARE(shownTitle, QStringLiteral("About appTest"));
}

void TestApplicationActions::aboutBoxLinkOpensTheAcknowledgementsAsHelpDoes_data()
{
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<bool>("desktopOpens");
    QTest::addColumn<QString>("message"); // empty: the document was opened
    QTest::newRow("document there") << QStringList{"Acknowledgements.html"} << true << "";
    QTest::newRow("document missing") << QStringList() << true << "The document could not be found.";
    QTest::newRow("no program for the document")
        << QStringList{"Acknowledgements.html"} << false << "No program on this computer is set up to open this:";
}

// The About box's link went to a web address, and without a browser a click
// did nothing visible; it opens what Help > Acknowledgements opens, with the
// same message when that cannot be done.
void TestApplicationActions::aboutBoxLinkOpensTheAcknowledgementsAsHelpDoes()
{
    QFETCH(QStringList, documents);
    QFETCH(bool, desktopOpens);
    QFETCH(QString, message);
    QTemporaryDir resources;
    TestApplication &app = makeWithDocuments(resources, documents);
    // Read while the resources directory is set, since it is cleared before the comparisons.
    const QUrl document = app.urlProvider()->acknowledgementsUrl();
    std::optional<UrlRecorder> recorder;
    if (desktopOpens)
        recorder.emplace();
    RecordingMessageBoxes boxes;
    bool clicked = false;
    bool stayed = false;
    // Capturing locals by reference works because this runs within trigger, while the function is
    // still on the stack.
    QTimer::singleShot(0, [&] {
        if (auto *about = qobject_cast<About *>(QApplication::activeModalWidget())) {
            clicked = clickShownText(about->textBrowser(), QStringLiteral("acknowledgements"));
            // Read between the click and reject, so it shows whether following the link left the
            // box open.
            stayed = about->isVisible();
            about->reject();
        }
    });
    app.fileMenuActions().first()->trigger();
    setResourcesDirectory(QString());

    QVERIFY(clicked);
    QVERIFY(stayed);
    // With a recorder, an empty message means exactly one opened URL, and a message means none.
    if (recorder)
        QCOMPARE(recorder->urls, message.isEmpty() ? QList<QUrl>{document} : QList<QUrl>());
    if (message.isEmpty()) {
        QCOMPARE(boxes.shown().size(), 0);
    } else {
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().text, message);
        QCOMPARE(boxes.shown().first().informativeText.trimmed(), document.toLocalFile());
    }
}

void TestApplicationActions::crashFolderExistsAfterStart()
{
    // For user id 1000 this is hemloom-1000/apptest-crashlogs below the home folder; the name
    // appTest appears in lower case. arg applies to the literal alone, so a percent sign in the
    // home path is left as it is.
    const QString folder = m_home.path() + QStringLiteral("/hemloom-%1/apptest-crashlogs").arg(geteuid());
    // Earlier starts of this run made it already.
    QVERIFY(QDir(folder).removeRecursively());
    // The folder is certain to be absent now, so finding it afterwards shows that this start made
    // it.
    make(true);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

// This variant creates no application object, which leaves the tests free to create and destroy
// their own.
QTEST_APPLESS_MAIN(TestApplicationActions)
#include "tst_applicationactions.moc"
