/*
 * Drives ProjectController through start, saving, reloading, scans, folder changes, relocation and
 * export on real files in a temporary tree. A test builds a ControllerHome, usually writes a
 * library file, lets loadOrCreateProject() open it, then calls the controller and looks at the
 * open project and often at the saved file. The recording services note outward calls as short
 * strings, so their order can be compared. A full scan has two halves: beginScan() looks at the
 * disk, and finishScan() applies the result with the answer about missing designs.
 */
#include "framework/core/filetools.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyserializer.h"
#include "library/datamodelwriter.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/ifile.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/recordingprogresslistener.h"
#include "tests/support/recordingprojectservices.h"
#include "tests/support/samplelibrary.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

#include <functional>

namespace {

const QString LibraryName = QStringLiteral("hemloom-zidididaz.hlml");
const QString LegacyName = QStringLiteral("hemloom-zidididaz.xml");
const QString RetiredName = QStringLiteral("hemloom-zidididaz.xml.old");
const QString Category = QStringLiteral("ProjectController");

// A data folder ("data" in a temporary tree, not created) with the settings
// store in a sandbox, and the controller over it with recording services.
class ControllerHome
{
public:
    // The data path is set after the controller has been built, so nothing may be loaded before
    // this body has run.
    ControllerHome()
        : controller(&services)
    {
        GlobalSettings().setApplicationDataPath(tree.path(QStringLiteral("data")));
    }

    // An empty name gives the data folder itself, which tests pass to mkpath() before they write
    // into it.
    QString dataPath(const QString &name) const { return tree.path(QStringLiteral("data/") + name); }
    QString libraryPath() const { return dataPath(LibraryName); }
    QSharedPointer<Project> project() const { return controller.project(); }
    QStringList paths() const
    {
        QStringList paths;
        for (const QSharedPointer<IFile> &file : project()->files())
            paths.append(file->path());
        return paths;
    }

    // The order of these members matters. The settings sandbox must stand before the constructor
    // writes a setting, and the services must outlive the controller, which holds a pointer to
    // them; members are destroyed in reverse order.
    SettingsSandbox settings;
    TemporaryTree tree;
    RecordingProjectServices services;
    ProjectController controller;
};

// A library file written the way the program writes it; XML in the older form.
void writeLibrary(const QString &path, const QStringList &folders, const QStringList &designs = {}, bool xml = false)
{
    Project project;
    // Stores the folders raw, so that a test can write duplicates, nested folders or a wrong order
    // and see what loading makes of them.
    project.smartFoldersProperty()->assignValue(folders);
    QList<QSharedPointer<IFile>> files;
    for (const QString &design : designs) {
        auto file = QSharedPointer<File>::create(&project);
        file->setPath(design);
        files.append(file);
    }
    project.setFiles(files);
    PropertySerializer serializer;
    // The last argument picks the form: 0 writes XML, 1 the current one.
    DataModelWriter::write(serializer, &project, path, xml ? 0 : 1);
}

// Sets the time by hand, because two writes in quick succession can end up with the same file time
// and a change would go unseen. Tests use 60 seconds ahead for an outside change.
void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    // ReadWrite opens the file without emptying it, as WriteOnly would; only the time is to
    // change.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Calls back into the controller at its first progress step, as a timer or
// a click handled by the progress dialog would.
class ReenteringListener : public RecordingProgressListener
{
public:
    void step(const QString &message) override
    {
        RecordingProgressListener::step(message);
        if (onFirstStep) {
            // Moved out and cleared before the call, since the call can itself lead to progress
            // steps, which would otherwise start it again. The explicit nullptr is needed because
            // a moved-from std::function has no defined content.
            std::function<void()> call = std::move(onFirstStep);
            onFirstStep = nullptr;
            call();
        }
    }
    std::function<void()> onFirstStep;
};

} // namespace

class TestProjectController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartWritesEmptyLibrary();
    void startChoosesSource_data();
    void startChoosesSource();
    void unwritableLibraryFileAtStart_data();
    void unwritableLibraryFileAtStart();
    void storedFolderListCleaned_data();
    void storedFolderListCleaned();
    void loadErrorLeavesTheController();
    void saveOnlyWhenModified();
    void failedSaveKeepsLibraryModified();
    void outsideChangeReloadedOnce();
    void damagedFileOnReloadKeepsLibraryAndFile_data();
    void damagedFileOnReloadKeepsLibraryAndFile();
    void reentryDuringScanIgnored();
    void addDirectories_data();
    void addDirectories();
    void removeCurrentDirectory_data();
    void removeCurrentDirectory();
    void scanInTwoHalves();
    void scanThatChangesNothingRetriesTheDesignsItFound_data();
    void scanThatChangesNothingRetriesTheDesignsItFound();
    void yesAfterDesignsCameBackRemovesOnlyTheGoneOnes_data();
    void yesAfterDesignsCameBackRemovesOnlyTheGoneOnes();
    void finishScanWithoutScanDoesNothing();
    void reloadDeletesEveryStoredPreview();
    void returnedFoldersReportedOnceFilled();
    void copyFoundWhileItsFolderIsEmptiedTakesTheNotes_data();
    void copyFoundWhileItsFolderIsEmptiedTakesTheNotes();
    void folderBackBeforeTheNextTickIsReturnedOnce_data();
    void folderBackBeforeTheNextTickIsReturnedOnce();
    void folderWithoutDesignsIsNotReturnedWhileUnchanged_data();
    void folderWithoutDesignsIsNotReturnedWhileUnchanged();
    void relocation();
    void prepareFilesForExport();
    void metaDataUpdaterCallbacks();
};

void TestProjectController::firstStartWritesEmptyLibrary()
{
    ControllerHome home;
    const QSharedPointer<Project> project = home.controller.loadOrCreateProject();
    QVERIFY(project);
    QCOMPARE(home.controller.projectFilePath(), home.libraryPath());
    QVERIFY(QFileInfo(home.libraryPath()).isFile());
    Project reread;
    reread.load(home.libraryPath());
    QVERIFY(reread.smartFolders().isEmpty());
    // On a first start the outward calls consist of one sweep, for a library of 0 designs.
    QCOMPARE(home.services.calls, QStringList{"sweep 0"});
    // Its time was taken: our own file is not taken for an outside change.
    home.controller.reloadIfChangedOnDisk();
    QVERIFY(!home.services.calls.contains("forget"));
}

void TestProjectController::startChoosesSource_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expectedFolders");
    // File names expected in the data folder after the start, in name order as entryList() returns
    // them.
    QTest::addColumn<QStringList>("afterwards");

    QTest::newRow("legacy file migrated and retired")
        << QStringList{LegacyName} << QStringList{"/legacy"} << QStringList{LibraryName, RetiredName};
    QTest::newRow("earlier retired file replaced")
        << QStringList{LegacyName, RetiredName} << QStringList{"/legacy"} << QStringList{LibraryName, RetiredName};
    QTest::newRow("library file wins, legacy left alone")
        << QStringList{LibraryName, LegacyName} << QStringList{"/current"} << QStringList{LibraryName, LegacyName};
}

void TestProjectController::startChoosesSource()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expectedFolders);
    QFETCH(QStringList, afterwards);

    ControllerHome home;
    // The data folder is not made by ControllerHome, and the files below need it.
    QDir().mkpath(home.dataPath(QString()));
    if (existing.contains(LibraryName))
        writeLibrary(home.libraryPath(), {"/current"});
    if (existing.contains(LegacyName))
        writeLibrary(home.dataPath(LegacyName), {"/legacy"}, {"/legacy/a.pes"}, true);
    if (existing.contains(RetiredName))
        FileTools::writeFile(home.dataPath(RetiredName), "older");
    // Read before the start, which renames the file; the retired one must have the same bytes,
    // also where an older retired file with other content was in the way.
    const QByteArray legacyBytes = existing.contains(LegacyName) ? FileTools::readFile(home.dataPath(LegacyName)) : "";

    home.controller.loadOrCreateProject();
    QCOMPARE(home.project()->smartFolders(), expectedFolders);
    QCOMPARE(QDir(home.dataPath(QString())).entryList(QDir::Files, QDir::Name), afterwards);
    if (afterwards.contains(RetiredName)) {
        QCOMPARE(FileTools::readFile(home.dataPath(RetiredName)), legacyBytes);
        // The migrated library is the legacy one, in the current form.
        Project migrated;
        migrated.load(home.libraryPath());
        QCOMPARE(migrated.smartFolders(), expectedFolders);
        // The design of the old file has to come along, not just its folder list.
        QCOMPARE(migrated.files().size(), 1);
        QVERIFY(FileTools::readFile(home.libraryPath()).startsWith("!ptf-"));
    }
}

void TestProjectController::unwritableLibraryFileAtStart_data()
{
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<QString>("logged");

    QTest::newRow("new library") << false << "initial project save failed: \"";
    QTest::newRow("migration") << true << "legacy XML migration write failed: \"";
}

// A library that cannot be written at the start is logged and not thrown: the program goes on with
// the project in memory. For a migration this is the content of the old file.
void TestProjectController::unwritableLibraryFileAtStart()
{
    QFETCH(bool, legacy);
    QFETCH(QString, logged);

    ControllerHome home;
    QDir().mkpath(home.dataPath(QString()));
    // A dangling link counts as no library file, and writing through it fails
    // because its target's folder is a regular file.
    home.tree.file("blocker", 1);
    QVERIFY(QFile::link(home.tree.path("blocker/library"), home.libraryPath()));
    if (legacy)
        writeLibrary(home.dataPath(LegacyName), {"/legacy"}, {}, true);
    RecordingLogSink log;
    home.controller.loadOrCreateProject();
    QCOMPARE(log.messages(Category).size(), 1);
    QVERIFY2(log.messages(Category).at(0).startsWith(logged), qPrintable(log.messages(Category).at(0)));
    QCOMPARE(home.project()->smartFolders(), legacy ? QStringList{"/legacy"} : QStringList());
    // The old file may be retired only after the new one has been written. Were it renamed first,
    // a failed write would leave the next start without a library to read.
    QCOMPARE(QFileInfo::exists(home.dataPath(LegacyName)), legacy);
    QVERIFY(!QFileInfo::exists(home.dataPath(RetiredName)));
}

void TestProjectController::storedFolderListCleaned_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("modified");

    // "/a/" and "/a" are one folder once cleaned, and "/a/b" lies inside it, so one entry is left
    // of three.
    QTest::newRow("duplicates and nested folders") << QStringList{"/a/", "/a/b", "/a"} << QStringList{"/a"} << true;
    QTest::newRow("natural order") << QStringList{"/x10", "/x9"} << QStringList{"/x9", "/x10"} << true;
    // A list already in order must not mark the library as modified, or each start would write the
    // file again.
    QTest::newRow("clean list") << QStringList{"/x9", "/x10"} << QStringList{"/x9", "/x10"} << false;
}

void TestProjectController::storedFolderListCleaned()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    QFETCH(bool, modified);

    ControllerHome home;
    writeLibrary(home.libraryPath(), stored);
    home.controller.loadOrCreateProject();
    QCOMPARE(home.project()->smartFolders(), expected);
    // The cleaning at load counts as a change to be saved, and the undo stack is where
    // saveIfModified() and this test can see it.
    QCOMPARE(!home.project()->undoStack()->isEffectivelyClean(), modified);
    QVERIFY(home.controller.saveIfModified());
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.smartFolders(), expected);
}

void TestProjectController::loadErrorLeavesTheController()
{
    ControllerHome home;
    QDir().mkpath(home.dataPath(QString()));
    // A readable header, but with another root name than that of a library.
    FileTools::writeFile(home.libraryPath(), "!ptf-1 something_else schema=1\n{}\n");
    bool thrown = false;
    try {
        home.controller.loadOrCreateProject();
    } catch (const Error &) {
        thrown = true;
    }
    QVERIFY(thrown);
    // The error comes out of the call, yet a project and the models exist, so the rest of the
    // program has something to work with.
    QVERIFY(home.project());
    QVERIFY(home.controller.models());
    // The file must stay as it was; saving the empty project over it would destroy it.
    QCOMPARE(FileTools::readFile(home.libraryPath()), QByteArray("!ptf-1 something_else schema=1\n{}\n"));
}

void TestProjectController::saveOnlyWhenModified()
{
    ControllerHome home;
    writeLibrary(home.libraryPath(), {"/a"});
    // A day-old time makes a write visible: any save would replace it with the present time.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    setModified(home.libraryPath(), old);
    home.controller.loadOrCreateProject();

    // Having nothing to save counts as success, so true here does not mean that a file was
    // written.
    QVERIFY(home.controller.saveIfModified());
    QCOMPARE(QFileInfo(home.libraryPath()).lastModified(), old);

    home.project()->setSmartFolders({"/a", "/b"}, "add directory");
    QVERIFY(home.controller.saveIfModified());
    // A save marks the present undo position as clean, which is what a later saveIfModified() goes
    // by.
    QVERIFY(home.project()->undoStack()->isClean());
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.smartFolders(), (QStringList{"/a", "/b"}));
    // The time of our own save is known: no reload follows.
    home.controller.reloadIfChangedOnDisk();
    QVERIFY(!home.services.calls.contains("forget"));
}

void TestProjectController::failedSaveKeepsLibraryModified()
{
    ControllerHome home;
    home.controller.loadOrCreateProject();
    // A folder where the library file belongs cannot be replaced by a file.
    QVERIFY(QFile::remove(home.libraryPath()));
    // Puts a folder in the place of the removed library file.
    QVERIFY(QDir().mkpath(home.libraryPath()));
    home.project()->setSmartFolders({"/a"}, "add directory");
    QVERIFY(!home.controller.saveIfModified());
    // After a failed save the change still counts as unsaved, so a later attempt can write it.
    QVERIFY(!home.project()->undoStack()->isClean());
}

void TestProjectController::outsideChangeReloadedOnce()
{
    ControllerHome home;
    writeLibrary(home.libraryPath(), {"/a"});
    home.controller.loadOrCreateProject();
    // An unsaved edit of our own. The outside version wins: "/mine" is gone after the reload.
    home.project()->setSmartFolders({"/a", "/mine"}, "add directory");

    writeLibrary(home.libraryPath(), {"/other", home.tree.path("gone")}, {"/other/x.pes"});
    setModified(home.libraryPath(), QDateTime::currentDateTime().addSecs(60));
    home.services.calls.clear();
    home.controller.reloadIfChangedOnDisk();
    QCOMPARE(home.project()->smartFolders(), (QStringList{"/other", home.tree.path("gone")}));
    QCOMPARE(home.paths(), QStringList{"/other/x.pes"});
    // The reload also works out anew which folders are missing; neither of these two is there.
    QCOMPARE(home.project()->missingFolders(), (QStringList{"/other", home.tree.path("gone")}));
    // "forget" is the call that a reload leaves behind, so other tests look for it to show that
    // none took place.
    QCOMPARE(home.services.calls, QStringList{"forget"});

    home.controller.reloadIfChangedOnDisk();
    // The second call finds the time it has already seen and adds nothing.
    QCOMPARE(home.services.calls, QStringList{"forget"});
}

void TestProjectController::damagedFileOnReloadKeepsLibraryAndFile_data()
{
    QTest::addColumn<QByteArray>("damaged");

    // The header passes and the error comes later, in the body. The new content must therefore be
    // read completely before the open project is given up.
    QTest::newRow("body broken after a good header") << QByteArray("!ptf-1 hemloom_zidididaz schema=1\n{ smart_folders: [ \"/x\"");
    QTest::newRow("header of another program") << QByteArray("!ptf-1 other_root schema=1\n{}\n");
    QTest::newRow("xml cut short")
        << QByteArray("<?xml version=\"1.0\"?>\n<hemloom_zidididaz version=\"1.1\"><smart_folders><item>/x</item>");
    QTest::newRow("empty file") << QByteArray();
}

void TestProjectController::damagedFileOnReloadKeepsLibraryAndFile()
{
    QFETCH(QByteArray, damaged);

    ControllerHome home;
    writeLibrary(home.libraryPath(), {"/a"}, {"/a/one.pes", "/a/two.pes"});
    home.controller.loadOrCreateProject();
    // Set up after loading, so that it holds just what the reloads log.
    RecordingLogSink log;

    FileTools::writeFile(home.libraryPath(), damaged);
    setModified(home.libraryPath(), QDateTime::currentDateTime().addSecs(60));
    home.controller.reloadIfChangedOnDisk();
    QCOMPARE(home.project()->smartFolders(), QStringList{"/a"});
    QCOMPARE(home.paths(), (QStringList{"/a/one.pes", "/a/two.pes"}));
    QCOMPARE(log.messages(Category).size(), 1);
    QVERIFY(log.messages(Category).at(0).startsWith("reload skipped: \""));
    // The refused file is left alone, so its content can still be looked at until the next save
    // replaces it.
    QCOMPARE(FileTools::readFile(home.libraryPath()), damaged);

    // Not tried again until the file changes again.
    home.controller.reloadIfChangedOnDisk();
    QCOMPARE(log.messages(Category).size(), 1);

    // The next change saves the whole open library, not an empty one.
    home.project()->setSmartFolders({"/a", "/b"}, "add directory");
    // This save replaces the damaged file with the library in memory.
    QVERIFY(home.controller.saveIfModified());
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.files().size(), 2);
}

void TestProjectController::reentryDuringScanIgnored()
{
    ControllerHome home;
    home.tree.file("lib/a.pes", 10).file("other/b.pes", 10);
    writeLibrary(home.libraryPath(), {home.tree.path("lib")});
    home.controller.loadOrCreateProject();
    ReenteringListener listener;
    home.controller.setProgressListener(&listener);
    RecordingLogSink log;
    bool syncSeen = false;
    // Runs inside beginScan(), at its first progress step, and tries one entry point after
    // another. Each has to return without effect, because the outer call is still working with the
    // project.
    listener.onFirstStep = [&] {
        syncSeen = home.controller.isSyncActive();
        // Gives reloadIfChangedOnDisk() a real change to find, so that its refusal comes from the
        // running sync and not from an unchanged file.
        writeLibrary(home.libraryPath(), {"/elsewhere"});
        setModified(home.libraryPath(), QDateTime::currentDateTime().addSecs(60));
        home.controller.reloadIfChangedOnDisk();
        home.controller.addDirectories({home.tree.path("other")});
        home.controller.beginScan();
        home.controller.beginReload();
        home.controller.rescanFolders({home.tree.path("other")});
        const RelocationPlan plan = home.controller.planRelocation("/x", "/y");
        // planRelocation() has to return a plan, so the refusal shows in its flag;
        // applyRelocation() does nothing with such a plan.
        QVERIFY(plan.aborted);
        home.controller.finishScan(true);
    };
    home.controller.beginScan();
    QVERIFY(syncSeen);
    QVERIFY(!home.controller.isSyncActive());
    // Seven calls were tried but five are logged: reloadIfChangedOnDisk() and rescanFolders() give
    // way silently.
    QCOMPARE(log.messages(Category),
             (QStringList{"addDirectories re-entered during an active sync — ignored",
                          "beginScan re-entered during an active sync — ignored",
                          "beginReload re-entered during an active sync — ignored",
                          "planRelocation re-entered during an active sync — ignored",
                          "finishScan re-entered during an active sync — ignored"}));
    // Neither "/elsewhere" from the rewritten file nor the folder "other" got in.
    QCOMPARE(home.project()->smartFolders(), QStringList{home.tree.path("lib")});
    QCOMPARE(home.controller.missingFileCount(), 0);
    // The finishScan() from inside was ignored, so the outer scan is still open, and its finding
    // lib/a.pes is now taken in.
    home.controller.finishScan(true);
    QCOMPARE(home.paths(), QStringList{home.tree.path("lib/a.pes")});
}

void TestProjectController::addDirectories_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expectedFolders");
    QTest::addColumn<QStringList>("expectedDesigns");

    QTest::newRow("folder inside a library folder: list unchanged, folder walked")
        << QStringList{"lib/sub"} << QStringList{"lib"} << QStringList{"lib/sub/b.pes"};
    // "new/inner" lies inside "new" and so gets no entry of its own, although it is named first.
    // The design in it is still found, and once only.
    QTest::newRow("two nested folders: outer listed, both walked")
        << QStringList{"new/inner", "new"} << QStringList{"lib", "new"}
        << QStringList{"new/c.pes", "new/inner/d.pes"};
}

void TestProjectController::addDirectories()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, expectedFolders);
    QFETCH(QStringList, expectedDesigns);

    ControllerHome home;
    home.tree.file("lib/sub/b.pes", 10).file("new/c.pes", 10).file("new/inner/d.pes", 10);
    writeLibrary(home.libraryPath(), {home.tree.path("lib")});
    home.controller.loadOrCreateProject();
    home.services.calls.clear();

    QStringList folders;
    // The added slash shows that folders are cleaned before they are compared or stored; the
    // expected paths have none.
    for (const QString &folder : added)
        folders.append(home.tree.path(folder) + "/");
    home.controller.addDirectories(folders);

    QStringList expectedPaths;
    for (const QString &folder : expectedFolders)
        expectedPaths.append(home.tree.path(folder));
    QCOMPARE(home.project()->smartFolders(), expectedPaths);
    QStringList designs;
    for (const QString &design : expectedDesigns)
        designs.append(home.tree.path(design));
    QCOMPARE(home.paths(), designs);
    // Brackets closed before the queued results are applied, saved, then swept.
    QCOMPARE(home.services.calls,
             (QStringList{"filter begin", "clear", "filter end", "flush", QStringLiteral("sweep %1").arg(designs.size())}));
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.files().size(), designs.size());
    // The undo step remains, but the library was saved afterwards, so it counts as clean.
    QVERIFY(home.project()->undoStack()->isClean());
    // In the other row the folder list does not change, so there is no step to name.
    if (expectedFolders.size() > 1)
        QCOMPARE(home.project()->undoStack()->undoText(), QStringLiteral("add directory"));
}

void TestProjectController::removeCurrentDirectory_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("expectedFolders");
    QTest::addColumn<QStringList>("expectedDesigns");

    const QStringList all{"/lib/a.pes", "/lib/sub/b.pes", "/library/c.pes", "/other/d.pes"};
    // "/library" merely begins like "/lib" and must keep its entry and its design.
    QTest::newRow("library folder: its designs go, also in subfolders")
        << "/lib" << QStringList{"/library", "/other"} << QStringList{"/library/c.pes", "/other/d.pes"};
    QTest::newRow("no folder selected") << "" << QStringList{"/lib", "/library", "/other"} << all;
    // Only an entry of the folder list can be removed. A subfolder selected in the tree changes
    // nothing, and its designs stay.
    QTest::newRow("subfolder that is no library folder")
        << "/lib/sub" << QStringList{"/lib", "/library", "/other"} << all;
}

void TestProjectController::removeCurrentDirectory()
{
    QFETCH(QString, selected);
    QFETCH(QStringList, expectedFolders);
    QFETCH(QStringList, expectedDesigns);

    ControllerHome home;
    writeLibrary(home.libraryPath(), {"/lib", "/library", "/other"},
                 {"/lib/a.pes", "/lib/sub/b.pes", "/library/c.pes", "/other/d.pes"});
    home.controller.loadOrCreateProject();
    // None of these folders exists, so all three are marked missing. Removing "/lib" must then
    // take it out of this list as well.
    home.controller.updateMissingFolders();
    // The controller takes no folder as argument; it asks the services which one is selected.
    home.services.selectedFolder = selected;
    home.controller.removeCurrentDirectory();
    QCOMPARE(home.project()->smartFolders(), expectedFolders);
    QCOMPARE(home.paths(), expectedDesigns);
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.smartFolders(), expectedFolders);
    QCOMPARE(saved.files().size(), expectedDesigns.size());
    // Holds just for the row in which a folder was removed.
    if (expectedFolders.size() < 3) {
        QCOMPARE(home.project()->missingFolders(), (QStringList{"/library", "/other"}));
        // Undo gives back the folder entry only.
        home.project()->undoStack()->undo();
        QCOMPARE(home.project()->smartFolders(), (QStringList{"/lib", "/library", "/other"}));
        // The records removed with the folder do not come back with the undo; a new scan would
        // have to find them.
        QCOMPARE(home.paths(), expectedDesigns);
    }
}

void TestProjectController::scanInTwoHalves()
{
    ControllerHome home;
    // One design for each case: kept.pes is recorded and on disk, new.pes on disk only, lost.pes
    // recorded only, and gone/x.pes belongs to a folder that is missing as a whole.
    home.tree.file("lib/kept.pes", 10).file("lib/new.pes", 10);
    writeLibrary(home.libraryPath(), {home.tree.path("lib"), home.tree.path("gone")},
                 {home.tree.path("lib/kept.pes"), home.tree.path("lib/lost.pes"), home.tree.path("gone/x.pes")});
    home.controller.loadOrCreateProject();

    home.controller.beginScan();
    // The designs of a missing folder are kept, not counted as missing.
    QCOMPARE(home.controller.missingFileCount(), 1);
    // The first half changes no records: lost.pes is still there and new.pes is not yet.
    QCOMPARE(home.paths().size(), 3);
    home.services.calls.clear();
    home.controller.finishScan(true);
    // The answer Yes removed lost.pes and new.pes came in, so there are three again, while
    // gone/x.pes stays with its missing folder.
    QCOMPARE(home.paths(), (QStringList{home.tree.path("gone/x.pes"), home.tree.path("lib/kept.pes"),
                                        home.tree.path("lib/new.pes")}));
    QCOMPARE(home.project()->missingFolders(), QStringList{home.tree.path("gone")});
    // The count belongs to an open scan and is 0 again once the scan is finished.
    QCOMPARE(home.controller.missingFileCount(), 0);
    QCOMPARE(home.services.calls, (QStringList{"filter begin", "clear", "filter end", "flush", "sweep 3"}));
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.files().size(), 3);
}

void TestProjectController::scanThatChangesNothingRetriesTheDesignsItFound_data()
{
    QTest::addColumn<bool>("wholeLibrary");
    QTest::addColumn<QStringList>("calls");
    // Two designs were found and are retried; the sweep covers all three records, including the
    // one of the missing folder.
    const QStringList applied{"filter begin", "retry 2", "filter end", "flush", "sweep 3"};
    // A whole rescan has one more pair of brackets, from beginScan(); a rescan of single folders
    // does its work in one call.
    QTest::newRow("rescan") << true << QStringList{"filter begin", "filter end"} + applied;
    QTest::newRow("rescan of the folder") << false << applied;
}

// Nothing changed, so the previews are not cleared; designs that could not
// be opened before are to be read again, those of a missing folder are not.
void TestProjectController::scanThatChangesNothingRetriesTheDesignsItFound()
{
    QFETCH(bool, wholeLibrary);
    QFETCH(QStringList, calls);
    ControllerHome home;
    home.tree.file("lib/a.pes", 10).file("lib/b.pes", 20);
    writeLibrary(home.libraryPath(), {home.tree.path("lib"), home.tree.path("gone")},
                 {home.tree.path("lib/a.pes"), home.tree.path("lib/b.pes"), home.tree.path("gone/x.pes")});
    home.controller.loadOrCreateProject();
    // writeLibrary() stores paths only. With the size and time of the real files in the records
    // the scan finds no difference; without them the designs would look changed and the previews
    // would be cleared.
    for (const QSharedPointer<IFile> &file : home.project()->files()) {
        const QFileInfo info(file->path());
        file->setFileSize(quint64(info.size()));
        file->setModificationDate(quint64(info.lastModified().toSecsSinceEpoch()));
    }
    home.services.calls.clear();
    if (wholeLibrary) {
        home.controller.beginScan();
        home.controller.finishScan(false);
    } else {
        home.controller.rescanFolders({home.tree.path("lib")});
    }
    QCOMPARE(home.services.calls, calls);
}

void TestProjectController::yesAfterDesignsCameBackRemovesOnlyTheGoneOnes_data()
{
    QTest::addColumn<QStringList>("goneForGood");
    QTest::addColumn<QStringList>("calls");

    // All ten designs are on disk again when the answer comes, so nothing changes and they are
    // just retried.
    QTest::newRow("all back: nothing removed, nothing changed")
        << QStringList{} << QStringList{"filter begin", "retry 10", "filter end", "flush", "sweep 10"};
    // One record is removed, which is a change: the previews are cleared and the sweep covers 9.
    QTest::newRow("one still gone: only it removed")
        << QStringList{"b/4.pes"} << QStringList{"filter begin", "clear", "filter end", "flush", "sweep 9"};
}

// The sub-folder is moved away for the rescan and back while its question
// is open; the answer Yes takes only what is still gone.
void TestProjectController::yesAfterDesignsCameBackRemovesOnlyTheGoneOnes()
{
    QFETCH(QStringList, goneForGood);
    QFETCH(QStringList, calls);

    ControllerHome home;
    QStringList designs;
    // Two sub-folders of five designs. With "b" away, "lib" still shows five, so it does not count
    // as missing itself and the other five are reported as missing designs.
    for (const QString &sub : {"a", "b"}) {
        for (int i = 0; i < 5; ++i) {
            const QString design = QStringLiteral("lib/%1/%2.pes").arg(sub).arg(i);
            home.tree.file(design, 10 + i);
            designs.append(home.tree.path(design));
        }
    }
    writeLibrary(home.libraryPath(), {home.tree.path("lib")}, designs);
    home.controller.loadOrCreateProject();
    for (const QSharedPointer<IFile> &file : home.project()->files()) {
        const QFileInfo info(file->path());
        file->setFileSize(quint64(info.size()));
        file->setModificationDate(quint64(info.lastModified().toSecsSinceEpoch()));
        // The notes show later that the records themselves were kept, since a design removed and
        // found anew would have none.
        file->setNotes(QStringLiteral("notes of ") + info.fileName());
    }
    QVERIFY(home.controller.saveIfModified());

    QVERIFY(QDir().rename(home.tree.path("lib/b"), home.tree.path("away")));
    home.controller.beginScan();
    QCOMPARE(home.controller.missingFileCount(), 5);
    for (const QString &gone : goneForGood) {
        QVERIFY(QFile::remove(home.tree.path("away/" + QFileInfo(gone).fileName())));
        // The list doubles as the expected result, so what is deleted for good is taken out of it.
        designs.removeOne(home.tree.path("lib/" + gone));
    }
    // Back before finishScan(), which must therefore look at the disk again; going by the findings
    // of beginScan() alone would remove five records with their notes.
    QVERIFY(QDir().rename(home.tree.path("away"), home.tree.path("lib/b")));
    home.services.calls.clear();
    home.controller.finishScan(true);

    QStringList kept = home.paths();
    // The list of designs was built in this order already, a/0 to b/4, so a plain sort is enough
    // to compare.
    kept.sort();
    QCOMPARE(kept, designs);
    for (const QSharedPointer<IFile> &file : home.project()->files())
        QCOMPARE(file->notes(), QStringLiteral("notes of ") + QFileInfo(file->path()).fileName());
    QCOMPARE(home.services.calls, calls);
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.files().size(), designs.size());
    // The next rescan finds nothing gone and nothing new.
    home.controller.beginScan();
    QCOMPARE(home.controller.missingFileCount(), 0);
    home.controller.finishScan(true);
    QCOMPARE(home.project()->files().size(), designs.size());
}

// Without an open scan there is nothing to apply, and the call returns silently. That differs from
// a call during a running sync, which is logged.
void TestProjectController::finishScanWithoutScanDoesNothing()
{
    ControllerHome home;
    home.controller.loadOrCreateProject();
    home.services.calls.clear();
    RecordingLogSink log;
    home.controller.finishScan(true);
    QVERIFY(home.services.calls.isEmpty());
    QVERIFY(log.messages(Category).isEmpty());
}

void TestProjectController::reloadDeletesEveryStoredPreview()
{
    ControllerHome home;
    home.controller.loadOrCreateProject();
    // With an empty hash the path is that of the preview folder itself, which is listed below.
    const QString previews = GlobalSettings().previewFilePath(QByteArray());
    home.tree.file("data/previews/0123456789abcdef0123456789abcdef.png", 5)
        .file("data/previews/of-no-library.png", 5)
        .file("data/previews/0123456789abcdef0123456789abcdef.vp3.unreadable", 5)
        .file("data/previews/0123456789abcdef0123456789abcdef.unreadable", 5) // an earlier version's
        .file("data/previews/notes.txt", 5);
    home.controller.beginReload();
    // What goes is decided by the ending, not by whether the name looks like a hash; a file with a
    // foreign ending stays.
    QCOMPARE(QDir(previews).entryList(QDir::Files), QStringList{"notes.txt"});
}

void TestProjectController::returnedFoldersReportedOnceFilled()
{
    ControllerHome home;
    const QString folder = home.tree.path("stick");
    writeLibrary(home.libraryPath(), {folder});
    home.controller.loadOrCreateProject();
    home.controller.updateMissingFolders();
    QCOMPARE(home.project()->missingFolders(), QStringList{folder});

    // Each call of takeReturnedFolders() stands for one tick of the program and compares the
    // folders with what was known before.
    QVERIFY(home.controller.takeReturnedFolders().isEmpty());
    home.tree.folder("stick");
    // An empty folder is not yet a return: it may be a mount point with nothing mounted on it.
    QVERIFY(home.controller.takeReturnedFolders().isEmpty());
    // Any entry counts as content, even a hidden file that is no design.
    home.tree.file("stick/.hidden", 1);
    QCOMPARE(home.controller.takeReturnedFolders(), QStringList{folder});
    QVERIFY(home.controller.takeReturnedFolders().isEmpty());
}

void TestProjectController::copyFoundWhileItsFolderIsEmptiedTakesTheNotes_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("byContent");
    // Three ways in which the copy's folder enters the library, each with two kinds of match, make
    // six rows.
    for (const char *way : {"return", "add folder", "relocation"}) {
        QTest::addRow("%s, copy by content", way) << QString::fromLatin1(way) << true;
        QTest::addRow("%s, copy by name, size and time", way) << QString::fromLatin1(way) << false;
    }
}

// b/bird.pes has a note, a tag and the favourite flag. While the program runs,
// b is emptied (a stick unmounted, its mount point left) and a copy of the
// design turns up in a folder that comes back, is added, or is the new place
// of a missing folder. The copy took b's record, notes and all, and b's
// record was gone.
void TestProjectController::copyFoundWhileItsFolderIsEmptiedTakesTheNotes()
{
    QFETCH(QString, way);
    QFETCH(bool, byContent);
    const QByteArray content("the bird design");
    // A fixed time in the past, so that the copy matched by name, size and time can be given
    // exactly the same one.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1600000000);
    ControllerHome home;
    home.tree.file("b/bird.pes", content, time);
    const QString a = home.tree.path("a");
    const QString bird = home.tree.path("b/bird.pes");
    // A copy under another name, made at another time, matches by content only.
    const QString copy = home.tree.path(byContent ? "a/bird copy.pes" : "a/bird.pes");
    const QStringList folders = way == "add folder" ? QStringList{home.tree.path("b")}
                                                    : QStringList{home.tree.path("b"), home.tree.path("old")};
    // For "return", a is a library folder not yet on disk. For "add folder" it is not listed at
    // all, and for "relocation" the missing folder "old" is listed, whose new place a will be.
    writeLibrary(home.libraryPath(), way == "return" ? QStringList{a, home.tree.path("b")} : folders, {bird});
    home.controller.loadOrCreateProject();
    home.controller.updateMissingFolders();
    const QSharedPointer<IFile> record = home.project()->files().first();
    // The stored record has just a path. Size, time and digest are what a copy is recognised by,
    // so they are set as a scan would have left them.
    record->setFileSize(quint64(content.size()));
    record->setModificationDate(quint64(time.toSecsSinceEpoch()));
    record->setContentHash(QCryptographicHash::hash(content, QCryptographicHash::Md5));
    record->setNotes("for Anna");
    record->setTags({"birds"});
    record->setFavorite(true);
    QVERIFY(home.controller.saveIfModified());
    // A first tick while b still holds its design and a does not exist, so that a can count as
    // returned at the next one.
    QVERIFY(home.controller.takeReturnedFolders().isEmpty());

    // Leaves b in place but empty, as an unmounted stick does. Its record must be taken for out of
    // reach, not for moved.
    QVERIFY(QFile::remove(bird));
    // The tree wants a path relative to its root, so the root and the slash after it are cut off.
    home.tree.file(copy.mid(home.tree.root().size() + 1), content, byContent ? time.addSecs(60) : time);
    if (way == "return") {
        const QStringList returned = home.controller.takeReturnedFolders();
        // Only a is returned; b has just become empty.
        QCOMPARE(returned, QStringList{a});
        home.controller.rescanFolders(returned);
    } else if (way == "add folder") {
        home.controller.addDirectories({a});
    } else {
        const RelocationPlan plan = home.controller.planRelocation(home.tree.path("old"), a);
        // The copy is planned as a new design that takes its notes from b's record, and not as a
        // move of that record.
        QCOMPARE(plan.designsToAdd, QStringList{copy});
        QCOMPARE(plan.copies.value(copy).sourcePath, bird);
        home.controller.applyRelocation(plan);
    }

    // Saved: b's record as it was, and the copy with the same notes.
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.files().size(), 2);
    for (const QSharedPointer<IFile> &file : saved.files()) {
        QVERIFY2(file->path() == bird || file->path() == copy, qPrintable(file->path()));
        QCOMPARE(file->notes(), QStringLiteral("for Anna"));
        QCOMPARE(file->tags(), QStringList{"birds"});
        QVERIFY(file->isFavorite());
        // Matching by content means that the copy was read and its digest is known. A match by
        // name, size and time leaves the digest empty.
        if (file->path() == copy)
            QCOMPARE(file->contentHash().isEmpty(), !byContent);
    }
    // The same object as at the start still stands for the design in b; it was not given the path
    // of the copy.
    QCOMPARE(record->path(), bird);
}

// A row says what marks the folder missing, when the stick is pulled and when it is back. "walk"
// means at the first progress step, "question" between the two halves of a scan, and "end" after
// the marking is done.
void TestProjectController::folderBackBeforeTheNextTickIsReturnedOnce_data()
{
    QTest::addColumn<QString>("markedBy");
    QTest::addColumn<QString>("pulledAt");
    QTest::addColumn<QString>("backAt");

    QTest::newRow("rescan") << "rescan" << "start" << "end";
    QTest::newRow("rescan, back while the walk goes on") << "rescan" << "start" << "walk";
    QTest::newRow("rescan, pulled while the walk goes on") << "rescan" << "walk" << "end";
    QTest::newRow("rescan, back while its question is open") << "rescan" << "start" << "question";
    QTest::newRow("rescan of the folder") << "rescan of the folder" << "start" << "end";
    QTest::newRow("rescan of the folder, back while the walk goes on") << "rescan of the folder" << "start" << "walk";
    QTest::newRow("check at start") << "check" << "start" << "end";
}

// A stick pulled for a rescan and plugged back in before the next tick:
// no tick saw it gone, the scan or check that marked it missing did.
void TestProjectController::folderBackBeforeTheNextTickIsReturnedOnce()
{
    QFETCH(QString, markedBy);
    QFETCH(QString, pulledAt);
    QFETCH(QString, backAt);

    ControllerHome home;
    // The stick's folder is walked first: its first progress step is the
    // walk reaching it, or, while it is away, the walk of the other folder.
    home.tree.file("stick/sub/a.pes", 10).file("stick/sub/b.pes", 20).file("work/c.pes", 30);
    const QString stick = home.tree.path("stick");
    const QString away = home.tree.path("away");
    writeLibrary(home.libraryPath(), {stick, home.tree.path("work")},
                 {stick + "/sub/a.pes", stick + "/sub/b.pes", home.tree.path("work/c.pes")});
    home.controller.loadOrCreateProject();
    ReenteringListener listener;
    home.controller.setProgressListener(&listener);

    const auto pull = [&] { QVERIFY(QDir().rename(stick, away)); };
    const auto plugBackIn = [&] { QVERIFY(QDir().rename(away, stick)); };
    // The listener holds one callback, so a row can place either the pulling or the return in the
    // walk, not both; a second one would replace the first.
    if (pulledAt == "start")
        pull();
    else
        listener.onFirstStep = pull;
    if (backAt == "walk")
        listener.onFirstStep = plugBackIn;
    if (markedBy == "rescan") {
        home.controller.beginScan();
        // Between beginScan() and finishScan() the program waits for the user's answer, and the
        // folder comes back in that time.
        if (backAt == "question")
            plugBackIn();
        home.controller.finishScan(true);
    } else if (markedBy == "rescan of the folder") {
        home.controller.rescanFolders({stick, home.tree.path("work")});
    } else {
        home.controller.updateMissingFolders();
    }
    // Marked missing even if the stick is back by now, since the mark goes by what the walk saw
    // and not by a later look.
    QCOMPARE(home.project()->missingFolders(), QStringList{stick});
    if (backAt == "end")
        plugBackIn();
    QVERIFY(QFileInfo(stick).isDir());

    // The folder is there now and was there at the last tick, so comparing ticks would show no
    // change. The missing mark alone has to make it count as returned.
    const QStringList returned = home.controller.takeReturnedFolders();
    QCOMPARE(returned, QStringList{stick});
    QVERIFY(home.controller.takeReturnedFolders().isEmpty());
    // Takes the mark away again. All three records survived the absence, and the next tick has
    // nothing to report.
    home.controller.rescanFolders(returned);
    QVERIFY(home.project()->missingFolders().isEmpty());
    QCOMPARE(home.project()->files().size(), 3);
    QVERIFY(home.controller.takeReturnedFolders().isEmpty());
}

void TestProjectController::folderWithoutDesignsIsNotReturnedWhileUnchanged_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("markedBy");

    QTest::newRow("readme, rescan") << "readme.txt" << "rescan";
    QTest::newRow("empty sub-folder, rescan") << "empty/" << "rescan";
    QTest::newRow("readme, rescan of the folder") << "readme.txt" << "rescan of the folder";
}

// A folder marked missing because it shows no design, though it holds
// something, would otherwise be rescanned at every tick.
void TestProjectController::folderWithoutDesignsIsNotReturnedWhileUnchanged()
{
    QFETCH(QString, content);
    QFETCH(QString, markedBy);

    ControllerHome home;
    // A slash at the end of the row's content asks for a folder, anything else for a file.
    if (content.endsWith('/'))
        home.tree.folder("lib/" + content);
    else
        home.tree.file("lib/" + content, 5);
    const QString lib = home.tree.path("lib");
    // The library knows a.pes in this folder, but the disk does not have it. A folder that shows
    // none of its designs is taken for missing, so the record is kept.
    writeLibrary(home.libraryPath(), {lib}, {lib + "/a.pes"});
    home.controller.loadOrCreateProject();
    if (markedBy == "rescan") {
        home.controller.beginScan();
        home.controller.finishScan(true);
    } else {
        home.controller.rescanFolders({lib});
    }
    QCOMPARE(home.project()->missingFolders(), QStringList{lib});

    // The folder is marked missing and has content, which alone would look like a return at each
    // of these ticks.
    for (int tick = 0; tick < 3; ++tick)
        QVERIFY(home.controller.takeReturnedFolders().isEmpty());
    // Emptied, then filled: that is a return.
    const QString entry = home.tree.path("lib/" + content);
    // rmdir() removes empty folders and QFile::remove() files, so the kind of the entry picks the
    // call.
    QVERIFY(content.endsWith('/') ? QDir().rmdir(entry) : QFile::remove(entry));
    // This tick must see the folder empty; it is what makes the file added next count as a return.
    QVERIFY(home.controller.takeReturnedFolders().isEmpty());
    home.tree.file("lib/a.pes", 10);
    QCOMPARE(home.controller.takeReturnedFolders(), QStringList{lib});
}

void TestProjectController::relocation()
{
    ControllerHome home;
    home.tree.file("moved/a.pes", 10).file("moved/b.pes", 20);
    const QString old = home.tree.path("old");
    // "zz" does not exist either. It shows that relocation leaves other missing folders alone.
    writeLibrary(home.libraryPath(), {old, home.tree.path("zz")}, {old + "/a.pes", old + "/b.pes"});
    home.controller.loadOrCreateProject();
    home.controller.updateMissingFolders();
    // The records only match by content: give them their files' digests.
    for (const QSharedPointer<IFile> &file : home.project()->files()) {
        // Where the file is now. The record keeps its old path; changing that is the work of the
        // relocation.
        const QString now = file->path().replace(old, home.tree.path("moved"));
        file->setFileSize(QFileInfo(now).size());
        file->setContentHash(QCryptographicHash::hash(FileTools::readFile(now), QCryptographicHash::Md5));
    }

    // Both arguments are given in an unclean form, with a slash at the end and a "/./"; the plan
    // must hold the cleaned paths.
    const RelocationPlan plan = home.controller.planRelocation(old + "/", home.tree.path("moved") + "/./");
    QVERIFY(!plan.aborted);
    QCOMPARE(plan.oldFolder, old);
    QCOMPARE(plan.newFolder, home.tree.path("moved"));
    home.controller.applyRelocation(plan);
    // The new folder takes the place of the old entry, which also leaves the list of missing
    // folders.
    QCOMPARE(home.project()->smartFolders(), (QStringList{home.tree.path("moved"), home.tree.path("zz")}));
    QCOMPARE(home.paths(), (QStringList{home.tree.path("moved/a.pes"), home.tree.path("moved/b.pes")}));
    QCOMPARE(home.project()->missingFolders(), QStringList{home.tree.path("zz")});
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.smartFolders(), home.project()->smartFolders());

    // The same plan, marked as aborted, must lead to no outward call at all.
    RelocationPlan aborted = plan;
    aborted.aborted = true;
    home.services.calls.clear();
    home.controller.applyRelocation(aborted);
    QVERIFY(home.services.calls.isEmpty());
}

void TestProjectController::prepareFilesForExport()
{
    ControllerHome home;
    writeLibrary(home.libraryPath(), {"/a"}, {"/a/one.pes", "/a/three.pes", "/a/two.pes"});
    home.controller.loadOrCreateProject();
    RecordingProgressListener listener;
    home.controller.setProgressListener(&listener);
    // Stands in for rendering, which sets the content hash. resetClean() makes the library count
    // as modified, so that the clean state checked later can only come from a save.
    home.services.onRender = [&](const QSharedPointer<IFile> &file) {
        file->setContentHash(QByteArray(16, 'x'));
        home.project()->undoStack()->resetClean();
    };
    const QList<QSharedPointer<IFile>> files = home.project()->files();

    // A design that has its hash needs no rendering, so two of the three are left to prepare.
    files.at(0)->setContentHash(QByteArray(16, 'd'));
    home.services.calls.clear();
    listener.cancelAfterSteps(1);
    // True means cancelled. The step in progress is still carried out, so three.pes is rendered,
    // and its result is saved in spite of the cancelling.
    QVERIFY(home.controller.prepareFilesForExport(files));
    QCOMPARE(listener.starts, QList<int>{2});
    QCOMPARE(listener.steps, QStringList{"Preparing three.pes"});
    QCOMPARE(home.services.calls, QStringList{"render three.pes"});
    QVERIFY(home.project()->undoStack()->isClean());

    // A negative number switches the cancelling off.
    listener.cancelAfterSteps(-1);
    QVERIFY(!home.controller.prepareFilesForExport(files));
    QVERIFY(!home.controller.prepareFilesForExport(files));
    // The second attempt had two.pes left to do and the third had nothing, so the third did not
    // start the progress at all.
    QCOMPARE(listener.starts, (QList<int>{2, 1}));
}

void TestProjectController::metaDataUpdaterCallbacks()
{
    ControllerHome home;
    home.controller.loadOrCreateProject();
    QCOMPARE(home.services.updatersCreated, 1);
    // The callbacks are the ones the controller handed over when the updater was created; the test
    // calls them in place of the updater.
    QVERIFY(!home.services.callbacks.isBusy());
    home.services.fillActive = true;
    // A running fill does not stand in the way of an autosave.
    QVERIFY(home.services.callbacks.autosaveAllowed());
    home.project()->setSmartFolders({"/a"}, "add directory");
    QVERIFY(home.services.callbacks.saveProject());
    Project saved;
    saved.load(home.libraryPath());
    QCOMPARE(saved.smartFolders(), QStringList{"/a"});
    home.services.calls.clear();
    // Called by hand as the end of a sweep, after which the stored previews are trimmed.
    home.services.afterSweepFinished();
    QCOMPARE(home.services.calls, QStringList{"trim 0 250 MiB"});
}

QTEST_GUILESS_MAIN(TestProjectController)
#include "tst_projectcontroller.moc"
