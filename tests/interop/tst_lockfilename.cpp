#include "interop/lockfilename.h"

#include "tests/support/fileaccessrestriction.h"
#include "tests/support/placed.h"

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

private:
};

void TestLockFileName::obstacleIsWhatQtCannotTakeOrClear_data()
{
    QTest::addColumn<Placed>("lock");
    QTest::addColumn<Placed>("removalLock");
    QTest::addColumn<QString>("found"); // empty: no obstacle
    QTest::addColumn<bool>("atRemovalLock"); // the obstacle is the ".rmlock"

    QTest::newRow("nothing") << Placed::Nothing << Placed::Nothing << QString() << false;
    QTest::newRow("abandoned empty lock") << Placed::EmptyFile << Placed::Nothing << QString() << false;
    QTest::newRow("lock with its owner and a removal under way") << Placed::OwnedLock << Placed::EmptyFile
                                                                  << QString() << false;
    QTest::newRow("lock that cannot be written") << Placed::ReadOnlyFile << Placed::Nothing
                                                 << QStringLiteral("a file this user cannot write") << false;
    QTest::newRow("FIFO as lock") << Placed::Fifo << Placed::Nothing << QStringLiteral("a FIFO") << false;
    QTest::newRow("folder as lock") << Placed::Folder << Placed::Nothing << QStringLiteral("a folder") << false;
    QTest::newRow("dangling link as lock") << Placed::DanglingLink << Placed::Nothing
                                           << QStringLiteral("a symbolic link") << false;
    QTest::newRow("lock linked to itself") << Placed::LinkToItself << Placed::Nothing
                                           << QStringLiteral("a symbolic link") << false;
    QTest::newRow("lock linked to a regular file") << Placed::LinkToFile << Placed::Nothing
                                                   << QStringLiteral("a symbolic link") << false;
    QTest::newRow("FIFO as removal lock") << Placed::OwnedLock << Placed::Fifo << QStringLiteral("a FIFO") << true;
    QTest::newRow("removal lock linked to a FIFO") << Placed::EmptyFile << Placed::LinkToFifo
                                                   << QStringLiteral("a symbolic link") << true;
    QTest::newRow("removal lock linked to /dev/zero") << Placed::OwnedLock << Placed::LinkToZeroDevice
                                                      << QStringLiteral("a symbolic link") << true;
    QTest::newRow("folder as removal lock") << Placed::OwnedLock << Placed::Folder << QStringLiteral("a folder")
                                            << true;
    QTest::newRow("socket as removal lock") << Placed::OwnedLock << Placed::Socket << QStringLiteral("a socket")
                                            << true;
    QTest::newRow("dangling link as removal lock") << Placed::Nothing << Placed::DanglingLink
                                                   << QStringLiteral("a symbolic link") << true;
    QTest::newRow("removal lock that cannot be written") << Placed::OwnedLock << Placed::ReadOnlyFile
                                                         << QStringLiteral("a file this user cannot write") << true;
}

void TestLockFileName::obstacleIsWhatQtCannotTakeOrClear()
{
    QFETCH(Placed, lock);
    QFETCH(Placed, removalLock);
    QFETCH(QString, found);
    QFETCH(bool, atRemovalLock);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray lockPath = QFile::encodeName(folder.filePath(QStringLiteral("settings.conf.lock")));
    const QByteArray removalPath = lockPath + ".rmlock";
    QVERIFY(place(lock, lockPath));
    QVERIFY(place(removalLock, removalPath));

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
