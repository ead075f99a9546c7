/*
 * Checks how PreviewFolderTrimmer picks the preview files to remove by comparing digests spelled
 * in file names with the digests of library records. Each test starts with a fresh library fixture
 * and an existing preview folder, plants files there, hands the project's files to removeOrphans
 * and then looks at the returned count and at the disk. The constructor's limit decides whether
 * trimming happens at all; 0 trims at every size tried here.
 */
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "previews/previewfoldersize.h"
#include "previews/previewfoldertrimmer.h"
#include "tests/support/libraryfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestPreviewFolderTrimmer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void limitInWholeMegabytes_data();
    void limitInWholeMegabytes();
    void designsWithoutDigestKeepNothing();
    void namesAreMatchedAsDigests();
    void missingFolder();

private:
    // A preview file of `size` bytes (sparse, so big ones cost no disk).
    void writePreview(const QString &name, qint64 size = 10);
    bool exists(const QString &name) const { return QFile::exists(m_folder + name); }

    std::unique_ptr<LibraryFixture> m_library;
    // File names are appended to this directly, so it has to end with a separator.
    QString m_folder;
};

const QByteArray Used = QByteArray::fromHex("00112233445566778899aabbccddeeff");
const QByteArray Orphan = QByteArray::fromHex("ffeeddccbbaa99887766554433221100");

void TestPreviewFolderTrimmer::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_folder = GlobalSettings().previewFilePath(QByteArray());
    QVERIFY(QDir().mkpath(m_folder));
}

void TestPreviewFolderTrimmer::cleanup()
{
    m_library.reset();
}

void TestPreviewFolderTrimmer::writePreview(const QString &name, qint64 size)
{
    // A failed check in here returns from this helper alone; the calling test runs on, already
    // marked as failed.
    QFile file(m_folder + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

void TestPreviewFolderTrimmer::limitInWholeMegabytes_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<qint64>("usedBytes");
    QTest::addColumn<int>("orphans");
    // The orphan and the rest are 10 bytes each.
    QTest::newRow("just under 251 MiB") << 250 << qint64(263192575 - 20) << 0;
    // 251 * 1048576 is 263192576, and the two 10-byte files make up the 20 taken off. One byte
    // less counts as 250 whole megabytes, which does not exceed the limit of 250, so nothing goes.
    QTest::newRow("251 MiB") << 250 << qint64(263192576 - 20) << 2;
    QTest::newRow("no limit") << 0 << qint64(10) << 2;
}

void TestPreviewFolderTrimmer::limitInWholeMegabytes()
{
    QFETCH(int, limit);
    QFETCH(qint64, usedBytes);
    QFETCH(int, orphans);
    m_library->addRecord("/d/used.pes", 0, 0, Used);
    m_library->addRecord("/d/unread.pes");
    writePreview(Used.toHex() + ".png", usedBytes);
    writePreview(Orphan.toHex() + ".png");
    writePreview("thumb.png");
    // Neither counted nor touched.
    writePreview("notes.txt", 1 << 30);
    QVERIFY(QDir().mkpath(m_folder + "sub.png"));

    PreviewFolderTrimmer trimmer(limit);
    // A result of 2 goes with a single file gone from disk, so it must not be read as the number
    // of files deleted.
    QCOMPARE(trimmer.removeOrphans(m_library->project->files()), orphans);
    QVERIFY(exists(Used.toHex() + ".png"));
    QCOMPARE(exists(Orphan.toHex() + ".png"), orphans == 0);
    // Its name spells no digest, so the file that would be deleted is another.
    QVERIFY(exists("thumb.png"));
    QVERIFY(exists("notes.txt"));
    QVERIFY(QFileInfo(m_folder + "sub.png").isDir());
}

void TestPreviewFolderTrimmer::designsWithoutDigestKeepNothing()
{
    m_library->addRecord("/d/a.pes");
    writePreview(Used.toHex() + ".png");
    writePreview(Orphan.toHex() + ".png");
    PreviewFolderTrimmer trimmer(0);
    // Both names are proper digests, but the only record has none to match them, so both files
    // count as orphans.
    QCOMPARE(trimmer.removeOrphans(m_library->project->files()), 2);
    QCOMPARE(previewFolderSize(m_folder), 0);
}

void TestPreviewFolderTrimmer::namesAreMatchedAsDigests()
{
    m_library->addRecord("/d/used.pes", 0, 0, Used);
    // Hex digits and suffix in capitals still give the key Used, so this file has to survive the
    // trim.
    writePreview(Used.toHex().toUpper() + ".PNG");
    writePreview(Orphan.toHex() + ".png");
    PreviewFolderTrimmer trimmer(0);
    QCOMPARE(trimmer.folderKeys(), (QSet<QByteArray>{Used, Orphan}));
    QCOMPARE(trimmer.removeOrphans(m_library->project->files()), 1);
    QVERIFY(exists(Used.toHex().toUpper() + ".PNG"));
    QVERIFY(!exists(Orphan.toHex() + ".png"));
}

void TestPreviewFolderTrimmer::missingFolder()
{
    // init() has made the folder, so it must be taken away again here.
    QVERIFY(QDir(m_folder).removeRecursively());
    m_library->addRecord("/d/a.pes");
    QCOMPARE(previewFolderSize(m_folder), 0);
    PreviewFolderTrimmer trimmer(250);
    QCOMPARE(trimmer.removeOrphans(m_library->project->files()), 0);
}

QTEST_GUILESS_MAIN(TestPreviewFolderTrimmer)
#include "tst_previewfoldertrimmer.moc"
