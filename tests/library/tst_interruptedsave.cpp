/*
 * Stages saves that are cut off by SIGKILL and inspects what they leave on disk. The parent builds
 * one library in two versions that differ only in their folder list and keeps the text of both. It
 * then forks children that save the two in turn, kills each after a short wait and compares the
 * file with both texts. Last, a new controller loads the file and saves once more, after which the
 * data folder may hold nothing but the library.
 */
#include "framework/core/filetools.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyserializer.h"
#include "library/datamodelwriter.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "tests/support/settingssandbox.h"

#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Kills = 40;
// More designs make each save take longer, and so make it likelier that a kill lands inside one.
constexpr int DesignCount = 1000;

const QStringList VersionA{QStringLiteral("/designs"), QStringLiteral("/version-a")};
const QStringList VersionB{QStringLiteral("/designs"), QStringLiteral("/version-b")};

// Changes the folder list of the project itself, so the last call decides which version the
// project is left with.
QByteArray serialized(Project &project, const QStringList &folders)
{
    project.smartFoldersProperty()->assignValue(folders);
    PropertySerializer serializer;
    return serializeProjectText(serializer, &project);
}

// In a forked child: saves the library over and over, alternating between
// the two versions, until it is killed.
[[noreturn]] void saveForever(ProjectController &controller)
{
    for (bool a = true;; a = !a) {
        controller.project()->setSmartFolders(a ? VersionA : VersionB, QStringLiteral("add directory"));
        // _exit skips the destructors and exit handlers that the child inherited through fork. The
        // parent then sees a normal exit and fails its WIFSIGNALED check.
        if (!controller.saveIfModified())
            _exit(1);
    }
}

} // namespace

// Kills a process at random moments while it saves the library, again and
// again: the library file must always be one complete version, and the next
// start must find it and leave nothing else beside it.
class TestInterruptedSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedDuringSave();
};

void TestInterruptedSave::killedDuringSave()
{
    SettingsSandbox settings;
    QTemporaryDir data;
    GlobalSettings().setApplicationDataPath(data.path());
    const QString libraryPath = data.filePath(QStringLiteral("hemloom-zidididaz.hlml"));

    QByteArray versionA;
    QByteArray versionB;
    {
        ProjectController controller;
        const QSharedPointer<Project> project = controller.loadOrCreateProject();
        QList<QSharedPointer<IFile>> files;
        for (int i = 0; i < DesignCount; ++i) {
            auto file = QSharedPointer<File>::create(project.data());
            file->setPath(QStringLiteral("/designs/folder %1/design %2.pes").arg(i / 100).arg(i));
            file->setNotes(QStringLiteral("notes of design %1").arg(i));
            files.append(file);
        }
        project->setFiles(files);
        // B comes first so that the project ends up holding A, the version that the save below
        // must write.
        versionB = serialized(*project, VersionB);
        versionA = serialized(*project, VersionA);
        // Takes the undo stack out of its clean state, so that saveIfModified has something to
        // write.
        project->undoStack()->resetClean();
        QVERIFY(controller.saveIfModified());
        QCOMPARE(FileTools::readFile(libraryPath), versionA);

        // The fixed seed repeats the same waits on each run, though where in a save a kill lands
        // still depends on the machine.
        QRandomGenerator random(21);
        for (int kill = 0; kill < Kills; ++kill) {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0)
                saveForever(controller);
            QThread::usleep(random.bounded(2000, 20000));
            QCOMPARE(::kill(child, SIGKILL), 0);
            int status = 0;
            // Once waitpid returns the child is gone, so the file can no longer change while it is
            // read.
            QCOMPARE(waitpid(child, &status, 0), child);
            QVERIFY2(WIFSIGNALED(status), "the saving process ended before it was killed");

            const QByteArray onDisk = FileTools::readFile(libraryPath);
            QVERIFY2(onDisk == versionA || onDisk == versionB,
                     qPrintable(QStringLiteral("kill %1 left %2 bytes that are neither version").arg(kill).arg(onDisk.size())));
        }
    }

    ProjectController controller;
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    QCOMPARE(project->files().size(), DesignCount);
    project->setSmartFolders({QStringLiteral("/after")}, QStringLiteral("add directory"));
    QVERIFY(controller.saveIfModified());
    // Hidden files are listed as well, so that a leftover whose name starts with a dot would also
    // show.
    QCOMPARE(QDir(data.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"hemloom-zidididaz.hlml"});
}

QTEST_GUILESS_MAIN(TestInterruptedSave)
#include "tst_interruptedsave.moc"
