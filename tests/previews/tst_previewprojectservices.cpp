#include "framework/properties/gundostack.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "library/projectmodels.h"
#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"
#include "previews/previewprojectservices.h"
#include "tests/support/designsamples.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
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
    void rescanBringsARecordUpToDateWithItsChangedDesign();
    void digestFoundByPathIsKeptOnlyWhileTheRecordHasNone();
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
// digest: the library takes no digest from a read of a file its record does
// not describe, and the design is shown from what the read found. A rescan
// brings the record up to date, and the next read gives it its digest.
void TestPreviewProjectServices::rescanBringsARecordUpToDateWithItsChangedDesign()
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
    QVERIFY(rose->contentHash().isEmpty());

    controller.beginScan();
    controller.finishScan(false);
    QCOMPARE(rose->modificationDate(), quint64(written.addSecs(60).toSecsSinceEpoch()));
    QTRY_COMPARE(rose->contentHash(), QCryptographicHash::hash(dst, QCryptographicHash::Md5));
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
        .file("designs/lily.pes", DesignSamples::sampleOf("pes"), written);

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
    // Saved again since its record was made: the record takes no digest.
    tree.setModified("designs/lily.pes", written.addSecs(60));

    CountingListener listener;
    for (const QSharedPointer<IFile> &record : std::as_const(records))
        cache.preview(record, 200, &listener);
    QTRY_COMPARE(listener.calls, 2);
    QVERIFY(!records.at(0)->contentHash().isEmpty());
    QVERIFY(records.at(1)->contentHash().isEmpty());
    QCOMPARE(cache.digestsFoundByPathCount(), 1);
}

QTEST_GUILESS_MAIN(TestPreviewProjectServices)
#include "tst_previewprojectservices.moc"
