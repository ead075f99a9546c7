#include "interop/lockfilename.h"

#include "tests/support/fileaccessrestriction.h"
#include "tests/support/lockfilestates.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

class TestLockFileName : public QObject
{
    Q_OBJECT

private slots:
    void obstacleIsWhatQtCannotTakeOrClear_data();
    void obstacleIsWhatQtCannotTakeOrClear();
    void lockLetGoOfMeanwhileIsNoObstacle();
};

void TestLockFileName::obstacleIsWhatQtCannotTakeOrClear_data()
{
    QTest::addColumn<QList<LockFileState>>("chain"); // the lock, its ".rmlock", the ".rmlock" of that, ...
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::addColumn<QString>("found"); // empty: no obstacle
    QTest::addColumn<int>("at"); // the obstacle's place in the chain

    using S = LockFileState;
    QTest::newRow("nothing") << QList{S::Nothing} << false << QString() << 0;
    QTest::newRow("abandoned empty lock") << QList{S::EmptyFile} << false << QString() << 0;
    QTest::newRow("stale lock and a removal lock of a killed remover") << QList{S::StaleLock, S::EmptyFile} << false
                                                                  << QString() << 0;
    QTest::newRow("lock that cannot be written") << QList{S::ReadOnlyStaleLock} << false
                                                 << QStringLiteral("a file this user cannot write") << 0;
    QTest::newRow("FIFO as lock") << QList{S::Fifo} << false << QStringLiteral("a FIFO") << 0;
    QTest::newRow("folder as lock") << QList{S::Folder} << false << QStringLiteral("a folder") << 0;
    QTest::newRow("dangling link as lock") << QList{S::DanglingLink} << false << QStringLiteral("a symbolic link") << 0;
    QTest::newRow("lock linked to itself") << QList{S::LinkToItself} << false << QStringLiteral("a symbolic link") << 0;
    QTest::newRow("lock linked to a regular file") << QList{S::LinkToFile} << false << QStringLiteral("a symbolic link")
                                                   << 0;
    QTest::newRow("FIFO as removal lock") << QList{S::StaleLock, S::Fifo} << false << QStringLiteral("a FIFO") << 1;
    QTest::newRow("removal lock linked to a FIFO") << QList{S::EmptyFile, S::LinkToFifo} << false
                                                   << QStringLiteral("a symbolic link") << 1;
    QTest::newRow("removal lock linked to /dev/zero") << QList{S::StaleLock, S::LinkToZeroDevice} << false
                                                      << QStringLiteral("a symbolic link") << 1;
    QTest::newRow("folder as removal lock") << QList{S::StaleLock, S::Folder} << false << QStringLiteral("a folder") << 1;
    QTest::newRow("socket as removal lock") << QList{S::StaleLock, S::Socket} << false << QStringLiteral("a socket") << 1;
    QTest::newRow("dangling link as removal lock") << QList{S::Nothing, S::DanglingLink} << false
                                                   << QStringLiteral("a symbolic link") << 1;
    QTest::newRow("removal lock that cannot be written") << QList{S::StaleLock, S::ReadOnlyStaleLock} << false
                                                         << QStringLiteral("a file this user cannot write") << 1;
    // Qt clears a stale removal lock through the one beside it, and so on.
    QTest::newRow("stale removal lock with a FIFO as its removal lock") << QList{S::StaleLock, S::StaleLock, S::Fifo}
                                                                        << false << QStringLiteral("a FIFO") << 2;
    QTest::newRow("three stale removal locks and a link to /dev/zero")
        << QList{S::StaleLock, S::StaleLock, S::StaleLock, S::LinkToZeroDevice} << false
        << QStringLiteral("a symbolic link") << 3;
    QTest::newRow("stale removal lock with one that cannot be written")
        << QList{S::StaleLock, S::StaleLock, S::ReadOnlyStaleLock} << false
        << QStringLiteral("a file this user cannot write") << 2;
    // A lock or removal lock that is not stale yet is cleared once it is:
    // Qt then meets what lies beyond.
    QTest::newRow("young removal lock of a killed remover before a FIFO") << QList{S::StaleLock, S::EmptyFile, S::Fifo}
                                                                          << false << QStringLiteral("a FIFO") << 2;
    QTest::newRow("young lock and young removal lock before a FIFO") << QList{S::EmptyFile, S::EmptyFile, S::Fifo}
                                                                     << false << QStringLiteral("a FIFO") << 2;
    QTest::newRow("lock held by a live process before a FIFO") << QList{S::LiveLock, S::Fifo} << false
                                                               << QStringLiteral("a FIFO") << 1;
    // Qt waits for a live holder to let go; it does not clear its lock.
    QTest::newRow("removal lock held by a live process before a FIFO") << QList{S::StaleLock, S::LiveLock, S::Fifo}
                                                                       << false << QString() << 0;
    // Qt can neither make the removal lock nor remove the stale lock there.
    QTest::newRow("stale lock in a folder this user cannot write")
        << QList{S::StaleLock} << true << QStringLiteral("a stale lock in a folder this user cannot write") << 0;
    QTest::newRow("stale removal locks in a folder this user cannot write")
        << QList{S::StaleLock, S::StaleLock} << true << QStringLiteral("a stale lock in a folder this user cannot write")
        << 0;
    // Nobody can remove a lock there but by a clear, which Qt starts once
    // the lock is stale.
    QTest::newRow("empty lock in a folder this user cannot write")
        << QList{S::EmptyFile} << true << QStringLiteral("a lock no running process holds in a folder this user cannot write")
        << 0;
    // Where no lock is, Qt's fails at once.
    QTest::newRow("no lock in a folder this user cannot write") << QList{S::Nothing} << true << QString() << 0;
    // Qt waits for a running owner only until the lock is stale, and then
    // cannot clear it there: a process that merely has the id never lets go.
    QTest::newRow("live lock in a folder this user cannot write")
        << QList{S::LiveLock} << true << QStringLiteral("a lock of a running process in a folder this user cannot write")
        << 0;
}

void TestLockFileName::obstacleIsWhatQtCannotTakeOrClear()
{
    QFETCH(QList<LockFileState>, chain);
    QFETCH(bool, readOnlyFolder);
    QFETCH(QString, found);
    QFETCH(int, at);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray lockPath = QFile::encodeName(folder.filePath(QStringLiteral("settings.conf.lock")));
    QVERIFY(placeLockChain(chain, lockPath));
    const QByteArray folderPath = QFile::encodeName(folder.path());
    if (readOnlyFolder)
        QVERIFY(::chmod(folderPath.constData(), 0555) == 0);
    const auto writableAgain = qScopeGuard([&folderPath] { ::chmod(folderPath.constData(), 0700); });

    std::optional<Interop::LockObstacle> obstacle;
    {
        // Root writes any file and folder; the check must see what the user would.
        const FileAccessRestriction restriction;
        if (!restriction.isActive() && ::geteuid() == 0)
            QSKIP("the capabilities that let root write any file cannot be dropped here");
        obstacle = Interop::findLockObstacle(lockPath.toStdString());
    }

    QVERIFY2(obstacle.has_value() == !found.isEmpty(), obstacle ? obstacle->describe().c_str() : "no obstacle");
    if (obstacle) {
        QCOMPARE(QString::fromStdString(obstacle->found), found);
        QCOMPARE(QByteArray::fromStdString(obstacle->path), lockChainName(lockPath, at));
        QCOMPARE(obstacle->inUnwritableFolder, readOnlyFolder);
        QVERIFY(QString::fromStdString(obstacle->describe()).contains(found));
    }
}

// Locks come and go as processes take and let go of them: one that goes
// between the check's looks at it is no obstacle, or a start that meets
// another process's write would keep its settings apart.
void TestLockFileName::lockLetGoOfMeanwhileIsNoObstacle()
{
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray lockPath = QFile::encodeName(folder.filePath(QStringLiteral("settings.conf.lock")));
    std::atomic<bool> done{false};
    std::thread holders([&] {
        const QByteArray removalPath = lockChainName(lockPath, 1);
        while (!done) {
            for (const QByteArray &name : {lockPath, removalPath}) {
                const int made = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
                if (made >= 0)
                    ::close(made);
                ::unlink(name.constData());
            }
        }
    });
    const auto stopHolders = qScopeGuard([&] {
        done = true;
        holders.join();
    });
    QStringList found;
    for (int check = 0; check < 20000 && found.isEmpty(); ++check) {
        if (const auto obstacle = Interop::findLockObstacle(lockPath.toStdString()))
            found.append(QString::fromStdString(obstacle->describe()));
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestLockFileName)
#include "tst_lockfilename.moc"
