#include "previews/quarantinelist.h"

#include "framework/core/gsettingsbase.h"
#include "tests/previews/renderchildprocess.h"
#include "tests/support/fileaccessrestriction.h"
#include "tests/support/lockfilestates.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/unnoticedreplacement.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace {

const QString QuarantineKey = QStringLiteral("diagnostics/quarantine");

QByteArray digestOf(const QByteArray &designBytes)
{
    return QCryptographicHash::hash(designBytes, QCryptographicHash::Md5);
}

QuarantineList::Entry entryOf(const QByteArray &digest, const QString &path)
{
    QuarantineList::Entry entry;
    entry.hash = QString::fromLatin1(digest.toHex());
    entry.path = path;
    entry.size = 1234;
    entry.mtime = 1700000000;
    return entry;
}

// Counts the writes that reach the store.
class CountingList : public QuarantineList
{
public:
    int writes = 0;

protected:
    void writeStoredList(const QVariantList &list) override
    {
        ++writes;
        QuarantineList::writeStoredList(list);
    }
};

// Waits for another thread's flag without a limit of Qt Test's: the thread
// under test may wait for a lock that only this one releases.
bool becomesTrue(const std::atomic<bool> &flag, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!flag && clock.elapsed() < milliseconds)
        QThread::msleep(20);
    return flag;
}

} // namespace

class TestQuarantineList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addStoresTheHashInLowerCase();
    void addReplacesAnEntryInPlace();
    void updatePathWritesOnlyAChange_data();
    void updatePathWritesOnlyAChange();
    void storedValuesLoad_data();
    void storedValuesLoad();
    void refusedWriteIsReportedButRemembered();
    void entriesOfAnotherProcessAppearOnReload();
    void concurrentProcessesLoseNoEntry();
    void addBuildsOnTheFileNotOnAStaleCopy();
    void addWaitsWhileAnotherProcessHoldsTheLock();
    void emptyLockOfAKilledWriterHoldsUpNoAdd_data();
    void emptyLockOfAKilledWriterHoldsUpNoAdd();
    void lockQtCannotTakeHoldsUpNoAdd_data();
    void lockQtCannotTakeHoldsUpNoAdd();
    void addWaitsForAHolderThatDoesNotGoOnOnlySoLong();
    void warningNamesWhatHeldTheWriteUp_data();
    void warningNamesWhatHeldTheWriteUp();
    void unchangedPathWaitsForNoLock_data();
    void unchangedPathWaitsForNoLock();
    void askingTheListWaitsForNoOtherProcessLock();

private:
    QVariantList stored() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_ini;
};

void TestQuarantineList::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_ini = m_dir->filePath(QStringLiteral("settings.ini"));
    GSettingsBase::setIniFile(m_ini);
}

void TestQuarantineList::cleanup()
{
    QuarantineList::setStoreLockWait(QuarantineList::defaultStoreLockWait());
    GSettingsBase::setIniFile(QString());
    m_dir.reset();
}

QVariantList TestQuarantineList::stored() const
{
    return QSettings(m_ini, QSettings::IniFormat).value(QuarantineKey).toList();
}

void TestQuarantineList::addStoresTheHashInLowerCase()
{
    const QByteArray digest = digestOf("design bytes");
    QuarantineList list;
    QVERIFY(!list.containsHash(digest));
    QuarantineList::Entry entry = entryOf(digest, QStringLiteral("/designs/rose.pes"));
    entry.hash = entry.hash.toUpper();
    QVERIFY(list.add(entry));

    QVERIFY(list.containsHash(digest));
    QCOMPARE(stored().size(), 1);
    const QVariantMap map = stored().first().toMap();
    QCOMPARE(map.value(QStringLiteral("hash")).toString(), QString::fromLatin1(digest.toHex()));
    QCOMPARE(map.value(QStringLiteral("path")).toString(), QStringLiteral("/designs/rose.pes"));
    QCOMPARE(map.value(QStringLiteral("size")).toLongLong(), 1234);
    QCOMPARE(map.value(QStringLiteral("mtime")).toLongLong(), 1700000000);

    // A restart finds it.
    QVERIFY(QuarantineList().containsHash(digest));
}

void TestQuarantineList::addReplacesAnEntryInPlace()
{
    QuarantineList list;
    QVERIFY(list.add(entryOf(digestOf("first"), QStringLiteral("/a/first.pes"))));
    QVERIFY(list.add(entryOf(digestOf("second"), QStringLiteral("/a/second.pes"))));
    QuarantineList::Entry moved = entryOf(digestOf("first"), QStringLiteral("/b/first.pes"));
    moved.size = 99;
    moved.mtime = 42;
    QVERIFY(list.add(moved));

    const QList<QuarantineList::Entry> entries = list.entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).path, QStringLiteral("/b/first.pes"));
    QCOMPARE(entries.at(0).size, 99);
    QCOMPARE(entries.at(0).mtime, 42);
    QCOMPARE(entries.at(1).path, QStringLiteral("/a/second.pes"));
    QCOMPARE(stored().size(), 2);
}

void TestQuarantineList::updatePathWritesOnlyAChange_data()
{
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QString>("storedPath");
    QTest::newRow("moved design") << digestOf("design") << "/new/rose.pes" << 1 << "/new/rose.pes";
    QTest::newRow("same path") << digestOf("design") << "/old/rose.pes" << 0 << "/old/rose.pes";
    QTest::newRow("digest not quarantined") << digestOf("other") << "/new/rose.pes" << 0 << "/old/rose.pes";
}

void TestQuarantineList::updatePathWritesOnlyAChange()
{
    QFETCH(QByteArray, digest);
    QFETCH(QString, path);
    QFETCH(int, writes);
    QFETCH(QString, storedPath);
    QVERIFY(QuarantineList().add(entryOf(digestOf("design"), QStringLiteral("/old/rose.pes"))));

    CountingList list;
    list.updatePath(digest, path);
    QCOMPARE(list.writes, writes);
    QCOMPARE(stored().first().toMap().value(QStringLiteral("path")).toString(), storedPath);
}

void TestQuarantineList::storedValuesLoad_data()
{
    const QString upper = QString::fromLatin1(digestOf("design").toHex()).toUpper();
    QVariantMap upperEntry{{QStringLiteral("hash"), upper}, {QStringLiteral("path"), QStringLiteral("/d/x.dst")}};
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("found");
    QTest::newRow("absent key") << QVariant() << 0 << false;
    QTest::newRow("not a list") << QVariant(QStringLiteral("garbage")) << 0 << false;
    QTest::newRow("upper-case hash is lowered") << QVariant(QVariantList{upperEntry}) << 1 << true;
    QTest::newRow("element that is not a map")
        << QVariant(QVariantList{QStringLiteral("garbage"), upperEntry}) << 2 << true;
}

void TestQuarantineList::storedValuesLoad()
{
    QFETCH(QVariant, value);
    QFETCH(int, entries);
    QFETCH(bool, found);
    if (value.isValid()) {
        QSettings settings(m_ini, QSettings::IniFormat);
        settings.setValue(QuarantineKey, value);
    }
    QuarantineList list;
    QCOMPARE(list.entries().size(), entries);
    QCOMPARE(list.containsHash(digestOf("design")), found);
    QVERIFY(!list.containsHash(digestOf("other")));
}

void TestQuarantineList::refusedWriteIsReportedButRemembered()
{
    // A regular file where the store's folder should be: nothing can be
    // written below it.
    QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    GSettingsBase::setIniFile(m_dir->filePath(QStringLiteral("blocker/settings.ini")));

    QuarantineList list;
    const QByteArray digest = digestOf("poison");
    QVERIFY(!list.add(entryOf(digest, QStringLiteral("/d/poison.pes"))));
    QVERIFY(list.containsHash(digest));
    QVERIFY(!QuarantineList().containsHash(digest));
}

void TestQuarantineList::entriesOfAnotherProcessAppearOnReload()
{
    QuarantineList list;
    const ChildResult child = runRenderChild(m_ini, {QStringLiteral("quarantine-add"), QStringLiteral("ab"), QStringLiteral("1")});
    QCOMPARE(child.exitCode, 0);
    const QByteArray digest = QByteArray::fromHex("ab000000000000000000000000000000");
    QVERIFY(!list.containsHash(digest));
    list.reload();
    QVERIFY(list.containsHash(digest));

    // A later process sees it from its start.
    const ChildResult next = runRenderChild(m_ini, {QStringLiteral("quarantine-has"), QString::fromLatin1(digest.toHex())});
    QCOMPARE(next.exitCode, 0);
}

void TestQuarantineList::concurrentProcessesLoseNoEntry()
{
    const int perProcess = 25;
    ChildResult first;
    ChildResult second;
    std::thread a([&] {
        first = runRenderChild(m_ini, {QStringLiteral("quarantine-add"), QStringLiteral("aa"), QString::number(perProcess)});
    });
    std::thread b([&] {
        second = runRenderChild(m_ini, {QStringLiteral("quarantine-add"), QStringLiteral("bb"), QString::number(perProcess)});
    });
    a.join();
    b.join();
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(second.exitCode, 0);

    QuarantineList list;
    QVERIFY2(list.entries().size() == 2 * perProcess,
             qPrintable(QStringLiteral("%1 entries; the children said:\n").arg(list.entries().size())
                        + QString::fromLocal8Bit(first.standardError + second.standardError)));
    for (int i = 0; i < perProcess; ++i) {
        const QByteArray suffix = QByteArray::number(i).rightJustified(30, '0');
        QVERIFY(list.containsHash(QByteArray::fromHex("aa" + suffix)));
        QVERIFY(list.containsHash(QByteArray::fromHex("bb" + suffix)));
    }
}

// Qt takes its parsed copy of the store for the file's content while the
// file keeps the size and time it noted, also when another process's write
// overtook the read that made the copy: an add built on that copy would
// drop the other process's entry.
void TestQuarantineList::addBuildsOnTheFileNotOnAStaleCopy()
{
    const QuarantineList::Entry first = entryOf(digestOf("first"), QStringLiteral("/designs/first.pes"));
    const QuarantineList::Entry theirs = entryOf(digestOf("theirs"), QStringLiteral("/designs/theirs.pes"));
    const QuarantineList::Entry last = entryOf(digestOf("last"), QStringLiteral("/designs/last.pes"));
    const QString filler = QStringLiteral("filler");
    GSettingsBase().setValue(filler, QString(2000, QLatin1Char('x')));
    QuarantineList list;
    QVERIFY(list.add(first));

    // The other process's file holds one entry more and a shorter filler,
    // so that it has this file's size.
    const QString otherStore = m_dir->filePath(QStringLiteral("other.ini"));
    QVERIFY(QFile::copy(m_ini, otherStore));
    GSettingsBase::setIniFile(otherStore);
    QVERIFY(QuarantineList().add(theirs));
    const qint64 longer = QFileInfo(otherStore).size() - QFileInfo(m_ini).size();
    QVERIFY(longer > 0 && longer < 2000);
    GSettingsBase().setValue(filler, QString(2000 - longer, QLatin1Char('x')));
    GSettingsBase::setIniFile(m_ini);
    QVERIFY(replaceUnnoticed(m_ini, bytesOfFile(otherStore)));

    QVERIFY(list.add(last));
    // Read from a copy of the file, apart from this process's parsed copy.
    const QString copy = m_dir->filePath(QStringLiteral("copy.ini"));
    QVERIFY(QFile::copy(m_ini, copy));
    QStringList hashes;
    for (const QVariant &element : QSettings(copy, QSettings::IniFormat).value(QuarantineKey).toList())
        hashes.append(element.toMap().value(QStringLiteral("hash")).toString());
    QCOMPARE(hashes, (QStringList{first.hash, theirs.hash, last.hash}));
}

// On a busy disk another process's writes may hold the lock for longer
// than any fixed wait: an add that went ahead meanwhile would lose what
// that process is writing.
void TestQuarantineList::addWaitsWhileAnotherProcessHoldsTheLock()
{
    QLockFile held(m_ini + QStringLiteral(".quarantine.lock"));
    QVERIFY(held.tryLock(0));
    const QVariantList before = stored();

    QuarantineList list;
    bool added = false;
    std::thread adder([&] { added = list.add(entryOf(digestOf("poison"), QStringLiteral("/d/poison.pes"))); });
    // Longer than the ten seconds an add used to wait before writing anyway.
    QElapsedTimer clock;
    clock.start();
    bool writtenWhileHeld = false;
    while (clock.elapsed() < 12000 && !writtenWhileHeld) {
        QThread::msleep(100);
        writtenWhileHeld = stored() != before;
    }
    held.unlock();
    adder.join();
    QVERIFY2(!writtenWhileHeld, "the add wrote while another process held the lock");
    QVERIFY(added);
    QCOMPARE(stored().size(), 1);
}

void TestQuarantineList::emptyLockOfAKilledWriterHoldsUpNoAdd_data()
{
    QTest::addColumn<QString>("lock"); // appended to the store's file name
    QTest::newRow("the store's own lock") << ".lock";
    QTest::newRow("the quarantine list's lock") << ".quarantine.lock";
}

// A process killed right after making the lock leaves it empty. Qt would
// wait until it is 30 s old: the add is done at once instead.
void TestQuarantineList::emptyLockOfAKilledWriterHoldsUpNoAdd()
{
    QFETCH(QString, lock);
    QFile left(m_ini + lock);
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();

    QuarantineList list;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(list.add(entryOf(digestOf("poison"), QStringLiteral("/d/poison.pes"))));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QStringLiteral("the add took %1 ms").arg(clock.elapsed())));
    QCOMPARE(stored().size(), 1);
}

void TestQuarantineList::lockQtCannotTakeHoldsUpNoAdd_data()
{
    QTest::addColumn<LockFileState>("lock");
    QTest::addColumn<LockFileState>("removalLock"); // the ".rmlock" beside it
    QTest::addColumn<QString>("found");
    QTest::newRow("FIFO, which Qt opens to read its owner") << LockFileState::Fifo << LockFileState::Nothing
                                                            << QStringLiteral("is a FIFO");
    QTest::newRow("folder, which Qt waits for to go") << LockFileState::Folder << LockFileState::Nothing
                                                      << QStringLiteral("is a folder");
    QTest::newRow("dangling link, which Qt can neither make nor read")
        << LockFileState::DanglingLink << LockFileState::Nothing << QStringLiteral("is a symbolic link");
    QTest::newRow("link to a FIFO") << LockFileState::LinkToFifo << LockFileState::Nothing
                                    << QStringLiteral("is a symbolic link");
    QTest::newRow("link to /dev/zero, which Qt reads without end")
        << LockFileState::LinkToZeroDevice << LockFileState::Nothing << QStringLiteral("is a symbolic link");
    QTest::newRow("stale lock this user cannot write, which Qt retries to clear")
        << LockFileState::ReadOnlyStaleLock << LockFileState::Nothing
        << QStringLiteral("is a file this user cannot write");
    QTest::newRow("FIFO as removal lock of a stale lock") << LockFileState::StaleLock << LockFileState::Fifo
                                                          << QStringLiteral(".rmlock\" is a FIFO");
    QTest::newRow("removal lock linked to /dev/zero") << LockFileState::StaleLock << LockFileState::LinkToZeroDevice
                                                      << QStringLiteral(".rmlock\" is a symbolic link");
    QTest::newRow("folder as removal lock") << LockFileState::StaleLock << LockFileState::Folder
                                            << QStringLiteral(".rmlock\" is a folder");
    QTest::newRow("socket as removal lock") << LockFileState::StaleLock << LockFileState::Socket
                                            << QStringLiteral(".rmlock\" is a socket");
    QTest::newRow("dangling link as removal lock") << LockFileState::StaleLock << LockFileState::DanglingLink
                                                   << QStringLiteral(".rmlock\" is a symbolic link");
}

// Qt's lock waits for ever on such a lock, and with the add the window (a
// verification froze at its first culprit, a close request was never
// seen). It goes ahead at once instead, as without a lock, says what it
// found and leaves it as it is. In a child, which an alarm ends should the
// add wait.
void TestQuarantineList::lockQtCannotTakeHoldsUpNoAdd()
{
    QFETCH(LockFileState, lock);
    QFETCH(LockFileState, removalLock);
    QFETCH(QString, found);
    const QByteArray lockPath = QFile::encodeName(m_ini + QStringLiteral(".quarantine.lock"));
    QVERIFY(placeLockFileState(lock, lockPath));
    QVERIFY(placeLockFileState(removalLock, lockPath + ".rmlock"));
    struct stat before{};
    QVERIFY(::lstat(lockPath.constData(), &before) == 0);

    const ChildResult child = runInChild([] {
        ::alarm(20);
        // Root writes any file; the add must see what the user would.
        const FileAccessRestriction restriction;
        QuarantineList list;
        const bool added = list.add(entryOf(digestOf("poison"), QStringLiteral("/d/poison.pes")));
        std::fprintf(stderr, "added=%d restricted=%d\n", int(added), int(restriction.isActive()));
    });
    QVERIFY2(child.exitedNormally && child.exitCode == 0, child.standardError.constData());
    QVERIFY2(child.standardError.contains("added=1 restricted=1\n"), child.standardError.constData());
    QVERIFY2(child.standardError.contains(found.toUtf8() + " and is left as it is"), child.standardError.constData());
    QCOMPARE(stored().size(), 1);
    struct stat after{};
    QVERIFY(::lstat(lockPath.constData(), &after) == 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
}

// A holder stopped by a debugger or hung on a disk never lets go: the add
// waited for it without end. It waits as long as Qt takes a lock for stale,
// then goes ahead.
void TestQuarantineList::addWaitsForAHolderThatDoesNotGoOnOnlySoLong()
{
    QuarantineList::setStoreLockWait(1000);
    QLockFile held(m_ini + QStringLiteral(".quarantine.lock"));
    QVERIFY(held.tryLock(0));
    QuarantineList list;
    std::atomic<bool> done{false};
    bool added = false;
    std::thread adder([&] {
        added = list.add(entryOf(digestOf("poison"), QStringLiteral("/d/poison.pes")));
        done = true;
    });
    const bool gaveUp = becomesTrue(done, 60000);
    held.unlock();
    adder.join();
    QVERIFY2(gaveUp, "the add waited as long as the lock was held");
    QVERIFY(added);
    QCOMPARE(stored().size(), 1);
}

void TestQuarantineList::warningNamesWhatHeldTheWriteUp_data()
{
    QTest::addColumn<QByteArray>("lockContents"); // empty: a live holder's own lock
    QTest::addColumn<QString>("named");
    QTest::newRow("live holder") << QByteArray()
                                 << QStringLiteral("names process %1 of \"%2\" on \"%3\", which is running")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(QCoreApplication::applicationName(), QSysInfo::machineHostName());
    QTest::newRow("lock of 64 KiB without an owner") << QByteArray(64 * 1024, 'x')
                                                     << QStringLiteral("holds 65536 bytes and names no process");
}

// The warning used to blame another process's hold also when no process
// held the lock at all.
void TestQuarantineList::warningNamesWhatHeldTheWriteUp()
{
    QFETCH(QByteArray, lockContents);
    QFETCH(QString, named);
    QuarantineList::setStoreLockWait(300);
    const QString lockPath = m_ini + QStringLiteral(".quarantine.lock");
    QLockFile held(lockPath);
    if (lockContents.isEmpty()) {
        QVERIFY(held.tryLock(0));
    } else {
        QFile lock(lockPath);
        QVERIFY(lock.open(QIODevice::WriteOnly) && lock.write(lockContents) == lockContents.size());
    }

    const RecordingLogSink log;
    QuarantineList list;
    QVERIFY(list.add(entryOf(digestOf("poison"), QStringLiteral("/d/poison.pes"))));
    const QStringList warnings = log.messages(QStringLiteral("QuarantineList"));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().contains(QLatin1Char('"') + lockPath + QLatin1String("\" ") + named), qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(QLatin1String("for 300 ms")), qPrintable(warnings.first()));
}

void TestQuarantineList::unchangedPathWaitsForNoLock_data()
{
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("same path") << digestOf("design");
    QTest::newRow("digest not quarantined") << digestOf("other");
}

// A preview worker records the path of each quarantined design it is asked
// for: while another process held the lock, it waited up to 30 s for a
// write that had nothing to change.
void TestQuarantineList::unchangedPathWaitsForNoLock()
{
    QFETCH(QByteArray, digest);
    QVERIFY(QuarantineList().add(entryOf(digestOf("design"), QStringLiteral("/old/rose.pes"))));
    QLockFile held(m_ini + QStringLiteral(".quarantine.lock"));
    QVERIFY(held.tryLock(0));

    CountingList list;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        list.updatePath(digest, QStringLiteral("/old/rose.pes"));
        done = true;
    });
    const bool answered = becomesTrue(done, 5000);
    held.unlock();
    worker.join();
    QVERIFY2(answered, "the update waited for the lock");
    QCOMPARE(list.writes, 0);
}

// While an add waits for another process's lock, the preview workers ask
// the list about every design they render: they got no answer until the
// add was done.
void TestQuarantineList::askingTheListWaitsForNoOtherProcessLock()
{
    QLockFile held(m_ini + QStringLiteral(".quarantine.lock"));
    QVERIFY(held.tryLock(0));
    QuarantineList list;
    const QByteArray poison = digestOf("poison");
    std::thread adder([&] { list.add(entryOf(poison, QStringLiteral("/d/poison.pes"))); });
    // The design being added counts as quarantined at once.
    std::atomic<bool> answered{false};
    std::atomic<bool> quarantined{false};
    std::thread worker([&] {
        QElapsedTimer asking;
        asking.start();
        while (!(quarantined = list.containsHash(poison)) && asking.elapsed() < 10000)
            QThread::msleep(10);
        answered = true;
    });
    const bool answeredWhileHeld = becomesTrue(answered, 15000);
    held.unlock();
    adder.join();
    worker.join();
    QVERIFY2(answeredWhileHeld, "the list answered only once the add had its lock");
    QVERIFY(quarantined);
}

QTEST_GUILESS_MAIN(TestQuarantineList)
#include "tst_quarantinelist.moc"
