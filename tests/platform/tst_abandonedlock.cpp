#include "platform/abandonedlock.h"
#include "tests/support/fifotrap.h"
#include "tests/support/temporarytree.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <optional>

// Qt's lock files as a killed process leaves them, and as live owners hold
// them: only an empty one that nobody has open goes.
class TestAbandonedLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyAnEmptyLockNobodyHasOpenIsRemoved_data();
    void onlyAnEmptyLockNobodyHasOpenIsRemoved();
    void qtTakesTheLockAtOnceOnceItIsRemoved();
    void lockInTheMakingIsLeftToItsMaker();
};

void TestAbandonedLock::onlyAnEmptyLockNobodyHasOpenIsRemoved_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("removed");
    QTest::newRow("empty, its maker killed before its owner line") << "empty" << true;
    // The flock is per open file: a second one of this process is refused
    // as another process's would be.
    QTest::newRow("empty, a live owner holds its flock") << "flocked" << false;
    QTest::newRow("empty, its maker has it open and is about to lock it") << "open" << false;
    QTest::newRow("with an owner line, which Qt checks itself") << "owner line" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("symbolic link to an empty file") << "link" << false;
    QTest::newRow("FIFO, which must not block") << "fifo" << false;
}

void TestAbandonedLock::onlyAnEmptyLockNobodyHasOpenIsRemoved()
{
    QFETCH(QString, left);
    QFETCH(bool, removed);
    TemporaryTree tree;
    const QString lock = tree.path(QStringLiteral("store.conf.lock"));
    const QByteArray name = QFile::encodeName(lock);
    std::optional<FifoTrap> fifo;
    if (left == QLatin1String("owner line"))
        tree.file(QStringLiteral("store.conf.lock"), QByteArray("4242\nhemloomZidididaz\nhost\n"));
    else if (left == QLatin1String("link"))
        tree.file(QStringLiteral("target"), QByteArray()).link(QStringLiteral("store.conf.lock"), QStringLiteral("target"));
    else if (left == QLatin1String("fifo"))
        QVERIFY(fifo.emplace(lock).made());
    else if (left != QLatin1String("missing"))
        tree.file(QStringLiteral("store.conf.lock"), QByteArray());

    int held = -1;
    if (left == QLatin1String("flocked") || left == QLatin1String("open")) {
        held = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(held >= 0);
        if (left == QLatin1String("flocked"))
            QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
    }
    const auto closeHeld = qScopeGuard([held] {
        if (held >= 0)
            ::close(held);
    });

    QCOMPARE(Platform::removeAbandonedLock(lock), removed);
    if (fifo)
        QVERIFY2(!fifo->disarm(), "the FIFO was opened with a blocking open");
    struct stat status{};
    const bool stays = ::lstat(name.constData(), &status) == 0;
    QCOMPARE(stays, left != QLatin1String("missing") && !removed);
}

// What the removal is for: a settings write after the kill takes the lock at
// once instead of waiting until Qt takes the empty file as stale.
void TestAbandonedLock::qtTakesTheLockAtOnceOnceItIsRemoved()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("store.conf.lock"), QByteArray());
    const QString lock = tree.path(QStringLiteral("store.conf.lock"));
    QVERIFY(Platform::removeAbandonedLock(lock));
    QLockFile qtLock(lock);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(qtLock.tryLock(5000));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // Its owner holds it now, and it is no longer empty.
    QVERIFY(!Platform::removeAbandonedLock(lock));
    QVERIFY(QFileInfo::exists(lock));
}

// While its maker's open returns, a new lock is there without the maker's
// descriptor; cores busy with other work can keep it so for a while. Taken
// then, two processes held the quarantine list's lock at once and an entry
// was lost: a lock that young is looked at again once it has settled, and
// by then its maker holds it.
void TestAbandonedLock::lockInTheMakingIsLeftToItsMaker()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("store.conf.lock"), QByteArray());
    const QString lock = tree.path(QStringLiteral("store.conf.lock"));
    const QByteArray name = QFile::encodeName(lock);
    // Made "now" as the look sees it, however long busy cores hold this
    // test up between the making and the look: its time is set a minute on.
    struct timespec ahead[2]{};
    ::clock_gettime(CLOCK_REALTIME, &ahead[1]);
    ahead[1].tv_sec += 60;
    ahead[0] = ahead[1];
    QCOMPARE(::utimensat(AT_FDCWD, name.constData(), ahead, 0), 0);
    int maker = -1;
    bool made = false;
    const auto closeMaker = qScopeGuard([&maker] {
        if (maker >= 0)
            ::close(maker);
    });
    std::chrono::milliseconds waited{0};

    const bool removed = Platform::removeAbandonedLock(lock, [&](std::chrono::milliseconds pause) {
        waited = pause;
        // The maker's open returns: it locks the file and writes its line.
        maker = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        made = maker >= 0 && ::flock(maker, LOCK_EX | LOCK_NB) == 0 && ::write(maker, "4242\n", 5) == 5;
    });
    QVERIFY2(made, "the lock was taken from its maker");
    QVERIFY(!removed);
    QVERIFY(waited > std::chrono::milliseconds(0) && waited <= std::chrono::milliseconds(250));
    QCOMPARE(QFileInfo(lock).size(), 5);
}

QTEST_GUILESS_MAIN(TestAbandonedLock)
#include "tst_abandonedlock.moc"
