/*
 * Checks that crashLogDirectory returns a folder inside a per-user one below TMPDIR, and an empty
 * string plus a log message when the per-user folder belongs to someone else. initTestCase points
 * TMPDIR at a temporary tree that both tests share.
 */
#include "framework/app/crashlogdirectory.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/temporarytree.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestCrashLogDirectory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void folderOfTheUserOnly();
    void foreignUserFolderGivesNoFolder();

private:
    TemporaryTree m_temp;
    QString m_userTemp;
};

void TestCrashLogDirectory::initTestCase()
{
    // The capital Z comes back in lower case in the expected folder name.
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    qputenv("TMPDIR", QFile::encodeName(m_temp.root()));
    m_userTemp = m_temp.path(QStringLiteral("hemloom-%1").arg(geteuid()));
}

void TestCrashLogDirectory::cleanupTestCase()
{
    qunsetenv("TMPDIR");
}

void TestCrashLogDirectory::folderOfTheUserOnly()
{
    QCOMPARE(crashLogDirectory(), m_userTemp + QStringLiteral("/hemloomzidididaz-crashlogs"));
    struct stat status{};
    // lstat does not follow symbolic links, so the mode and owner are those of the entry itself.
    QCOMPARE(::lstat(QFile::encodeName(m_userTemp).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0700));
    QCOMPARE(status.st_uid, geteuid());
}

void TestCrashLogDirectory::foreignUserFolderGivesNoFolder()
{
    if (geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    // Another user who made the folder first could read the dumps or plant some.
    QVERIFY(QDir().mkpath(m_userTemp));
    // For root the new owner is 0 + 4242, which differs from the caller.
    QCOMPARE(::chown(QFile::encodeName(m_userTemp).constData(), geteuid() + 4242, getegid()), 0);
    RecordingLogSink log;
    QCOMPARE(crashLogDirectory(), QString());
    QVERIFY(log.contains(QStringLiteral("no private temporary folder for crash dumps")));
    QCOMPARE(::chown(QFile::encodeName(m_userTemp).constData(), geteuid(), getegid()), 0);
}

QTEST_GUILESS_MAIN(TestCrashLogDirectory)
#include "tst_crashlogdirectory.moc"
