/*
 * Runs GSettingsBase against a settings file on disk and checks what it reads, lists, removes and
 * keeps. Each test works in its own sandbox, made before it and dropped after it, and the checks
 * on whole key lists count on that empty start. Several tests write through one object and check
 * through a second or through the raw bytes, so that the result can't come from the first object
 * alone. The INI path and the setter for modification times are static: they apply beyond the
 * object at hand, which is why some tests set them back.
 */
#include "framework/core/gsettingsbase.h"
#include "interop/organization.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/unnoticedreplacement.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <memory>

class TestGSettingsBase : public QObject
{
    Q_OBJECT

private:
    // Lives for one test function or one data row, since Qt Test calls init() and cleanup() around
    // each row as well.
    std::unique_ptr<SettingsSandbox> m_sandbox;

    // An unreadable file and an empty one both give an empty array, so a caller has to check for
    // content before it compares two results.
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void valueFallsBackToDefaultOnlyWhenMissing_data();
    void valueFallsBackToDefaultOnlyWhenMissing();
    void allKeysAreSortedCaseSensitively();
    void removeAllExceptKeepsListedKeysOfOpenGroup_data();
    void removeAllExceptKeepsListedKeysOfOpenGroup();
    void groupsNestAndCloseInOrder();
    void endGroupWithoutOpenGroupChangesNothing();
    void removingGroupNameRemovesWholeGroup();
    void valuesOutliveTheObject();
    void iniFileLeavesNativeStoreUntouched();
    void existingObjectKeepsItsStore();
    void writeKeepsWhatAnotherProcessWroteUnnoticed_data();
    void writeKeepsWhatAnotherProcessWroteUnnoticed();
};

void TestGSettingsBase::initTestCase()
{
    // QSettings without arguments derives its file from these two names, so they have to be set
    // before the first settings object is built. The plain QSettings in
    // iniFileLeavesNativeStoreUntouched() relies on them too.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestGSettingsBase::init()
{
    m_sandbox = std::make_unique<SettingsSandbox>();
}

void TestGSettingsBase::cleanup()
{
    // The test function has returned by now, so its local settings objects are gone before the
    // sandbox is.
    m_sandbox.reset();
}

void TestGSettingsBase::valueFallsBackToDefaultOnlyWhenMissing_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("expected");
    // An invalid QVariant in the first column means that nothing is stored: the test skips
    // setValue() for it.
    QTest::newRow("missing key gives the default") << QVariant() << QVariant(42) << QVariant(42);
    QTest::newRow("present key of another type gives the stored value")
        << QVariant(QStringLiteral("text")) << QVariant(7) << QVariant(QStringLiteral("text"));
    // Presence decides, not the value: a fallback taken whenever the stored value is false would
    // give true here.
    QTest::newRow("present false beats a true default") << QVariant(false) << QVariant(true) << QVariant(false);
}

void TestGSettingsBase::valueFallsBackToDefaultOnlyWhenMissing()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, expected);
    GSettingsBase settings;
    if (stored.isValid())
        settings.setValue(QStringLiteral("key"), stored);
    const QVariant read = settings.value(QStringLiteral("key"), defaultValue);
    // The INI store gives texts back for every scalar; compare as text.
    QCOMPARE(read.toString(), expected.toString());
}

void TestGSettingsBase::allKeysAreSortedCaseSensitively()
{
    GSettingsBase settings;
    for (const char *key : {"b", "group/x", "B", "a", "A", "Zebra"})
        settings.setValue(QString::fromLatin1(key), 1);
    // Plain character order puts upper case first: 'Z' (0x5A) comes before 'a' (0x61), so "Zebra"
    // precedes "a". The order in which the keys were set plays no part.
    QCOMPARE(settings.allKeys(), (QStringList{"A", "B", "Zebra", "a", "b", "group/x"}));
}

void TestGSettingsBase::removeAllExceptKeepsListedKeysOfOpenGroup_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("keep");
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("top level keeps firstStart")
        << QString() << QStringList{"firstStart"} << QStringList{"firstStart"};
    QTest::newRow("empty keep list clears the store") << QString() << QStringList() << QStringList();
    // "firststart" doesn't match the stored "firstStart", so nothing is spared and the store ends
    // up empty.
    QTest::newRow("keep compares case-sensitively")
        << QString() << QStringList{"firststart"} << QStringList();
    // Names to keep are relative to the open group. With "inner" open, "firstStart" spares
    // inner/firstStart, while inner/other and inner/deeper/x go; the top-level firstStart and
    // outer lie outside the group and stay.
    QTest::newRow("inside a group only that group is cleared")
        << QStringLiteral("inner") << QStringList{"firstStart"}
        << QStringList{"firstStart", "inner/firstStart", "outer"};
}

void TestGSettingsBase::removeAllExceptKeepsListedKeysOfOpenGroup()
{
    QFETCH(QString, group);
    QFETCH(QStringList, keep);
    QFETCH(QStringList, remaining);
    {
        // The object ends with this block, with its group still open in the last row; the check
        // below then reads through a new one.
        GSettingsBase settings;
        for (const char *key : {"firstStart", "outer", "inner/firstStart", "inner/other", "inner/deeper/x"})
            settings.setValue(QString::fromLatin1(key), true);
        if (!group.isEmpty())
            settings.beginGroup(group);
        settings.removeAllExcept(keep);
    }
    // A new object has no group open, so the keys come back with their full paths.
    QCOMPARE(GSettingsBase().allKeys(), remaining);
}

void TestGSettingsBase::groupsNestAndCloseInOrder()
{
    GSettingsBase settings;
    settings.beginGroup(QStringLiteral("a"));
    settings.beginGroup(QStringLiteral("b"));
    settings.setValue(QStringLiteral("k"), 1);
    settings.endGroup();
    // Group "a" is still open, and keys are listed relative to it: a/b/k appears as b/k.
    QCOMPARE(settings.allKeys(), QStringList{"b/k"});
    settings.endGroup();
    QCOMPARE(settings.allKeys(), QStringList{"a/b/k"});
}

void TestGSettingsBase::endGroupWithoutOpenGroupChangesNothing()
{
    GSettingsBase settings;
    settings.beginGroup(QStringLiteral("g"));
    settings.endGroup();
    // This call has no group left to close. Had it upset the group state, "top" or "g/inside"
    // would be stored under another path and show up so in the list below.
    settings.endGroup();
    settings.setValue(QStringLiteral("top"), 1);
    settings.beginGroup(QStringLiteral("g"));
    settings.setValue(QStringLiteral("inside"), 2);
    settings.endGroup();
    QCOMPARE(settings.allKeys(), (QStringList{"g/inside", "top"}));
}

void TestGSettingsBase::removingGroupNameRemovesWholeGroup()
{
    GSettingsBase settings;
    settings.setValue(QStringLiteral("updater/skippedversions"), QStringList{"1.0"});
    settings.setValue(QStringLiteral("updater/other"), 1);
    // Shares its first letters with the group but isn't part of it: removal has to match the whole
    // name "updater" or what follows "updater/", not just a prefix.
    settings.setValue(QStringLiteral("updaterNot"), 1);
    settings.remove(QStringLiteral("updater"));
    QCOMPARE(settings.allKeys(), QStringList{"updaterNot"});
}

void TestGSettingsBase::valuesOutliveTheObject()
{
    {
        GSettingsBase settings;
        settings.setValue(QStringLiteral("kept"), QStringLiteral("yes"));
    }
    // No sync() was called, so the file exists only because the object wrote its values when it
    // was destroyed.
    QVERIFY(QFile::exists(m_sandbox->nativeStorePath()));
    QCOMPARE(GSettingsBase().value(QStringLiteral("kept")).toString(), QStringLiteral("yes"));
}

void TestGSettingsBase::iniFileLeavesNativeStoreUntouched()
{
    {
        // Destroyed at the end of the block, which flushes the marker to disk before the bytes are
        // taken.
        QSettings native;
        native.setValue(QStringLiteral("marker"), QStringLiteral("native"));
    }
    const QByteArray nativeBefore = bytesOf(m_sandbox->nativeStorePath());
    // Without this check, two failed reads would compare equal further down and the test would
    // prove nothing.
    QVERIFY(!nativeBefore.isEmpty());

    QTemporaryDir iniDir;
    const QString iniPath = iniDir.filePath(QStringLiteral("test-settings.ini"));
    GSettingsBase::setIniFile(iniPath);
    {
        GSettingsBase settings;
        QVERIFY(!settings.contains(QStringLiteral("marker")));
        QCOMPARE(settings.value(QStringLiteral("marker"), QStringLiteral("absent")).toString(), QStringLiteral("absent"));
        settings.setValue(QStringLiteral("written"), QStringLiteral("to ini"));
        // Clears everything but one key, so it would take the marker along if it reached the
        // native store.
        settings.removeAllExcept({QStringLiteral("written")});
    }
    QCOMPARE(bytesOf(m_sandbox->nativeStorePath()), nativeBefore);
    // A plain QSettings reads the INI file back, independent of the class under test.
    QSettings ini(iniPath, QSettings::IniFormat);
    QCOMPARE(ini.allKeys(), QStringList{"written"});
    QCOMPARE(ini.value(QStringLiteral("written")).toString(), QStringLiteral("to ini"));
}

void TestGSettingsBase::existingObjectKeepsItsStore()
{
    QTemporaryDir iniDir;
    GSettingsBase before;
    // Only objects built from here on use the INI file; `before` already has its store.
    GSettingsBase::setIniFile(iniDir.filePath(QStringLiteral("later.ini")));
    before.setValue(QStringLiteral("early"), 1);
    before.sync();
    QVERIFY(!GSettingsBase().contains(QStringLiteral("early")));
    // A null path leads new objects back to the native store, where `before` wrote its key in the
    // meantime.
    GSettingsBase::setIniFile(QString());
    QVERIFY(GSettingsBase().contains(QStringLiteral("early")));
}

void TestGSettingsBase::writeKeepsWhatAnotherProcessWroteUnnoticed_data()
{
    QTest::addColumn<bool>("explicitSync");
    QTest::addColumn<int>("timeStep"); // ms that the file's filesystem keeps its times in; 0: this one's
    QTest::addColumn<bool>("throughLink"); // the settings file a symbolic link to the file, as dotfile managers make it
    QTest::newRow("written by sync") << true << 0 << false;
    QTest::newRow("written as the object goes") << false << 0 << false;
    QTest::newRow("on a filesystem of whole seconds") << true << 1000 << false;
    QTest::newRow("on FAT, which keeps even seconds") << true << 2000 << false;
    QTest::newRow("through a symbolic link") << true << 0 << true;
}

// Qt takes its parsed copy of the file for the file's content while the
// file keeps the size and time it noted; a write merged into a copy that
// another process's write overtook would undo that write.
void TestGSettingsBase::writeKeepsWhatAnotherProcessWroteUnnoticed()
{
    QFETCH(bool, explicitSync);
    QFETCH(int, timeStep);
    QFETCH(bool, throughLink);
    const QString path = m_sandbox->nativeStorePath();
    const QTemporaryDir dotfiles;
    if (throughLink) {
        // The link is made before its target exists, and its folder has to be there first; the
        // first sync below writes through it.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::link(dotfiles.filePath(QStringLiteral("hemloom.conf")), path));
    }
    // Times are set as that filesystem keeps them: rounded down to its step.
    if (timeStep > 0) {
        GSettingsBase::setModificationTimeSetter([timeStep](int fd, qint64 milliseconds) {
            // With a step of 2000, 1234567 ms becomes 617 * 2000 = 1234000 ms, that is 1234 s and
            // 0 ns. UTIME_OMIT leaves the access time alone.
            const qint64 kept = milliseconds / timeStep * timeStep;
            const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(kept / 1000), long(kept % 1000) * 1000000}};
            return ::futimens(fd, times) == 0;
        });
    }
    // The setter is static, and a failed QVERIFY returns early; the guard clears it on every way
    // out.
    const auto systemTimes = qScopeGuard([] { GSettingsBase::setModificationTimeSetter({}); });
    {
        GSettingsBase settings;
        settings.setValue(QStringLiteral("theirs"), QStringLiteral("before"));
        settings.setValue(QStringLiteral("mine"), 1);
        settings.sync();
    }
    // The time of that write as any of those filesystems keeps it: even
    // seconds. It lies ahead of the clock, so that the clock carries no move
    // past it by chance; this process's copy notes it on its next look.
    struct timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // At second 100 or 101 this gives (50 + 2) * 2 = 104, so the time lies more than two seconds
    // ahead.
    const struct timespec written[2] = {{0, UTIME_OMIT}, {(now.tv_sec / 2 + 2) * 2, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), written, 0) == 0);
    // Makes this process note the new time. Otherwise the noted time would differ from the file's,
    // the next write would reread the file, and the case under test wouldn't arise.
    QVERIFY(GSettingsBase().contains(QStringLiteral("theirs")));

    QByteArray theirs = bytesOf(path);
    QVERIFY(theirs.contains("theirs=before"));
    // "before" and "beyond" are equally long, so the file keeps its size and its size can't give
    // the change away.
    QVERIFY(replaceUnnoticed(path, theirs.replace("theirs=before", "theirs=beyond")));
    {
        GSettingsBase settings;
        settings.setValue(QStringLiteral("mine"), 2);
        if (explicitSync)
            settings.sync();
    }
    // Read as bytes, because a settings object could answer from the copy held in this process.
    const QByteArray kept = bytesOf(path);
    QVERIFY2(kept.contains("theirs=beyond"), kept.constData());
    QVERIFY2(kept.contains("mine=2"), kept.constData());
    // A write that renames a new file over the path would turn the link into a regular file.
    QCOMPARE(QFileInfo(path).isSymLink(), throughLink);
}

QTEST_GUILESS_MAIN(TestGSettingsBase)
#include "tst_gsettingsbase.moc"
