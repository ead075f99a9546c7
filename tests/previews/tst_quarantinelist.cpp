#include "previews/quarantinelist.h"

#include "framework/core/gsettingsbase.h"
#include "tests/previews/renderchildprocess.h"
#include "tests/support/unnoticedreplacement.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLockFile>
#include <QSettings>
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
    void lockThatIsNoRegularFileHoldsUpNoAdd_data();
    void lockThatIsNoRegularFileHoldsUpNoAdd();
    void addWaitsForAHolderThatDoesNotGoOnOnlySoLong();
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

void TestQuarantineList::lockThatIsNoRegularFileHoldsUpNoAdd_data()
{
    QTest::addColumn<bool>("folder"); // else a FIFO
    QTest::newRow("FIFO, which Qt opens to read its owner") << false;
    QTest::newRow("folder, which Qt waits for to go") << true;
}

// Such a lock never goes: the add waited for ever, and with it the window
// (a verification froze at its first culprit, a close request was never
// seen). It goes ahead at once instead, as without a lock, and says why.
// In a child, which an alarm ends should the add wait.
void TestQuarantineList::lockThatIsNoRegularFileHoldsUpNoAdd()
{
    QFETCH(bool, folder);
    const QByteArray lock = QFile::encodeName(m_ini + QStringLiteral(".quarantine.lock"));
    QVERIFY(folder ? ::mkdir(lock.constData(), 0700) == 0 : ::mkfifo(lock.constData(), 0600) == 0);
    const ChildResult child = runInChild([] {
        ::alarm(20);
        QuarantineList list;
        const bool added = list.add(entryOf(digestOf("poison"), QStringLiteral("/d/poison.pes")));
        std::fprintf(stderr, "added=%d\n", int(added));
    });
    QVERIFY2(child.exitedNormally && child.exitCode == 0, child.standardError.constData());
    QVERIFY2(child.standardError.contains("added=1\n"), child.standardError.constData());
    QVERIFY2(child.standardError.contains("is no regular file"), child.standardError.constData());
    QCOMPARE(stored().size(), 1);
    struct stat status{};
    QVERIFY(::lstat(lock.constData(), &status) == 0 && (folder ? S_ISDIR(status.st_mode) : S_ISFIFO(status.st_mode)));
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
