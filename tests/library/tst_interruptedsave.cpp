#include "framework/core/filetools.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "tests/support/settingssandbox.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

namespace {

constexpr int Kills = 25;

} // namespace

// Kills a process at random moments while it saves the library, again and
// again: the library file must always be one complete version, and the next
// start must find it.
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
    QTemporaryDir references;
    const QString libraryPath = data.filePath(QStringLiteral("hemloom-zidididaz.hlml"));
    QRandomGenerator random(21);

    QByteArray versionA;
    QByteArray versionB;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess saver;
        saver.start(QStringLiteral(LIBRARY_SAVER_PATH), {data.path(), references.path()});
        QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
        QVERIFY2(saver.waitForReadyRead(20000), "the saver did not get ready");
        QCOMPARE(saver.readLine().trimmed(), QByteArray("ready"));
        if (versionA.isEmpty()) {
            versionA = FileTools::readFile(references.filePath(QStringLiteral("a.hlml")));
            versionB = FileTools::readFile(references.filePath(QStringLiteral("b.hlml")));
            QVERIFY(versionA != versionB);
        }
        QThread::usleep(random.bounded(25000));
        saver.kill();
        QVERIFY(saver.waitForFinished(20000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QByteArray onDisk = FileTools::readFile(libraryPath);
        QVERIFY2(onDisk == versionA || onDisk == versionB,
                 qPrintable(QStringLiteral("kill %1 left %2 bytes that are neither version").arg(kill).arg(onDisk.size())));
    }

    // The next start loads it, and its first save leaves nothing else beside it.
    GlobalSettings().setApplicationDataPath(data.path());
    ProjectController controller;
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    QCOMPARE(project->files().size(), 2000);
    project->setSmartFolders({QStringLiteral("/after")}, QStringLiteral("add directory"));
    QVERIFY(controller.saveIfModified());
    QCOMPARE(QDir(data.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"hemloom-zidididaz.hlml"});
}

QTEST_GUILESS_MAIN(TestInterruptedSave)
#include "tst_interruptedsave.moc"
