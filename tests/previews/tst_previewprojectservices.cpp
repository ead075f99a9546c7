#include "framework/properties/gundostack.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "library/projectmodels.h"
#include "previews/previewcache.h"
#include "previews/previewprojectservices.h"
#include "tests/support/designsamples.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

// The library controller on the real preview pipeline.
class TestPreviewProjectServices : public QObject
{
    Q_OBJECT

private slots:
    void addedFolderIsReadSavedAndTrimmed();
};

void TestPreviewProjectServices::addedFolderIsReadSavedAndTrimmed()
{
    SettingsSandbox settings;
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path("data"));
    QByteArray dst;
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats(50)) {
        if (sample.suffix == QLatin1String("dst"))
            dst = sample.bytes;
    }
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

QTEST_GUILESS_MAIN(TestPreviewProjectServices)
#include "tst_previewprojectservices.moc"
