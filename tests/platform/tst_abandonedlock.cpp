#include "platform/abandonedlock.h"
#include "tests/support/fifotrap.h"
#include "tests/support/programwait.h"
#include "tests/support/temporarytree.h"

#include <QLockFile>
#include <QProcess>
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
    void lockMadeWhileAYoungOneSettlesIsLeft();
    void onlyTheFileCheckedIsUnlinked();
    void cleanUpTakesNoFlock_data();
    void cleanUpTakesNoFlock();
    void removersTakeTurns();
    void contendersNeverShareTheLock();
};

namespace {

// The look at the lock sees it as made "now", however long busy cores hold
// the test up between the making and the look: its time is set a minute on.
bool makeYoung(const QByteArray &name)
{
    struct timespec ahead[2]{};
    ::clock_gettime(CLOCK_REALTIME, &ahead[1]);
    ahead[1].tv_sec += 60;
    ahead[0] = ahead[1];
    return ::utimensat(AT_FDCWD, name.constData(), ahead, 0) == 0;
}

// Left a while ago, as by a process killed then.
bool makeSettled(const QByteArray &name)
{
    struct timespec before[2]{};
    ::clock_gettime(CLOCK_REALTIME, &before[1]);
    before[1].tv_sec -= 60;
    before[0] = before[1];
    return ::utimensat(AT_FDCWD, name.constData(), before, 0) == 0;
}

bool makeEmpty(const QByteArray &name)
{
    const int made = ::open(name.constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0644);
    return made >= 0 && ::close(made) == 0;
}

Platform::AbandonedLockRemovalSteps steps(std::function<void(std::chrono::milliseconds)> waitUntilSettled,
                                          std::function<void()> beforeUnlink = [] {})
{
    return {std::move(waitUntilSettled), std::move(beforeUnlink)};
}

void noWait(std::chrono::milliseconds) {}

} // namespace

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
// once instead of waiting until Qt takes the empty file as stale. A try
// without a wait shows it with no clock, which busy disks and cores stretch:
// Qt's lock syncs its file to disk.
void TestAbandonedLock::qtTakesTheLockAtOnceOnceItIsRemoved()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("store.conf.lock"), QByteArray());
    const QString lock = tree.path(QStringLiteral("store.conf.lock"));
    QLockFile qtLock(lock);
    QVERIFY2(!qtLock.tryLock(0), "Qt took the empty lock without its removal");
    QVERIFY(Platform::removeAbandonedLock(lock));
    QVERIFY(qtLock.tryLock(0));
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
    QVERIFY(makeYoung(name));
    int maker = -1;
    bool made = false;
    const auto closeMaker = qScopeGuard([&maker] {
        if (maker >= 0)
            ::close(maker);
    });
    std::chrono::milliseconds waited{0};

    const bool removed = Platform::removeAbandonedLock(lock, steps([&](std::chrono::milliseconds pause) {
        waited = pause;
        // The maker's open returns: it locks the file and writes its line.
        maker = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        made = maker >= 0 && ::flock(maker, LOCK_EX | LOCK_NB) == 0 && ::write(maker, "4242\n", 5) == 5;
    }));
    QVERIFY2(made, "the lock was taken from its maker");
    QVERIFY(!removed);
    QVERIFY(waited > std::chrono::milliseconds(0) && waited <= std::chrono::milliseconds(250));
    QCOMPARE(QFileInfo(lock).size(), 5);
}

// A remover that had seen a young lock looked again after the wait at
// whatever empty file stood under the name, without an age: a lock that
// another remover's removal let a new maker make meanwhile, still inside
// its maker's open, went.
void TestAbandonedLock::lockMadeWhileAYoungOneSettlesIsLeft()
{
    TemporaryTree tree;
    const QString lock = tree.path(QStringLiteral("store.conf.lock"));
    const QByteArray name = QFile::encodeName(lock);
    QVERIFY(makeEmpty(name) && makeYoung(name));
    struct stat made{};
    const bool removed = Platform::removeAbandonedLock(lock, steps([&](std::chrono::milliseconds) {
        // The young lock goes after all, and a maker makes the next one.
        if (::unlink(name.constData()) == 0 && makeEmpty(name))
            ::lstat(name.constData(), &made);
    }));
    QVERIFY(made.st_ino != 0);
    QVERIFY(!removed);
    struct stat left{};
    QVERIFY2(::lstat(name.constData(), &left) == 0 && left.st_ino == made.st_ino, "the new lock was removed");
}

// Once the checks have passed, the name may name another file: another
// remover took the abandoned lock and a process made a new one, which it
// holds. The unlink must not take that one.
void TestAbandonedLock::onlyTheFileCheckedIsUnlinked()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("store.conf.lock"), QByteArray());
    const QString lock = tree.path(QStringLiteral("store.conf.lock"));
    QVERIFY(makeSettled(QFile::encodeName(lock)));
    QLockFile holder(lock);
    const bool removed = Platform::removeAbandonedLock(lock, steps(noWait, [&] {
        QFile::remove(lock);
        QVERIFY(holder.tryLock(0));
    }));
    QVERIFY(holder.isLocked());
    QVERIFY(!removed);
    QFile held(lock);
    QVERIFY2(held.open(QIODevice::ReadOnly), "the holder's lock was removed");
    QCOMPARE(held.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
}

void TestAbandonedLock::cleanUpTakesNoFlock_data()
{
    QTest::addColumn<bool>("young");
    QTest::newRow("while a young lock settles") << true;
    QTest::newRow("from the checks to the unlink") << false;
}

// A maker flocks its new lock at once; when the clean-up held a flock on it
// then, Qt's flock failed and its holder went on without one, which the
// next remover's check relies on.
void TestAbandonedLock::cleanUpTakesNoFlock()
{
    QFETCH(bool, young);
    TemporaryTree tree;
    tree.file(QStringLiteral("store.conf.lock"), QByteArray());
    const QString lock = tree.path(QStringLiteral("store.conf.lock"));
    const QByteArray name = QFile::encodeName(lock);
    QVERIFY(young ? makeYoung(name) : makeSettled(name));
    bool tried = false;
    bool flocked = false;
    // The flock is let go again, so that the removal goes on.
    const auto tryFlock = [&] {
        tried = true;
        const int other = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        flocked = other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) == 0;
        if (other >= 0)
            ::close(other);
    };
    Platform::removeAbandonedLock(lock, young ? steps([&](std::chrono::milliseconds) { tryFlock(); })
                                              : steps(noWait, tryFlock));
    QVERIFY(tried);
    QVERIFY2(flocked, "the clean-up held a flock on the lock");
}

// Removers take turns by the removal lock that Qt's own removal of a stale
// lock takes: while another process holds it, the lock is left to it.
void TestAbandonedLock::removersTakeTurns()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("store.conf.lock"), QByteArray());
    const QString lock = tree.path(QStringLiteral("store.conf.lock"));
    {
        QLockFile otherRemover(lock + QStringLiteral(".rmlock"));
        QVERIFY(otherRemover.tryLock(0));
        QVERIFY(!Platform::removeAbandonedLock(lock));
        QVERIFY(QFileInfo::exists(lock));
    }
    QVERIFY(Platform::removeAbandonedLock(lock));
    QVERIFY(!QFileInfo::exists(lock + QStringLiteral(".rmlock")));
}

// Processes that take the lock, leave it empty (as kills would) and clean
// it up, all at once: no two may ever hold it together, and no holder may
// find its lock taken from it. Races like these show in some runs only; the
// counts name what went wrong.
void TestAbandonedLock::contendersNeverShareTheLock()
{
    TemporaryTree tree;
    const QString lock = tree.path(QStringLiteral("store.conf.quarantine.lock"));
    const QString milliseconds = QStringLiteral("3000");
    QList<QStringList> roles;
    for (int i = 0; i < 6; ++i)
        roles.append({QStringLiteral("taker"), lock, milliseconds});
    for (int i = 0; i < 4; ++i)
        roles.append({QStringLiteral("leaver"), lock, milliseconds, QStringLiteral("150")});
    for (int i = 0; i < 4; ++i)
        roles.append({QStringLiteral("cleaner"), lock, milliseconds});
    std::vector<std::unique_ptr<QProcess>> contenders;
    for (const QStringList &arguments : std::as_const(roles)) {
        contenders.push_back(std::make_unique<QProcess>());
        contenders.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        contenders.back()->start(QStringLiteral(HLM_LOCK_CONTENDER_PATH), arguments);
    }
    QMap<QString, int> total;
    for (const auto &contender : contenders) {
        QVERIFY(contender->waitForFinished(ProgramWaitMs));
        QCOMPARE(contender->exitCode(), 0);
        const QString counts = QString::fromLatin1(contender->readAllStandardOutput()).trimmed();
        for (const QString &count : counts.split(QLatin1Char(' '))) {
            const QStringList pair = count.split(QLatin1Char('='));
            QCOMPARE(pair.size(), 2);
            total[pair.first()] += pair.last().toInt();
        }
    }
    QString said;
    for (auto it = total.cbegin(); it != total.cend(); ++it)
        said += QStringLiteral("%1=%2 ").arg(it.key()).arg(it.value());
    qInfo().noquote() << said;
    for (const char *fault : {"overlapping", "replaced", "flockFailed", "ownFileGone", "obstructed"})
        QVERIFY2(total.value(QLatin1String(fault)) == 0, qPrintable(said));
    // The crowd did meet: locks were held and abandoned ones removed.
    QVERIFY2(total.value(QStringLiteral("held")) > 0 && total.value(QStringLiteral("removed")) > 0, qPrintable(said));
}

QTEST_GUILESS_MAIN(TestAbandonedLock)
#include "tst_abandonedlock.moc"
