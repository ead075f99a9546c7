#include "framework/properties/gundostack.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/ithread.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "library/projectmodels.h"
#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"
#include "previews/previewprojectservices.h"
#include "previews/quarantinelist.h"
#include "tests/support/designsamples.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

QByteArray dstDesign()
{
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats(50)) {
        if (sample.suffix == QLatin1String("dst"))
            return sample.bytes;
    }
    qFatal("no DST sample");
}

// What a read of the design told its record.
struct DesignDetails
{
    QString name;
    QSizeF size;
    int stitches = 0;
    QList<QRgb> colours;

    explicit DesignDetails(const IFile &record)
        : name(record.name())
        , size(record.designSize())
        , stitches(record.stitchCount())
    {
        for (const QSharedPointer<IThread> &thread : record.threads())
            colours.append(thread->color().rgb());
    }
    bool operator==(const DesignDetails &) const = default;
};

char *toString(const DesignDetails &details)
{
    return QTest::toString(QStringLiteral("%1, %2 x %3 mm, %4 stitches, %5 colours")
                               .arg(details.name)
                               .arg(details.size.width())
                               .arg(details.size.height())
                               .arg(details.stitches)
                               .arg(details.colours.size()));
}

QSharedPointer<IFile> recordOf(const Project &project, const QString &path)
{
    for (const QSharedPointer<IFile> &file : project.files()) {
        if (file->path() == path)
            return file;
    }
    return {};
}

// Counts the calls back.
class CountingListener : public PreviewCacheListener
{
public:
    void previewAvailable(const QSharedPointer<IFile> &) override { ++calls; }
    int calls = 0;
};

} // namespace

// The library controller on the real preview pipeline.
class TestPreviewProjectServices : public QObject
{
    Q_OBJECT

private slots:
    void addedFolderIsReadSavedAndTrimmed();
    void readBringsARecordUpToDateWithItsChangedDesign();
    void digestFoundByPathIsKeptOnlyWhileTheRecordHasNone();
    void copyMetWhileItsTwinsFolderIsAwayHasTheDesignsDetails_data();
    void copyMetWhileItsTwinsFolderIsAwayHasTheDesignsDetails();
    void recordWithADigestButNoDetailsGetsThemAtTheNextFill_data();
    void recordWithADigestButNoDetailsGetsThemAtTheNextFill();
};

void TestPreviewProjectServices::addedFolderIsReadSavedAndTrimmed()
{
    SettingsSandbox settings;
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path("data"));
    const QByteArray dst = dstDesign();
    tree.file("designs/rose.dst", dst);
    // Previews of designs no longer in the library, 300 MiB (sparse).
    const QString orphan = GlobalSettings().previewFilePath(QByteArray(16, '\x01'));
    tree.file("data/previews/" + QFileInfo(orphan).fileName());
    {
        QFile file(orphan);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(300LL * 1024 * 1024));
    }

    PreviewCache cache;
    PreviewProjectServices services(cache);
    ProjectController controller(&services);
    controller.loadOrCreateProject();
    IFilterModel *filter = controller.models()->filterModel();
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    QSignalSpy filtered(filter, &IFilterModel::filterChanged);
    const QString folder = tree.path("designs");
    controller.addDirectories({folder});
    filter->setDirectory(folder);
    QTRY_COMPARE(finished.size(), 1);

    const QSharedPointer<IFile> rose = controller.project()->files().value(0);
    QVERIFY(rose);
    QCOMPARE(rose->contentHash(), QCryptographicHash::hash(dst, QCryptographicHash::Md5));
    QVERIFY(rose->stitchCount() > 0);
    // The design's size arrived during the fill and reached the filter too.
    QTRY_VERIFY(filter->filteredFiles().value(0) == rose);
    QVERIFY(rose->designSize().width() > 0);
    // Saved at the end of the fill with every result of it, then the folder
    // was trimmed without the fill's own previews.
    QVERIFY(controller.project()->undoStack()->isClean());
    const QString libraryFile = tree.path("data/hemloom-zidididaz.hlml");
    Project saved;
    saved.load(libraryFile);
    QCOMPARE(saved.files().size(), 1);
    QCOMPARE(saved.files().first()->stitchCount(), rose->stitchCount());
    QTRY_VERIFY(QFile::exists(GlobalSettings().previewFilePath(rose->contentHash())));
    QVERIFY(!QFile::exists(orphan));
}

// A design saved again after its record was made, before the record got a
// digest: the library took no digest from a read of a file its record did
// not describe, and only a rescan brought the record up to date. The read
// gives the record what the rescan would, and the rescan finds nothing new.
void TestPreviewProjectServices::readBringsARecordUpToDateWithItsChangedDesign()
{
    SettingsSandbox settings;
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path("data"));
    const QByteArray dst = dstDesign();
    const QDateTime written = QDateTime::currentDateTime().addDays(-1);
    tree.file("designs/rose.dst", dst, written);

    PreviewCache cache;
    PreviewProjectServices services(cache);
    ProjectController controller(&services);
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    project->smartFoldersProperty()->assignValue(QStringList{tree.path("designs")});
    auto rose = QSharedPointer<File>::create(project.data());
    rose->setPath(tree.path("designs/rose.dst"));
    rose->setFileSize(quint64(dst.size()));
    rose->setModificationDate(quint64(written.toSecsSinceEpoch()));
    project->setFiles({rose});
    tree.setModified("designs/rose.dst", written.addSecs(60));

    QSignalSpy reads(&cache, &PreviewCache::designProcessed);
    CountingListener listener;
    QCOMPARE(cache.preview(rose, 200, &listener), cache.loadingImage());
    QTRY_COMPARE(listener.calls, 1);
    const QImage shown = cache.preview(rose, 200, &listener);
    QVERIFY(shown != cache.loadingImage() && shown != cache.errorImage());
    QCOMPARE(reads.size(), 1);
    QCOMPARE(rose->modificationDate(), quint64(written.addSecs(60).toSecsSinceEpoch()));
    QCOMPARE(rose->contentHash(), QCryptographicHash::hash(dst, QCryptographicHash::Md5));
    QVERIFY(rose->stitchCount() > 0);
    QCOMPARE(cache.digestsFoundByPathCount(), 0);

    controller.beginScan();
    controller.finishScan(false);
    QCOMPARE(rose->contentHash(), QCryptographicHash::hash(dst, QCryptographicHash::Md5));
    QCOMPARE(cache.preview(rose, 200, &listener), shown);
    QCOMPARE(reads.size(), 1);
}

// The cache kept the digest of every design it read by path, one entry for
// each design of the library, although the records keep them: 22 MiB for
// 100,000 designs.
void TestPreviewProjectServices::digestFoundByPathIsKeptOnlyWhileTheRecordHasNone()
{
    SettingsSandbox settings;
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path("data"));
    const QDateTime written = QDateTime::currentDateTime().addDays(-1);
    tree.file("designs/rose.dst", dstDesign(), written)
        .file("designs/lily.pes", DesignSamples::sampleOf("pes").left(40), written);

    PreviewCache cache;
    PreviewProjectServices services(cache);
    ProjectController controller(&services);
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    QList<QSharedPointer<IFile>> records;
    for (const char *name : {"designs/rose.dst", "designs/lily.pes"}) {
        auto record = QSharedPointer<File>::create(project.data());
        record->setPath(tree.path(name));
        record->setFileSize(quint64(QFileInfo(tree.path(name)).size()));
        record->setModificationDate(quint64(written.toSecsSinceEpoch()));
        records.append(record);
    }
    project->setFiles(records);
    // Saved again since its record was made, and holding no design: the
    // record takes no digest (the session keeps the failure).
    tree.setModified("designs/lily.pes", written.addSecs(60));

    CountingListener listener;
    for (const QSharedPointer<IFile> &record : std::as_const(records))
        cache.preview(record, 200, &listener);
    QTRY_COMPARE(listener.calls, 2);
    QVERIFY(!records.at(0)->contentHash().isEmpty());
    QVERIFY(records.at(1)->contentHash().isEmpty());
    QCOMPARE(cache.digestsFoundByPathCount(), 1);
}

void TestPreviewProjectServices::copyMetWhileItsTwinsFolderIsAwayHasTheDesignsDetails_data()
{
    QTest::addColumn<QString>("copyName");
    QTest::addColumn<int>("secondsLater");
    QTest::newRow("copy under another name") << QStringLiteral("a/bird copy.dst") << 0;
    QTest::newRow("copy made at a new time") << QStringLiteral("a/bird.dst") << 600;
}

// b/bird.dst has a note. b is unplugged, and a copy of the design lands in a:
// the copy, matched by content, got the note and the digest but never the
// details only a read by path gives (the digest spares it that read), so it
// showed 0 stitches and no size, and a catalog left it out.
void TestPreviewProjectServices::copyMetWhileItsTwinsFolderIsAwayHasTheDesignsDetails()
{
    QFETCH(QString, copyName);
    QFETCH(int, secondsLater);
    SettingsSandbox settings;
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path("data"));
    const QByteArray dst = dstDesign();
    const QDateTime written = QDateTime::currentDateTime().addDays(-1);
    tree.file("b/bird.dst", dst, written).folder("a");

    PreviewCache cache;
    PreviewProjectServices services(cache);
    ProjectController controller(&services);
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    controller.addDirectories({tree.path("a"), tree.path("b")});
    const QSharedPointer<IFile> twin = recordOf(*project, tree.path("b/bird.dst"));
    QVERIFY(twin);
    QTRY_VERIFY(twin->hasStitches() && !twin->contentHash().isEmpty());
    twin->setNotes(QStringLiteral("for Anna"));

    QVERIFY(QDir(tree.root()).rename("b", "b-away"));
    tree.file(copyName, dst, written.addSecs(secondsLater));
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    controller.beginScan();
    controller.finishScan(false);

    // Complete as it is made, before any read of the copy.
    const QSharedPointer<IFile> copy = recordOf(*project, tree.path(copyName));
    QVERIFY(copy);
    QCOMPARE(copy->notes(), QStringLiteral("for Anna"));
    QCOMPARE(copy->contentHash(), twin->contentHash());
    QCOMPARE(DesignDetails(*copy), DesignDetails(*twin));
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(DesignDetails(*copy), DesignDetails(*twin));
    QVERIFY(cache.failure(copy).isNull());

    // And so it is saved.
    QVERIFY(controller.saveIfModified());
    Project saved;
    saved.load(tree.path("data/hemloom-zidididaz.hlml"));
    const QSharedPointer<IFile> savedCopy = recordOf(saved, copy->path());
    QVERIFY(savedCopy);
    QCOMPARE(savedCopy->stitchCount(), twin->stitchCount());
    QCOMPARE(savedCopy->designSize(), twin->designSize());
}

void TestPreviewProjectServices::recordWithADigestButNoDetailsGetsThemAtTheNextFill_data()
{
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("folderAway");
    QTest::addColumn<bool>("quarantined");
    QTest::addColumn<bool>("readAgain");
    QTest::newRow("design there") << true << false << false << true;
    // Its picture shows as it did; a read by path would fail and show the
    // error tile instead.
    QTest::newRow("design in a folder that is away") << true << true << false << false;
    // Such designs have a digest and no details for good, and a fill does
    // not read them again.
    QTest::newRow("design with nothing to draw") << false << false << false << false;
    QTest::newRow("quarantined design") << true << false << true << false;
}

// Libraries saved since copies were given digests without details hold such
// records; a digest keeps a design from being read by its path, so only
// Reload all mended them.
void TestPreviewProjectServices::recordWithADigestButNoDetailsGetsThemAtTheNextFill()
{
    QFETCH(bool, readable);
    QFETCH(bool, folderAway);
    QFETCH(bool, quarantined);
    QFETCH(bool, readAgain);
    SettingsSandbox settings;
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path("data"));
    const QByteArray dst = !readable    ? QByteArray(512 + 3 * 100, '\0')
                           : quarantined ? DesignSamples::sampleOf("dst", 77)
                                         : dstDesign();
    tree.file("designs/bird.dst", dst, QDateTime::currentDateTime().addDays(-1));
    const QString path = tree.path("designs/bird.dst");

    std::optional<DesignDetails> read;
    {
        PreviewCache cache;
        PreviewProjectServices services(cache);
        ProjectController controller(&services);
        const QSharedPointer<Project> project = controller.loadOrCreateProject();
        controller.addDirectories({tree.path("designs")});
        const QSharedPointer<IFile> bird = recordOf(*project, path);
        QVERIFY(bird);
        QTRY_VERIFY(!bird->contentHash().isEmpty());
        QTRY_VERIFY(!readable || bird->hasStitches());
        QTRY_VERIFY(readable ? QFile::exists(GlobalSettings().previewFilePath(bird->contentHash()))
                             : !cache.failure(bird).isNull());
        read.emplace(*bird);
        // As such a record was saved.
        auto *record = static_cast<File *>(bird.data());
        record->setName(QString());
        record->setDesignSize(QSizeF(-1, -1));
        record->setStitchCount(0);
        record->setThreadIds({});
        project->undoStack()->resetClean();
        QVERIFY(controller.saveIfModified());
        if (quarantined) {
            // The list of the process keeps it: these bytes are this row's alone.
            QuarantineList::Entry entry;
            entry.hash = QString::fromLatin1(bird->contentHash().toHex());
            entry.path = path;
            QVERIFY(QuarantineList::instance().add(entry));
        }
    }
    if (folderAway)
        QVERIFY(QDir(tree.root()).rename("designs", "designs-away"));

    // The next start.
    PreviewCache cache;
    QSignalSpy reads(&cache, &PreviewCache::designProcessed);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    PreviewProjectServices services(cache);
    ProjectController controller(&services);
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    const QSharedPointer<IFile> bird = recordOf(*project, path);
    QVERIFY(bird && !bird->contentHash().isEmpty() && !bird->hasStitches());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(reads.size(), readAgain ? 1 : 0);
    if (readAgain) {
        QTRY_COMPARE(DesignDetails(*bird), *read);
    } else {
        QVERIFY(!bird->hasStitches());
    }
    QCOMPARE(cache.failure(bird).isNull(), readable && !quarantined);
    if (!quarantined)
        QCOMPARE(cache.preview(bird, 400, nullptr) == cache.errorImage(), !readable);
}

QTEST_GUILESS_MAIN(TestPreviewProjectServices)
#include "tst_previewprojectservices.moc"
