#include "interop/stalelock.h"

#include "tests/support/lockfilestates.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

class TestStaleLock : public QObject
{
    Q_OBJECT

private slots:
    void judgedAsQtJudgesIt_data();
    void judgedAsQtJudgesIt();
};

void TestStaleLock::judgedAsQtJudgesIt_data()
{
    // In the lines: $ended is a process id no process has, $self this
    // process's, $program its program's name, $host, $machine and $boot
    // this machine's names and this boot's.
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("age"); // seconds before now; negative: ahead of the clock
    QTest::addColumn<int>("staleTime"); // ms
    QTest::addColumn<bool>("stale");
    QTest::addColumn<bool>("ownerRuns");

    const QByteArray live = "$self\n$program\n$host\n$machine\n$boot\n";
    QTest::newRow("owner that has ended") << QByteArray("$ended\n$program\n$host\n") << 0 << 30000 << true << false;
    QTest::newRow("owner that runs") << live << 0 << 30000 << false << true;
    QTest::newRow("owner's id run by another program") << QByteArray("$self\nanother\n$host\n") << 0 << 30000 << true
                                                       << false;
    QTest::newRow("owner on another host") << QByteArray("$ended\n$program\nelsewhere\n") << 0 << 30000 << false
                                           << true;
    QTest::newRow("owner on another machine under this host name")
        << QByteArray("$ended\n$program\n$host\n0123456789abcdef0123456789abcdef\n$boot\n") << 0 << 30000 << false
        << true;
    QTest::newRow("owner on this machine under another host name")
        << QByteArray("$ended\n$program\nelsewhere\n$machine\n$boot\n") << 0 << 30000 << true << false;
    QTest::newRow("owner of an earlier boot") << QByteArray("$self\n$program\n$host\n$machine\nearlier\n") << 0 << 30000
                                              << true << false;
    QTest::newRow("owner without a host") << QByteArray("$ended\n$program") << 0 << 30000 << true << false;
    QTest::newRow("owner lines ended by carriage returns") << QByteArray(" $ended \r\n$program\r\nelsewhere\r\n") << 0
                                                           << 30000 << false << true;
    QTest::newRow("owner of this host in lines ended by carriage returns")
        << QByteArray("+$ended\r\n$program\r\n$host\r\n") << 0 << 30000 << true << false;
    QTest::newRow("owner id that is no decimal number") << QByteArray("0x10\n$program\n$host\n") << 0 << 30000 << false
                                                        << false;
    QTest::newRow("owner id past 64 bits") << QByteArray("99999999999999999999\n$program\n$host\n") << 0 << 30000
                                           << false << false;
    QTest::newRow("young empty lock") << QByteArray() << 0 << 30000 << false << false;
    QTest::newRow("empty lock older than the stale time") << QByteArray() << 31 << 30000 << true << false;
    QTest::newRow("running owner older than the stale time") << live << 31 << 30000 << true << true;
    QTest::newRow("running owner, old, without a stale time") << live << 3600 << 0 << false << true;
    QTest::newRow("running owner ahead of the clock") << live << -31 << 30000 << true << true;
}

// The lock check follows Qt's removal locks as far as Qt will clear them,
// and stops at one whose owner lets go of it: a wrong judgement either
// misses a lock that hangs the program or tells of one that Qt never
// reaches.
void TestStaleLock::judgedAsQtJudgesIt()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, age);
    QFETCH(int, staleTime);
    QFETCH(bool, stale);
    QFETCH(bool, ownerRuns);
    const QByteArray ended = staleLockContents().split('\n').value(0);
    lines.replace("$ended", ended)
        .replace("$self", QByteArray::number(QCoreApplication::applicationPid()))
        .replace("$program", QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8())
        .replace("$host", QSysInfo::machineHostName().toUtf8())
        .replace("$machine", QSysInfo::machineUniqueId())
        .replace("$boot", QSysInfo::bootUniqueId());
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("settings.conf.lock"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size());
    file.close();
    struct timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const struct timespec times[2] = {{0, UTIME_OMIT}, {now.tv_sec - age, now.tv_nsec}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);

    const Interop::LockJudgement judged =
        Interop::judgeLock(QFile::encodeName(path).toStdString(), std::chrono::milliseconds(staleTime));
    QCOMPARE(judged.stale, stale);
    QCOMPARE(judged.ownerRuns, ownerRuns);
    // Qt takes a lock over exactly when it takes it for stale.
    QLockFile qtLock(path);
    qtLock.setStaleLockTime(staleTime);
    QCOMPARE(qtLock.tryLock(0), stale);
}

QTEST_GUILESS_MAIN(TestStaleLock)
#include "tst_stalelock.moc"
