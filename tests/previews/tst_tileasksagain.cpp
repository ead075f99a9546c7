#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"
#include "previews/previewprojectservices.h"
#include "previews/quarantinelist.h"
#include "previews/rendercrashguard.h"
#include "tests/previews/gridtile.h"
#include "tests/support/designreadcounter.h"
#include "tests/support/designsamples.h"
#include "tests/support/fileaccessrestriction.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// What became of the design's file after its tile first showed.
enum class FileState { There, Away, NotPermitted, Quarantined };
// What memory held of the design's picture when its tile first asked.
enum class Memory { None, AtTheTilesSize, AtAnotherSize };
// How the tile comes to ask again.
enum class Trigger { Zoom, ScrollBack, Rescan, ReloadAll, TwinRead, FileBack, FileBackReadAtOnce };

constexpr int tileSize = 200;

QSharedPointer<IFile> recordOf(const Project &project, const QString &path)
{
    for (const QSharedPointer<IFile> &file : project.files()) {
        if (file->path() == path)
            return file;
    }
    return {};
}

// A design of its own for every row: the quarantine list is the process's,
// and a late result of one row must not count as a read of the next.
QByteArray designOfItsOwn()
{
    static int stitches = 40;
    stitches += 3;
    return DesignSamples::sampleOf(QStringLiteral("dst"), stitches);
}

// Runs the event loop until the condition has held at two looks in a row;
// false after 10 s.
bool holdsSoon(const std::function<bool()> &condition)
{
    QDeadlineTimer deadline(10000);
    int looks = 0;
    while (looks < 2 && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        if (condition()) {
            ++looks;
        } else {
            looks = 0;
            QThread::msleep(1);
        }
    }
    return looks == 2;
}

// Nothing is queued, rendered or on its way, and no fill runs. A tile that
// asks again at every call back never gets there.
bool settles(PreviewCache &cache)
{
    return holdsSoon([&cache] { return cache.queue().isIdle() && !cache.isFillActive(); });
}

const char *name(FileState state)
{
    switch (state) {
    case FileState::There:
        return "file there";
    case FileState::Away:
        return "folder away";
    case FileState::NotPermitted:
        return "file not permitted";
    case FileState::Quarantined:
        return "quarantined";
    }
    return "";
}

const char *name(Memory memory)
{
    switch (memory) {
    case Memory::None:
        return "nothing in memory";
    case Memory::AtTheTilesSize:
        return "picture in memory at the tile's size";
    case Memory::AtAnotherSize:
        return "picture in memory at another size";
    }
    return "";
}

const char *name(Trigger trigger)
{
    switch (trigger) {
    case Trigger::Zoom:
        return "zoom";
    case Trigger::ScrollBack:
        return "scroll back";
    case Trigger::Rescan:
        return "rescan";
    case Trigger::ReloadAll:
        return "reload all";
    case Trigger::TwinRead:
        return "twin read";
    case Trigger::FileBack:
        return "file back";
    case Trigger::FileBackReadAtOnce:
        return "file back, read at once";
    }
    return "";
}

} // namespace

Q_DECLARE_METATYPE(FileState)
Q_DECLARE_METATYPE(Memory)
Q_DECLARE_METATYPE(Trigger)

// A tile asks again whenever it is called back, painted or scrolled to. A
// record whose file could not be opened, but whose design's picture was in
// memory at another size, was read at each of those asks: the read failed,
// handed the same picture back and called the tile back, which asked again,
// without end. Each row counts the reads of the design's file and the call
// backs, through the real cache, workers and library controller.
class TestTileAsksAgain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void unopenedFileIsReadOncePerChange_data();
    void unopenedFileIsReadOncePerChange();

private:
    std::unique_ptr<SettingsSandbox> m_sandbox;
    bool m_permissionsBind = false;
};

void TestTileAsksAgain::initTestCase()
{
    m_sandbox = std::make_unique<SettingsSandbox>();
    m_permissionsBind = FileAccessRestriction().isActive();
    // With a render open throughout, the workers' own leave the render
    // marker alone: each of its writes would hold the settings store's lock
    // and keep every other write of the row waiting.
    RenderCrashGuard::beginRender();
}

void TestTileAsksAgain::cleanupTestCase()
{
    RenderCrashGuard::endRender();
    m_sandbox.reset();
}

void TestTileAsksAgain::unopenedFileIsReadOncePerChange_data()
{
    QTest::addColumn<FileState>("state");
    QTest::addColumn<bool>("pngStored");
    QTest::addColumn<Memory>("memory");
    QTest::addColumn<Trigger>("trigger");
    for (const FileState state : {FileState::There, FileState::Away, FileState::NotPermitted, FileState::Quarantined}) {
        for (const bool pngStored : {true, false}) {
            for (const Memory memory : {Memory::None, Memory::AtTheTilesSize, Memory::AtAnotherSize}) {
                for (const Trigger trigger :
                     {Trigger::Zoom, Trigger::ScrollBack, Trigger::Rescan, Trigger::ReloadAll, Trigger::TwinRead,
                      Trigger::FileBack, Trigger::FileBackReadAtOnce}) {
                    QTest::addRow("%s, PNG %s, %s, %s", name(state), pngStored ? "stored" : "missing", name(memory),
                                  name(trigger))
                        << state << pngStored << memory << trigger;
                }
            }
        }
    }
}

void TestTileAsksAgain::unopenedFileIsReadOncePerChange()
{
    QFETCH(FileState, state);
    QFETCH(bool, pngStored);
    QFETCH(Memory, memory);
    QFETCH(Trigger, trigger);
    if (state == FileState::NotPermitted && !m_permissionsBind)
        QSKIP("file permissions do not bind this process");

    // The design twice: rose.dst, whose tile the row follows, and a copy in
    // a folder that stays.
    TemporaryTree tree;
    GlobalSettings().setApplicationDataPath(tree.path(QStringLiteral("data")));
    const QByteArray bytes = designOfItsOwn();
    const QDateTime written = QDateTime::currentDateTime().addDays(-1);
    tree.file(QStringLiteral("a/rose.dst"), bytes, written).file(QStringLiteral("b/rose copy.dst"), bytes, written);
    DesignReadCounter reads;
    std::optional<PreviewCache> cache;
    {
        // The workers keep the capabilities of the thread that starts them:
        // made here, they meet file permissions as the user would.
        const FileAccessRestriction restriction;
        cache.emplace();
    }
    PreviewProjectServices services(*cache);
    ProjectController controller(&services);
    const QSharedPointer<Project> project = controller.loadOrCreateProject();
    QSignalSpy finished(&*cache, &PreviewCache::previewWorkFinished);
    // One folder after the other: the copy's read then finds the PNG and
    // stores none. Read at once, both records drew the design, and a PNG of
    // the second could reach the disk after a row took the first away.
    controller.addDirectories({tree.path(QStringLiteral("a"))});
    const QString path = tree.path(QStringLiteral("a/rose.dst"));
    const QSharedPointer<IFile> rose = recordOf(*project, path);
    QVERIFY(rose);
    QVERIFY(holdsSoon([&] { return finished.size() == 1 && rose->hasStitches(); }));
    const QString png = GlobalSettings().previewFilePath(rose->contentHash());
    QVERIFY(holdsSoon([&png] { return QFile::exists(png); }));
    controller.addDirectories({tree.path(QStringLiteral("b"))});
    const QSharedPointer<IFile> copy = recordOf(*project, tree.path(QStringLiteral("b/rose copy.dst")));
    QVERIFY(copy);
    QVERIFY(holdsSoon([&] { return finished.size() == 2 && copy->hasStitches(); }));

    cache->clear();
    if (memory != Memory::None) {
        GridTile earlier(*cache, rose, memory == Memory::AtTheTilesSize ? tileSize : tileSize / 2);
        earlier.ask();
        QVERIFY(settles(*cache));
    }
    if (!pngStored)
        QVERIFY(QFile::remove(png));
    switch (state) {
    case FileState::There:
        break;
    case FileState::Away:
        QVERIFY(QDir(tree.root()).rename(QStringLiteral("a"), QStringLiteral("a-away")));
        break;
    case FileState::NotPermitted:
        QVERIFY(QFile::setPermissions(path, {}));
        break;
    case FileState::Quarantined: {
        QuarantineList::Entry entry;
        entry.hash = QString::fromLatin1(rose->contentHash().toHex());
        entry.path = path;
        QVERIFY(QuarantineList::instance().add(entry));
        break;
    }
    }
    const bool unopened = state == FileState::Away || state == FileState::NotPermitted;

    reads.reset();
    GridTile tile(*cache, rose, tileSize);
    tile.ask();
    QVERIFY2(settles(*cache), "the tile's first ask never settled");
    const int readsBefore = reads.reads(path);
    QVERIFY2(readsBefore <= 1, qPrintable(QStringLiteral("read %1 times at the first ask").arg(readsBefore)));

    reads.reset();
    const QImage shownBefore = tile.shown;
    switch (trigger) {
    case Trigger::Zoom:
        tile.size = tileSize * 3 / 2;
        tile.ask();
        break;
    case Trigger::ScrollBack:
        cache->removeListener(&tile);
        tile.ask();
        break;
    case Trigger::Rescan:
        controller.beginScan();
        controller.finishScan(false);
        tile.ask();
        break;
    case Trigger::ReloadAll:
        controller.beginReload();
        controller.finishScan(false);
        tile.ask();
        break;
    case Trigger::TwinRead:
        // The fill that follows every library operation: the copy gives the
        // design's picture, at full size, when no PNG holds it.
        cache->startSweep(project->files());
        break;
    case Trigger::FileBack:
        // A folder back is rescanned by the returned-folders check; a file
        // made readable again, by the user's rescan.
        if (state == FileState::Away) {
            QVERIFY(QDir(tree.root()).rename(QStringLiteral("a-away"), QStringLiteral("a")));
            controller.rescanFolders({tree.path(QStringLiteral("a"))});
        } else {
            if (state == FileState::NotPermitted)
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            controller.beginScan();
            controller.finishScan(false);
        }
        tile.ask();
        break;
    case Trigger::FileBackReadAtOnce:
        // Back without a rescan, and asked for at once without a listener,
        // as a one-off ask is: the tile hears of it as the grid would.
        if (state == FileState::Away)
            QVERIFY(QDir(tree.root()).rename(QStringLiteral("a-away"), QStringLiteral("a")));
        else if (state == FileState::NotPermitted)
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        cache->preview(rose, 400, nullptr);
        break;
    }
    QVERIFY2(settles(*cache), "the tile's asks never settled");
    const int readsAfter = reads.reads(path);

    // A rescan, or Reload all, may find that the file opens again; nothing
    // else does. A file that is there is read again for a new size.
    // Read at once, the file is read again for the tile's size when its
    // PNG is not stored yet.
    const bool changeTrigger =
        trigger == Trigger::Rescan || trigger == Trigger::ReloadAll || trigger == Trigger::FileBack;
    const int allowed = !unopened || trigger == Trigger::FileBackReadAtOnce ? 2
                        : changeTrigger                                   ? 1
                                                                          : 1 - readsBefore;
    QVERIFY2(readsAfter <= allowed,
             qPrintable(QStringLiteral("read %1 times after the first ask, %2 allowed").arg(readsAfter).arg(allowed)));
    QCOMPARE(tile.callBacksWithoutNews, 0);
    QVERIFY(tile.shown != cache->loadingImage());
    // Back, the file gives the tile its picture at the tile's own size; read
    // at once, also where the tile showed the design's picture in its place
    // (the error tile stays until a rescan).
    if (unopened
        && (trigger == Trigger::FileBack
            || (trigger == Trigger::FileBackReadAtOnce && shownBefore != cache->errorImage())))
        QCOMPARE(qMax(tile.shown.width(), tile.shown.height()), tileSize);
}

QTEST_GUILESS_MAIN(TestTileAsksAgain)
#include "tst_tileasksagain.moc"
