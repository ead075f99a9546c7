#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "previews/designfile.h"
#include "previews/previewcache.h"
#include "previews/previewprojectservices.h"
#include "tests/support/designsamples.h"
#include "tests/support/fileaccessrestriction.h"
#include "tests/support/temporarytree.h"
#include "tests/ui/browser/browsertestrun.h"
#include "tests/ui/browser/testgrid.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QColor previewBlue(0, 0, 255);

// A design of its own for every row: a late result of one row's reads must
// not count as a read of the next row's design.
QByteArray designOfItsOwn(const QString &suffix)
{
    static int stitches = 50;
    stitches += 10; // more stitches in each of its colour blocks
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats(stitches)) {
        if (sample.suffix == suffix)
            return sample.bytes;
    }
    qFatal("no sample of that format");
}

// How the design's error tile came about.
enum class Problem { FolderGone, NotPermitted, ReaderRefused, NothingToDraw, TooLarge };
// How the program learns that its folder is worth a look again.
enum class Look { FolderReturned, Rescan, FolderRescan };
// How the library is brought into line with its folders.
enum class Pass { Rescan, RescanFindingANewDesign, ReloadAll };

} // namespace

Q_DECLARE_METATYPE(Problem)
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Pass)

// The design grid on the real library controller and preview cache: which
// error tiles a folder's return or a rescan takes back.
class TestErrorTiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void tileShowsTheDesignOnceItsFileCanBeOpened_data();
    void tileShowsTheDesignOnceItsFileCanBeOpened();
    void copyShowsItsPictureWhileItsTwinsFolderIsGone_data();
    void copyShowsItsPictureWhileItsTwinsFolderIsGone();
    void twinInAFolderThatIsGoneShowsTheCopysPicture_data();
    void twinInAFolderThatIsGoneShowsTheCopysPicture();

private:
    std::unique_ptr<LibraryFixture> m_library;
    bool m_permissionsBind = false;
};

void TestErrorTiles::initTestCase()
{
    m_library = startBrowserTestRun();
    // The workers keep the capabilities of the thread that starts them: made
    // here, they meet file permissions as the user would, also as root.
    const FileAccessRestriction restriction;
    m_permissionsBind = restriction.isActive();
    PreviewCache::instance();
}

void TestErrorTiles::cleanupTestCase()
{
    endBrowserTestRun(m_library);
}

void TestErrorTiles::cleanup()
{
    PreviewCache::instance().clear();
    // Each row starts without a library file and without previews: the rows
    // share their designs' digests.
    const QDir data(m_library->dataFolder());
    for (const QFileInfo &entry : data.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
}

void TestErrorTiles::tileShowsTheDesignOnceItsFileCanBeOpened_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<Look>("look");
    QTest::addColumn<bool>("digestKnown");
    QTest::addColumn<QString>("why");
    QTest::addColumn<bool>("readAgain");
    const QString gone = QStringLiteral("The file could not be opened: No such file or directory");
    const QString denied = QStringLiteral("The file could not be opened: Permission denied");
    QTest::newRow("folder gone, then back") << Problem::FolderGone << Look::FolderReturned << false << gone << true;
    QTest::newRow("folder gone, then back, digest known")
        << Problem::FolderGone << Look::FolderReturned << true << gone << true;
    QTest::newRow("folder gone, back before a rescan") << Problem::FolderGone << Look::Rescan << true << gone << true;
    QTest::newRow("not permitted, then permitted and rescanned")
        << Problem::NotPermitted << Look::Rescan << false << denied << true;
    QTest::newRow("not permitted, then permitted and its folder rescanned")
        << Problem::NotPermitted << Look::FolderRescan << true << denied << true;
    QTest::newRow("refused by its reader")
        << Problem::ReaderRefused << Look::Rescan << false << QStringLiteral("The design could not be read: ") << false;
    QTest::newRow("nothing to draw")
        << Problem::NothingToDraw << Look::Rescan << true << QStringLiteral("The design has nothing to draw.") << false;
    QTest::newRow("too large") << Problem::TooLarge << Look::FolderRescan << false
                               << QStringLiteral("The file could not be opened: file too large") << false;
}

// Failures of the file system were kept for the whole session, error tile
// and all, also after the folder came back or a rescan found the design:
// only a new start showed it. Designs that cannot be read stay as they are
// and are not read again.
void TestErrorTiles::tileShowsTheDesignOnceItsFileCanBeOpened()
{
    QFETCH(Problem, problem);
    QFETCH(Look, look);
    QFETCH(bool, digestKnown);
    QFETCH(QString, why);
    QFETCH(bool, readAgain);
    if (problem == Problem::NotPermitted && !m_permissionsBind)
        QSKIP("file permissions cannot be made to bind the preview workers");

    TemporaryTree tree;
    const QString folder = tree.path(QStringLiteral("lib"));
    const QString name = problem == Problem::ReaderRefused ? QStringLiteral("rose.pes") : QStringLiteral("rose.dst");
    const QString path = folder + QLatin1Char('/') + name;
    const QString placed = problem == Problem::FolderGone ? QStringLiteral("away/") + name : QStringLiteral("lib/") + name;
    QByteArray bytes = designOfItsOwn(QFileInfo(name).suffix());
    if (problem == Problem::ReaderRefused)
        bytes = bytes.left(40);
    else if (problem == Problem::NothingToDraw)
        bytes = QByteArray(512 + 3 * 100, '\0');
    tree.file(placed, bytes, QDateTime::currentDateTime().addDays(-1));
    if (problem == Problem::TooLarge) {
        QFile file(tree.path(placed));
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize(maxDesignFileBytes + 1));
    }
    if (problem == Problem::NotPermitted)
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);

    // A library of one folder with the design, without a preview yet.
    PreviewCache &cache = PreviewCache::instance();
    PreviewProjectServices services(cache);
    ProjectController controller(&services);
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    project->smartFoldersProperty()->assignValue(QStringList{folder});
    const QFileInfo file(tree.path(placed));
    auto design = QSharedPointer<File>::create(project.data());
    design->setPath(path);
    design->setFileSize(quint64(file.size()));
    design->setModificationDate(quint64(file.lastModified().toSecsSinceEpoch()));
    if (digestKnown)
        design->setContentHash(digest);
    project->setFiles({design});
    controller.updateMissingFolders();
    QCOMPARE(project->missingFolders().isEmpty(), problem != Problem::FolderGone);
    // The timer of the main window has seen the folder missing.
    QVERIFY(controller.takeReturnedFolders().isEmpty());

    // Every read of the design ends with this signal, whatever it found.
    QSignalSpy results(&cache, &PreviewCache::designProcessed);
    const auto reads = [&results, &design] {
        return int(std::count_if(results.cbegin(), results.cend(), [&design](const QList<QVariant> &result) {
            const QByteArray key = result.at(0).toByteArray();
            return key == PreviewRequestQueue::pathKey(design->path())
                   || key == PreviewRequestQueue::designKey(design->contentHash(), design->path());
        }));
    };
    TestGrid grid;
    QVERIFY(grid.show(QSize(600, 400)));
    grid.model.setFiles({design});
    const QRgb errorTile = cache.errorImage().pixel((insideErrorTriangle * 400).toPoint());
    const auto shown = [&grid] { return grid.shownAt(0, insideErrorTriangle); };
    const auto tip = [&grid] { return grid.model.index(0).data(Qt::ToolTipRole).toString(); };
    QTRY_COMPARE(reads(), 1);
    QTRY_COMPARE(shown(), errorTile);
    QVERIFY2(tip().startsWith(name + QLatin1Char('\n') + why), qPrintable(tip()));

    // The picture a read of the design finds from now on. With it the fill
    // has nothing left to make for a design of known digest: only the grid
    // asking again reads that one.
    QImage stored(400, 400, QImage::Format_RGB32);
    stored.fill(previewBlue);
    QVERIFY(QDir().mkpath(GlobalSettings().previewFilePath(QByteArray())));
    QVERIFY(stored.save(GlobalSettings().previewFilePath(digest), "PNG"));
    if (problem == Problem::FolderGone)
        QVERIFY(QDir(tree.root()).rename(QStringLiteral("away"), QStringLiteral("lib")));
    if (problem == Problem::NotPermitted)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    switch (look) {
    case Look::FolderReturned: {
        // As the main window's timer does.
        const QStringList returned = controller.takeReturnedFolders();
        QCOMPARE(returned, QStringList{folder});
        controller.rescanFolders(returned);
        break;
    }
    case Look::Rescan:
        controller.beginScan();
        controller.finishScan(false);
        break;
    case Look::FolderRescan:
        controller.rescanFolders({folder});
        break;
    }
    QVERIFY(project->missingFolders().isEmpty());

    if (readAgain) {
        // Asked again by the grid itself, before anything here paints it.
        QTRY_VERIFY(reads() >= 2);
        QTRY_COMPARE(shown(), previewBlue.rgb());
        QCOMPARE(tip(), QString());
        QTRY_COMPARE(design->contentHash(), digest);
        return;
    }
    for (int paint = 0; paint < 5; ++paint) {
        QTest::qWait(100);
        grid.view.viewport()->repaint();
    }
    QCOMPARE(reads(), 1);
    QCOMPARE(shown(), errorTile);
    QVERIFY2(tip().startsWith(name + QLatin1Char('\n') + why), qPrintable(tip()));
}

void TestErrorTiles::copyShowsItsPictureWhileItsTwinsFolderIsGone_data()
{
    QTest::addColumn<Pass>("pass");
    QTest::newRow("rescan") << Pass::Rescan;
    QTest::newRow("rescan that finds a new design") << Pass::RescanFindingANewDesign;
    QTest::newRow("reload all") << Pass::ReloadAll;
}

// One design in two library folders, both recorded with its digest; the
// folder whose path sorts first is gone. Its failure to open was kept under
// the digest: the copy that is there showed the error tile, said its file
// could not be opened, and a catalog left it out. The record in the folder
// that is gone shows the picture too, as the designs of an unplugged stick
// show theirs: whether it said its file could not be opened depended on
// which record the fill read first.
void TestErrorTiles::copyShowsItsPictureWhileItsTwinsFolderIsGone()
{
    QFETCH(Pass, pass);
    TemporaryTree tree;
    const QByteArray bytes = designOfItsOwn(QStringLiteral("pes"));
    const QDateTime written = QDateTime::currentDateTime().addDays(-1);
    tree.file(QStringLiteral("p/ghost.pes"), bytes, written);
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);

    PreviewCache &cache = PreviewCache::instance();
    PreviewProjectServices services(cache);
    ProjectController controller(&services);
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    project->smartFoldersProperty()->assignValue(
        QStringList{tree.path(QStringLiteral("m")), tree.path(QStringLiteral("p"))});
    QList<QSharedPointer<IFile>> records;
    for (const QString &folder : {QStringLiteral("m"), QStringLiteral("p")}) {
        auto record = QSharedPointer<File>::create(project.data());
        record->setPath(tree.path(folder + QStringLiteral("/ghost.pes")));
        record->setFileSize(quint64(bytes.size()));
        record->setModificationDate(quint64(written.toSecsSinceEpoch()));
        record->setContentHash(digest);
        records.append(record);
    }
    project->setFiles(records);
    controller.updateMissingFolders();
    QCOMPARE(project->missingFolders(), QStringList{tree.path(QStringLiteral("m"))});

    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    switch (pass) {
    case Pass::Rescan:
        controller.beginScan();
        break;
    case Pass::RescanFindingANewDesign:
        tree.file(QStringLiteral("p/new.pes"), designOfItsOwn(QStringLiteral("pes")));
        controller.beginScan();
        break;
    case Pass::ReloadAll:
        controller.beginReload();
        break;
    }
    controller.finishScan(false);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    // The fill made the picture from the copy that is there.
    QTRY_VERIFY(QFile::exists(GlobalSettings().previewFilePath(digest)));
    QTRY_COMPARE(records.at(1)->contentHash(), digest);

    TestGrid grid;
    QVERIFY(grid.show(QSize(600, 400)));
    grid.model.setFiles(records);
    const QRgb errorTile = cache.errorImage().pixel((insideErrorTriangle * 400).toPoint());
    const auto tip = [&grid](int row) { return grid.model.index(row).data(Qt::ToolTipRole).toString(); };
    QTRY_VERIFY(grid.shownAt(0, insideErrorTriangle) != errorTile && grid.shownAt(1, insideErrorTriangle) != errorTile);
    QCOMPARE(grid.shownAt(0, insideErrorTriangle), grid.shownAt(1, insideErrorTriangle));
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(tip(row), QString());
        QVERIFY(cache.failure(records.at(row)).isNull());
        const QImage picture = cache.preview(records.at(row), 400, nullptr);
        QVERIFY(picture != cache.errorImage() && picture != cache.loadingImage());
    }
}

void TestErrorTiles::twinInAFolderThatIsGoneShowsTheCopysPicture_data()
{
    QTest::addColumn<bool>("twinFirst");
    QTest::newRow("twin read first") << true;
    QTest::newRow("copy read first") << false;
}

// The order of the reads through the real workers: the twin's failure before
// the design's picture arrives, and after it. The picture is a stored one,
// blue, so that it shows which it is. The twin has another suffix, so that
// its tile asks for a key of its own instead of finding the copy's.
void TestErrorTiles::twinInAFolderThatIsGoneShowsTheCopysPicture()
{
    QFETCH(bool, twinFirst);
    TemporaryTree tree;
    const QByteArray bytes = designOfItsOwn(QStringLiteral("pes"));
    tree.file(QStringLiteral("p/ghost.pes"), bytes);
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    const auto project = QSharedPointer<Project>::create();
    const auto record = [&](const QString &relative) {
        auto file = QSharedPointer<File>::create(project.data());
        file->setPath(tree.path(relative));
        file->setContentHash(digest);
        return QSharedPointer<IFile>(file);
    };
    const QSharedPointer<IFile> twin = record(QStringLiteral("m/ghost.pec"));
    const QSharedPointer<IFile> copy = record(QStringLiteral("p/ghost.pes"));
    const QString png = GlobalSettings().previewFilePath(digest);
    const auto storePicture = [&png] {
        QImage stored(400, 400, QImage::Format_RGB32);
        stored.fill(previewBlue);
        return QDir().mkpath(QFileInfo(png).path()) && stored.save(png, "PNG");
    };

    PreviewCache &cache = PreviewCache::instance();
    TestGrid grid;
    QVERIFY(grid.show(QSize(600, 400)));
    const QRgb errorTile = cache.errorImage().pixel((insideErrorTriangle * 400).toPoint());
    const auto tip = [&grid] { return grid.model.index(0).data(Qt::ToolTipRole).toString(); };
    if (twinFirst) {
        grid.model.setFiles({twin});
        QTRY_COMPARE(grid.shownAt(0, insideErrorTriangle), errorTile);
        QCOMPARE(tip(), QStringLiteral("ghost.pec\nThe file could not be opened: No such file or directory"));
        QVERIFY(storePicture());
        grid.model.setFiles({twin, copy});
        QTRY_COMPARE(grid.shownAt(1, insideErrorTriangle), previewBlue.rgb());
    } else {
        QVERIFY(storePicture());
        grid.model.setFiles({copy});
        QTRY_COMPARE(grid.shownAt(0, insideErrorTriangle), previewBlue.rgb());
        // The picture in memory only: the twin's read finds no PNG.
        QVERIFY(QFile::remove(png));
        grid.model.setFiles({twin});
    }
    QTRY_COMPARE(grid.shownAt(0, insideErrorTriangle), previewBlue.rgb());
    QCOMPARE(tip(), QString());
    QVERIFY(cache.failure(twin).isNull());
}

QTEST_MAIN(TestErrorTiles)
#include "tst_errortiles.moc"
