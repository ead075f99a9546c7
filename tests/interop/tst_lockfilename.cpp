#include "interop/lockfilename.h"

#include "tests/support/fileaccessrestriction.h"
#include "tests/support/lockfilestates.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestLockFileName : public QObject
{
    Q_OBJECT

private slots:
    void obstacleIsWhatQtCannotTakeOrClear_data();
    void obstacleIsWhatQtCannotTakeOrClear();
};

void TestLockFileName::obstacleIsWhatQtCannotTakeOrClear_data()
{
    QTest::addColumn<LockFileState>("lock");
    QTest::addColumn<LockFileState>("removalLock");
    QTest::addColumn<QString>("found"); // empty: no obstacle
    QTest::addColumn<bool>("atRemovalLock"); // the obstacle is the ".rmlock"

    QTest::newRow("nothing") << LockFileState::Nothing << LockFileState::Nothing << QString() << false;
    QTest::newRow("abandoned empty lock") << LockFileState::EmptyFile << LockFileState::Nothing << QString() << false;
    QTest::newRow("stale lock and a removal lock of a killed remover") << LockFileState::StaleLock << LockFileState::EmptyFile
                                                                  << QString() << false;
    QTest::newRow("lock that cannot be written") << LockFileState::ReadOnlyStaleLock << LockFileState::Nothing
                                                 << QStringLiteral("a file this user cannot write") << false;
    QTest::newRow("FIFO as lock") << LockFileState::Fifo << LockFileState::Nothing << QStringLiteral("a FIFO") << false;
    QTest::newRow("folder as lock") << LockFileState::Folder << LockFileState::Nothing << QStringLiteral("a folder") << false;
    QTest::newRow("dangling link as lock") << LockFileState::DanglingLink << LockFileState::Nothing
                                           << QStringLiteral("a symbolic link") << false;
    QTest::newRow("lock linked to itself") << LockFileState::LinkToItself << LockFileState::Nothing
                                           << QStringLiteral("a symbolic link") << false;
    QTest::newRow("lock linked to a regular file") << LockFileState::LinkToFile << LockFileState::Nothing
                                                   << QStringLiteral("a symbolic link") << false;
    QTest::newRow("FIFO as removal lock") << LockFileState::StaleLock << LockFileState::Fifo << QStringLiteral("a FIFO") << true;
    QTest::newRow("removal lock linked to a FIFO") << LockFileState::EmptyFile << LockFileState::LinkToFifo
                                                   << QStringLiteral("a symbolic link") << true;
    QTest::newRow("removal lock linked to /dev/zero") << LockFileState::StaleLock << LockFileState::LinkToZeroDevice
                                                      << QStringLiteral("a symbolic link") << true;
    QTest::newRow("folder as removal lock") << LockFileState::StaleLock << LockFileState::Folder << QStringLiteral("a folder")
                                            << true;
    QTest::newRow("socket as removal lock") << LockFileState::StaleLock << LockFileState::Socket << QStringLiteral("a socket")
                                            << true;
    QTest::newRow("dangling link as removal lock") << LockFileState::Nothing << LockFileState::DanglingLink
                                                   << QStringLiteral("a symbolic link") << true;
    QTest::newRow("removal lock that cannot be written") << LockFileState::StaleLock << LockFileState::ReadOnlyStaleLock
                                                         << QStringLiteral("a file this user cannot write") << true;
}

void TestLockFileName::obstacleIsWhatQtCannotTakeOrClear()
{
    QFETCH(LockFileState, lock);
    QFETCH(LockFileState, removalLock);
    QFETCH(QString, found);
    QFETCH(bool, atRemovalLock);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray lockPath = QFile::encodeName(folder.filePath(QStringLiteral("settings.conf.lock")));
    const QByteArray removalPath = lockPath + ".rmlock";
    QVERIFY(placeLockFileState(lock, lockPath));
    QVERIFY(placeLockFileState(removalLock, removalPath));

    // Root writes any file; the check must see what the user would.
    const FileAccessRestriction restriction;
    if (!restriction.isActive() && ::geteuid() == 0)
        QSKIP("the capabilities that let root write any file cannot be dropped here");
    const std::optional<Interop::LockObstacle> obstacle = Interop::findLockObstacle(lockPath.toStdString());

    QCOMPARE(obstacle.has_value(), !found.isEmpty());
    if (obstacle) {
        QCOMPARE(QString::fromStdString(obstacle->found), found);
        QCOMPARE(QByteArray::fromStdString(obstacle->path), atRemovalLock ? removalPath : lockPath);
        QVERIFY(QString::fromStdString(obstacle->describe()).contains(found));
    }
}

QTEST_GUILESS_MAIN(TestLockFileName)
#include "tst_lockfilename.moc"
