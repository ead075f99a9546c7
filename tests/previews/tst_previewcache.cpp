#include "previews/previewcache.h"

#include "embroidery/embroideryio.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/project.h"
#include "previews/designfile.h"
#include "previews/previewcachelistener.h"
#include "previews/unreadabledesigns.h"
#include "tests/previews/gridtile.h"
#include "tests/previews/heldwrites.h"
#include "tests/support/designreadcounter.h"
#include "tests/support/designsamples.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QWaitCondition>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

QByteArray dstDesign(int stitches)
{
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats(stitches))
        if (sample.suffix == QLatin1String("dst"))
            return sample.bytes;
    qFatal("no DST sample");
}

// Counts its callbacks in a record that outlives it.
class RecordingListener : public PreviewCacheListener
{
public:
    explicit RecordingListener(QList<QSharedPointer<IFile>> *calls)
        : m_calls(calls)
    {
    }
    void previewAvailable(const QSharedPointer<IFile> &file) override { m_calls->append(file); }

private:
    QList<QSharedPointer<IFile>> *m_calls;
};

int longerSide(const QImage &image)
{
    return qMax(image.width(), image.height());
}

// Holds each worker that reads a file of the folder until open() is called,
// so that requests made meanwhile wait in the queue; the GUI thread's own
// reads pass. Counts every read of every file. Made before the cache whose
// workers it holds.
class HeldReads : public DesignReadWatch
{
public:
    explicit HeldReads(const QString &folder)
        : m_folder(folder)
    {
        setDesignReadWatch(this);
    }
    ~HeldReads() override { setDesignReadWatch(nullptr); }

    void beforeRead(const QString &path) override
    {
        QMutexLocker lock(&m_mutex);
        ++m_reads[path];
        if (!path.startsWith(m_folder) || QThread::currentThread() == qApp->thread())
            return;
        ++m_held;
        m_changed.wakeAll();
        while (!m_open)
            m_changed.wait(&m_mutex);
    }
    int reads(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        return m_reads.value(path);
    }
    bool waitUntilHolding(int workers)
    {
        QMutexLocker lock(&m_mutex);
        QDeadlineTimer deadline(10000);
        while (m_held < workers) {
            if (!m_changed.wait(&m_mutex, deadline))
                return false;
        }
        return true;
    }
    void open()
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_changed.wakeAll();
    }

private:
    const QString m_folder;
    QMutex m_mutex;
    QWaitCondition m_changed;
    QHash<QString, int> m_reads;
    int m_held = 0;
    bool m_open = false;
};

// Waits, without running the event loop, until the key's render has ended:
// its result then waits in the event queue, on its way to the cache.
bool waitUntilTheResultIsOnItsWay(PreviewCache &cache, const QByteArray &key)
{
    QDeadlineTimer deadline(10000);
    while ((cache.queue().pendingCount() > 0 || cache.queue().isActive(key)) && !deadline.hasExpired())
        QThread::msleep(2);
    return !deadline.hasExpired();
}

} // namespace

class TestPreviewCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void listenerIsCalledOnceAsTheKeyMovesToTheDigest();
    void askWhileTheResultIsOnItsWayRendersNothingMore();
    void copyAskedWhileItsTwinsFailedReadIsOnItsWayGetsItsPicture();
    void resultCallsItsTilesBackBeforeTheViewsRepaint();
    void askAnsweredWithTheErrorTileIsNotCalledBackWithIt_data();
    void askAnsweredWithTheErrorTileIsNotCalledBackWithIt();
    void entryOfAnotherSizeIsReplacedOnRequest();
    void eachRegisteredDesignIsCalledBack();
    void fillCountsOnlyDesignsStillMissing();
    void sweepReportsProgressAndFinishesOnce();
    void pausedPreviewsReadNoDesign_data();
    void pausedPreviewsReadNoDesign();
    void unreadableDesignIsReadAgainOnlyOnceItChanged_data();
    void unreadableDesignIsReadAgainOnlyOnceItChanged();
    void sameBytesUnderTwoSuffixesAreJudgedApart_data();
    void sameBytesUnderTwoSuffixesAreJudgedApart();
    void shutdownJoinsThreadsWithWorkQueued();
    void synchronousAskTakesTheResultOfAWorkersRead_data();
    void synchronousAskTakesTheResultOfAWorkersRead();
    void fillReadsNoDesignTheGuiThreadRead();
    void tileWaitsForTheFillsReadOfTheDesignByPath();

private:
    QSharedPointer<File> design(const QString &name, const QByteArray &bytes = QByteArray());
    // Two records of one design with its digest: one whose folder is gone,
    // and a copy that is there.
    std::pair<QSharedPointer<File>, QSharedPointer<File>> twins(int stitches);

    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<TemporaryTree> m_tree;
    QSharedPointer<Project> m_project;
};

void TestPreviewCache::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    m_sandbox = std::make_unique<SettingsSandbox>();
}

void TestPreviewCache::cleanupTestCase()
{
    m_sandbox.reset();
}

void TestPreviewCache::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_tree->folder(QStringLiteral("data"));
    GlobalSettings().setApplicationDataPath(m_tree->path(QStringLiteral("data")));
    m_project = QSharedPointer<Project>::create();
}

void TestPreviewCache::cleanup()
{
    m_project.reset();
    m_tree.reset();
}

QSharedPointer<File> TestPreviewCache::design(const QString &name, const QByteArray &bytes)
{
    if (!bytes.isEmpty())
        m_tree->file(QStringLiteral("designs/") + name, bytes);
    QSharedPointer<File> file(new File(m_project.data()));
    file->setPath(m_tree->path(QStringLiteral("designs/") + name));
    return file;
}

std::pair<QSharedPointer<File>, QSharedPointer<File>> TestPreviewCache::twins(int stitches)
{
    const QByteArray bytes = dstDesign(stitches);
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    const QSharedPointer<File> gone = design(QStringLiteral("gone/rose.dst"));
    const QSharedPointer<File> copy = design(QStringLiteral("here/rose.dst"), bytes);
    gone->setContentHash(digest);
    copy->setContentHash(digest);
    return {gone, copy};
}

void TestPreviewCache::listenerIsCalledOnceAsTheKeyMovesToTheDigest()
{
    const QByteArray bytes = dstDesign(60);
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    const QSharedPointer<File> file = design(QStringLiteral("rose.dst"), bytes);
    PreviewCache cache;
    QSignalSpy processed(&cache, &PreviewCache::designProcessed);
    QSignalSpy metadata(&cache, &PreviewCache::metadataReady);

    QList<QSharedPointer<IFile>> calls;
    QList<QSharedPointer<IFile>> callsOfGone;
    RecordingListener listener(&calls);
    auto gone = std::make_unique<RecordingListener>(&callsOfGone);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(cache.preview(file, 400, &listener), cache.loadingImage());
    cache.preview(file, 400, gone.get());
    gone.reset(); // before its result can be delivered

    QTRY_COMPARE(calls.size(), 1);
    QCOMPARE(calls.first(), file);
    QTRY_COMPARE(processed.size(), 1);
    const QByteArray pathKey = PreviewRequestQueue::pathKey(file->path());
    QCOMPARE(processed[0][0].toByteArray(), pathKey);
    QCOMPARE(processed[0][1].toByteArray(), digest);
    QCOMPARE(processed[0][2].toULongLong(), qulonglong(bytes.size()));
    QCOMPARE(metadata.size(), 1);

    // Once the library stores the digest, the image is found under it.
    file->setContentHash(digest);
    const QImage image = cache.preview(file, 400, &listener);
    QCOMPARE(longerSide(image), 400);
    QVERIFY(image != cache.loadingImage() && image != cache.errorImage());
    QCoreApplication::processEvents();
    QVERIFY(callsOfGone.isEmpty());
    QCOMPARE(calls.size(), 1);
    QCOMPARE(cache.queue().pendingCount(), 0);
}

// Paints go on while a worker's result waits in the GUI thread's event
// queue (at start-up most of all): each used to queue the design again, so
// it was read and rendered once per paint until the result arrived.
void TestPreviewCache::askWhileTheResultIsOnItsWayRendersNothingMore()
{
    const QSharedPointer<File> file = design(QStringLiteral("lily.dst"), dstDesign(50));
    const QByteArray pathKey = PreviewRequestQueue::pathKey(file->path());
    PreviewCache cache;
    QSignalSpy processed(&cache, &PreviewCache::designProcessed);
    QList<QSharedPointer<IFile>> calls;
    RecordingListener listener(&calls);

    QCOMPARE(cache.preview(file, 400, &listener), cache.loadingImage());
    QVERIFY(waitUntilTheResultIsOnItsWay(cache, pathKey));

    QCOMPARE(cache.preview(file, 400, &listener), cache.loadingImage());
    QCOMPARE(cache.queue().pendingCount(), 0);
    QVERIFY(!cache.queue().isActive(pathKey));

    QTRY_COMPARE(calls.size(), 1);
    QTest::qWait(200);
    QCOMPARE(processed.size(), 1);
    // Once it has arrived, an ask of another size is served again.
    QCOMPARE(longerSide(cache.preview(file, 400, &listener)), 400);
    cache.preview(file, 100, &listener);
    QTRY_COMPARE(calls.size(), 2);
    QCOMPARE(longerSide(cache.preview(file, 100, &listener)), 100);
}

// Two records of one design, the first one's folder gone. The copy's tile
// asked while the result of the twin's failed read was on its way, so its
// ask joined that read; the failure was the digest's, and the copy showed
// the error tile. Once the copy has given the picture, the twin shows it
// too, as the designs of an unplugged stick show theirs.
void TestPreviewCache::copyAskedWhileItsTwinsFailedReadIsOnItsWayGetsItsPicture()
{
    const auto [gone, copy] = twins(80);
    const QByteArray key = PreviewRequestQueue::designKey(copy->contentHash(), copy->path());
    PreviewCache cache;
    QList<QSharedPointer<IFile>> calls;
    RecordingListener listener(&calls);

    QCOMPARE(cache.preview(gone, 400, &listener), cache.loadingImage());
    QVERIFY(waitUntilTheResultIsOnItsWay(cache, key));
    QCOMPARE(cache.preview(copy, 400, &listener), cache.loadingImage());
    QCOMPARE(cache.queue().pendingCount(), 0);

    // Both tiles hear of the result and ask again, as the grid does.
    QTRY_COMPARE(calls.size(), 2);
    QCOMPARE(cache.preview(gone, 400, &listener), cache.errorImage());
    QCOMPARE(cache.failure(gone).text(), QStringLiteral("The file could not be opened: No such file or directory"));
    QSignalSpy forgotten(&cache, &PreviewCache::accessFailuresForgotten);
    QCOMPARE(cache.preview(copy, 400, &listener), cache.loadingImage());
    QTRY_COMPARE(calls.size(), 3);
    QCOMPARE(calls.last(), copy);
    const QImage picture = cache.preview(copy, 400, &listener);
    QVERIFY(picture != cache.errorImage() && picture != cache.loadingImage());
    QVERIFY(cache.failure(copy).isNull());
    // Told, so that the twin's tile asks again.
    QCOMPARE(forgotten.size(), 1);
    QCOMPARE(cache.preview(gone, 400, &listener), picture);
    QVERIFY(cache.failure(gone).isNull());
}

// One request for the design held both records' paths: the twin's, whose
// folder is away, first, then the copy's. The copy gave the picture, which
// the twin shows from then on. The views were told that before the tiles
// waiting for the result were called back: their repaint showed them the
// picture already, and the call back that followed brought nothing new.
void TestPreviewCache::resultCallsItsTilesBackBeforeTheViewsRepaint()
{
    const auto [gone, copy] = twins(90);
    const QSharedPointer<File> first = design(QStringLiteral("held/first.dst"), dstDesign(30));
    const QSharedPointer<File> second = design(QStringLiteral("held/second.dst"), dstDesign(45));
    HeldReads held(m_tree->path(QStringLiteral("designs/held/")));
    PreviewCache cache;
    GridTile firstTile(cache, first, 400);
    GridTile secondTile(cache, second, 400);
    GridTile goneTile(cache, gone, 400);
    GridTile copyTile(cache, copy, 400);

    // Both workers are held in a read, so that the two asks for the design
    // make one request, which reads the twin's file first.
    firstTile.ask();
    secondTile.ask();
    QVERIFY(held.waitUntilHolding(2));
    copyTile.ask();
    goneTile.ask();
    QCOMPARE(cache.queue().pendingCount(), 1);
    held.open();

    QTRY_VERIFY(cache.queue().isIdle() && goneTile.shown != cache.loadingImage());
    QCoreApplication::processEvents();
    QVERIFY(goneTile.shown != cache.errorImage());
    QCOMPARE(goneTile.shown, copyTile.shown);
    QCOMPARE(goneTile.callBacksWithoutNews, 0);
    QCOMPARE(copyTile.callBacksWithoutNews, 0);
}

void TestPreviewCache::askAnsweredWithTheErrorTileIsNotCalledBackWithIt_data()
{
    QTest::addColumn<bool>("digestKnown");
    QTest::newRow("asked by its digest") << true;
    QTest::newRow("asked by its path") << false;
}

// A tile whose folder is away, painted again while the result of its failed
// read was on its way, got the error tile at once; the result then called
// it back, and it asked for the error tile it already showed.
void TestPreviewCache::askAnsweredWithTheErrorTileIsNotCalledBackWithIt()
{
    QFETCH(bool, digestKnown);
    const QSharedPointer<File> gone = design(QStringLiteral("gone/rose.dst"));
    if (digestKnown)
        gone->setContentHash(QCryptographicHash::hash(dstDesign(85), QCryptographicHash::Md5));
    const QByteArray key = digestKnown ? PreviewRequestQueue::designKey(gone->contentHash(), gone->path())
                                       : PreviewRequestQueue::pathKey(gone->path());
    PreviewCache cache;
    QSignalSpy processed(&cache, &PreviewCache::designProcessed);
    QList<QSharedPointer<IFile>> calls;
    RecordingListener listener(&calls);

    QCOMPARE(cache.preview(gone, 200, &listener), cache.loadingImage());
    QVERIFY(waitUntilTheResultIsOnItsWay(cache, key));
    QCOMPARE(cache.preview(gone, 200, &listener), cache.errorImage());
    QTRY_COMPARE(processed.size(), 1);
    QCoreApplication::processEvents();
    QVERIFY(calls.isEmpty());
    QCOMPARE(cache.preview(gone, 200, &listener), cache.errorImage());
}

void TestPreviewCache::entryOfAnotherSizeIsReplacedOnRequest()
{
    const QByteArray bytes = dstDesign(70);
    const QSharedPointer<File> file = design(QStringLiteral("tulip.dst"), bytes);
    file->setContentHash(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
    PreviewCache cache;

    // Without a listener the full image is rendered at once and kept.
    QCOMPARE(longerSide(cache.preview(file, 1000, nullptr)), 400);

    QList<QSharedPointer<IFile>> calls;
    RecordingListener listener(&calls);
    QCOMPARE(longerSide(cache.preview(file, 200, &listener)), 400);
    QTRY_COMPARE(calls.size(), 1);
    QCOMPARE(longerSide(cache.preview(file, 200, &listener)), 200);
    // The small entry does not serve a full-size ask; that one renders again.
    QCOMPARE(longerSide(cache.preview(file, 400, nullptr)), 400);
    QCOMPARE(longerSide(cache.preview(file, 200, &listener)), 200);
    QCoreApplication::processEvents();
    QCOMPARE(calls.size(), 1);
}

void TestPreviewCache::eachRegisteredDesignIsCalledBack()
{
    // Two records of one design (a copy in another folder): same digest.
    const QByteArray bytes = dstDesign(90);
    const QSharedPointer<File> original = design(QStringLiteral("a/rose.dst"), bytes);
    const QSharedPointer<File> copy = design(QStringLiteral("b/rose.dst"), bytes);
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    original->setContentHash(digest);
    copy->setContentHash(digest);
    PreviewCache cache;

    QList<QSharedPointer<IFile>> calls;
    RecordingListener listener(&calls);
    cache.preview(original, 400, &listener);
    cache.preview(copy, 400, &listener);
    cache.preview(original, 400, &listener);
    QTRY_COMPARE(calls.size(), 2);
    QCoreApplication::processEvents();
    QCOMPARE(calls.size(), 2);
    QVERIFY(calls.contains(original) && calls.contains(copy));
}

void TestPreviewCache::fillCountsOnlyDesignsStillMissing()
{
    PreviewCache::FillProgress fill;
    fill.begin(4);
    QVERIFY(!fill.markDone("early")); // before the sweeper's list
    QVERIFY(!fill.setMissing(3, {"a"})); // a superseded sweep's list
    QVERIFY(fill.setMissing(4, {"early", "a", "b"}));
    QCOMPARE(fill.total, 2);
    QVERIFY(!fill.markDone("early"));
    QVERIFY(!fill.markDone("unrelated"));
    QVERIFY(fill.markDone("a"));
    QVERIFY(!fill.markDone("a"));
    QCOMPARE(fill.done, 1);
    fill.finish();
    QVERIFY(!fill.markDone("b"));
    QVERIFY(!fill.setMissing(4, {"b"}));
}

void TestPreviewCache::sweepReportsProgressAndFinishesOnce()
{
    // Designs that cannot be read fail at once, which makes the fill quick.
    QList<QSharedPointer<IFile>> files;
    for (int i = 0; i < 120; ++i)
        files.append(design(QStringLiteral("missing-%1.dst").arg(i)));
    PreviewCache cache;
    QSignalSpy started(&cache, &PreviewCache::previewWorkStarted);
    QSignalSpy totals(&cache, &PreviewCache::previewRenderTotal);
    QSignalSpy progress(&cache, &PreviewCache::previewRenderProgress);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);

    // The first sweep is superseded at once and never reports finishing.
    cache.startSweep(files);
    cache.startSweep(files);
    QVERIFY(cache.isFillActive());
    // 120 reads, which cores busy with other tests can stretch well past
    // the usual 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QVERIFY(!cache.isFillActive());
    QCOMPARE(started.size(), 2);
    QCOMPARE(totals.size(), 1);
    QCOMPARE(totals[0][0].toInt(), 120);
    QList<QList<QVariant>> steps;
    for (const QList<QVariant> &step : std::as_const(progress))
        steps.append(step);
    QCOMPARE(steps, QList<QList<QVariant>>({{50, 120}, {100, 120}, {120, 120}}));

    // Every design failed: the next sweep has nothing to do.
    cache.startSweep(files);
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(totals.size(), 1);

    // Clearing forgets the failures and ends a fill without reporting it.
    cache.clear();
    cache.startSweep(files);
    cache.clear();
    QVERIFY(!cache.isFillActive());
    QTest::qWait(50);
    QCOMPARE(finished.size(), 2);
}

void TestPreviewCache::pausedPreviewsReadNoDesign_data()
{
    QTest::addColumn<bool>("withDigest");
    QTest::addColumn<QByteArray>("stored"); // "picture", "broken" (does not decode) or empty: no PNG
    QTest::newRow("without a digest") << false << QByteArray();
    QTest::newRow("digest without a stored preview") << true << QByteArray();
    QTest::newRow("digest with a stored preview, which shows") << true << QByteArray("picture");
    QTest::newRow("digest with a stored preview that does not decode") << true << QByteArray("broken");
}

// Paused after render crashes, previews come from memory and the previews
// folder alone: a design whose picture is not stored would be read by a
// worker, a synchronous ask or a fill, which is what crashed.
void TestPreviewCache::pausedPreviewsReadNoDesign()
{
    QFETCH(bool, withDigest);
    QFETCH(QByteArray, stored);
    const QByteArray bytes = dstDesign(60);
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    const QSharedPointer<File> file = design(QStringLiteral("rose.dst"), bytes);
    if (withDigest) {
        file->setContentHash(digest);
        file->setStitchCount(60);
    }
    const QString png = GlobalSettings().previewFilePath(digest);
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::darkGreen);
    QDir().mkpath(QFileInfo(png).path());
    if (stored == "picture")
        QVERIFY(picture.save(png, "PNG"));
    if (stored == "broken") {
        QFile broken(png);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\x89PNG\r\n\x1a\n cut short");
    }

    DesignReadCounter reads;
    PreviewCache cache;
    QSignalSpy processed(&cache, &PreviewCache::designProcessed);
    QSignalSpy totals(&cache, &PreviewCache::previewRenderTotal);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.setPaused(true);

    QList<QSharedPointer<IFile>> calls;
    RecordingListener listener(&calls);
    QCOMPARE(cache.loadingImage().size(), QSize(400, 400));
    const QImage expected = stored == "picture" ? picture : cache.loadingImage();
    QCOMPARE(cache.preview(file, 0, &listener), expected);
    QCOMPARE(cache.preview(file, 64, &listener), expected);
    QCOMPARE(cache.preview(file, 0, nullptr), expected);
    QCOMPARE(cache.queue().pendingCount(), 0);

    cache.startSweep({file});
    QTRY_COMPARE(finished.size(), 1);
    // A worker would have read it by now.
    QTest::qWait(50);
    QCOMPARE(totals.size(), 0);
    QCOMPARE(processed.size(), 0);
    QVERIFY(calls.isEmpty());
    QCOMPARE(reads.reads(file->path()), 0);
}

void TestPreviewCache::unreadableDesignIsReadAgainOnlyOnceItChanged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("broken file") << QByteArray("not a design at all");
}

void TestPreviewCache::unreadableDesignIsReadAgainOnlyOnceItChanged()
{
    QFETCH(QByteArray, content);
    const QDateTime written = QDateTime::currentDateTime().addDays(-2);
    m_tree->file(QStringLiteral("designs/broken.pes"), content, written);
    const QSharedPointer<File> file = design(QStringLiteral("broken.pes"));

    // The first start reads it, finds no design and learns its digest, which
    // the library keeps.
    QByteArray digest;
    {
        PreviewCache cache;
        QSignalSpy processed(&cache, &PreviewCache::designProcessed);
        QSignalSpy totals(&cache, &PreviewCache::previewRenderTotal);
        QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
        cache.startSweep({file});
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(totals.size(), 1);
        QCOMPARE(processed.size(), 1);
        digest = processed[0][1].toByteArray();
        QCOMPARE(digest, QCryptographicHash::hash(content, QCryptographicHash::Md5));
    }
    file->setContentHash(digest);

    // The next starts leave the unchanged file alone: no import to announce,
    // and its tile is the error tile at once.
    for (int start = 0; start < 2; ++start) {
        PreviewCache cache;
        QSignalSpy totals(&cache, &PreviewCache::previewRenderTotal);
        QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
        cache.startSweep({file});
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(totals.size(), 0);
        QList<QSharedPointer<IFile>> calls;
        RecordingListener listener(&calls);
        QCOMPARE(cache.preview(file, 100, &listener), cache.errorImage());
    }

    // Once the file changed it is read again.
    m_tree->setModified(QStringLiteral("designs/broken.pes"), written.addSecs(60));
    PreviewCache cache;
    QSignalSpy totals(&cache, &PreviewCache::previewRenderTotal);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startSweep({file});
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(totals.size(), 1);
}

void TestPreviewCache::sameBytesUnderTwoSuffixesAreJudgedApart_data()
{
    QTest::addColumn<bool>("byFill");
    QTest::newRow("asked by the tiles") << false;
    QTest::newRow("through the fill") << true;
}

// rose.dst and rose.vp3 hold the same bytes, which the DST reader takes and
// the VP3 reader refuses. The failure was kept under the digest they share,
// in the session and in the record of the previews folder: rose.dst showed
// the VP3 reader's error after a restart, and a catalog left both out.
void TestPreviewCache::sameBytesUnderTwoSuffixesAreJudgedApart()
{
    QFETCH(bool, byFill);
    const QByteArray bytes = dstDesign(40);
    QString refusal;
    QVERIFY(Embroidery::EmbroideryIO::readByteArray(QStringLiteral("rose.dst"), bytes));
    QVERIFY(!Embroidery::EmbroideryIO::readByteArray(QStringLiteral("rose.vp3"), bytes, &refusal));
    QVERIFY(!refusal.isEmpty());
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    // One size and time for both, as a copy keeps them.
    const QDateTime written = QDateTime::currentDateTime().addDays(-1);
    m_tree->file(QStringLiteral("designs/rose.vp3"), bytes, written)
        .file(QStringLiteral("designs/rose.dst"), bytes, written);
    const QSharedPointer<File> vp3 = design(QStringLiteral("rose.vp3"));
    const QSharedPointer<File> dst = design(QStringLiteral("rose.dst"));
    const DesignFailure refused{DesignFailure::Unreadable, refusal};

    // The first start reads both by path and the library keeps the digest
    // each read found; the second starts over the same previews folder.
    for (int start = 0; start < 2; ++start) {
        if (start == 1) {
            vp3->setContentHash(digest);
            dst->setContentHash(digest);
            // An earlier version's record of the digest, which names no
            // format: the design is read again rather than shown as refused.
            QFile old(GlobalSettings().previewFilePath(QByteArray()) + QString::fromLatin1(digest.toHex())
                      + QLatin1String(UnreadableDesigns::suffix));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray::number(bytes.size()) + ' ' + QByteArray::number(written.toSecsSinceEpoch())
                      + "\nunreadable Unexpected end of file.\n");
        }
        PreviewCache cache;
        QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
        if (byFill) {
            cache.startSweep({vp3, dst});
            QTRY_COMPARE(finished.size(), 1);
            // The fill found rose.vp3's record before any tile asked.
            if (start == 1)
                QVERIFY(cache.queue().isFailed(PreviewRequestQueue::designKey(digest, vp3->path())));
        }
        QList<QSharedPointer<IFile>> calls;
        RecordingListener listener(&calls);
        QTRY_COMPARE(cache.preview(vp3, 400, &listener), cache.errorImage());
        QTRY_VERIFY(cache.preview(dst, 400, &listener) != cache.loadingImage());
        const QImage picture = cache.preview(dst, 400, &listener);
        QVERIFY(picture != cache.errorImage());
        QCOMPARE(longerSide(picture), 400);
        QVERIFY2(cache.failure(dst).isNull(), qPrintable(cache.failure(dst).text()));
        QCOMPARE(cache.failure(vp3), refused);
    }
}

void TestPreviewCache::synchronousAskTakesTheResultOfAWorkersRead_data()
{
    QTest::addColumn<bool>("drawable");
    // The worker is still inside its read when the GUI thread asks; else
    // its read has ended and the result waits in the event queue.
    QTest::addColumn<bool>("stillReading");
    QTest::newRow("design, worker reading") << true << true;
    QTest::newRow("design, result on its way") << true << false;
    QTest::newRow("no design, worker reading") << false << true;
    QTest::newRow("no design, result on its way") << false << false;
}

// A tile's read of a design and a synchronous ask for it (a catalog) read
// the file twice when they met, and a design that held none had its record
// written twice in the previews folder: the GUI thread waits for the
// worker's read instead, and takes its result.
void TestPreviewCache::synchronousAskTakesTheResultOfAWorkersRead()
{
    QFETCH(bool, drawable);
    QFETCH(bool, stillReading);
    // Cut off inside its header: the reader refuses it.
    const QSharedPointer<File> file = drawable ? design(QStringLiteral("held/rose.dst"), dstDesign(70))
                                               : design(QStringLiteral("held/rose.pes"),
                                                        DesignSamples::sampleOf(QStringLiteral("pes")).left(40));
    const QByteArray pathKey = PreviewRequestQueue::pathKey(file->path());
    HeldReads held(m_tree->path(QStringLiteral("designs/held/")));
    if (!stillReading)
        held.open();
    // The worker's new PNG is not on the disk yet when the full picture is
    // asked for: the tile asked for a smaller one.
    HeldWrites writes;
    PreviewCache cache;
    const auto openBeforeJoining = qScopeGuard([&writes] { writes.open(); });
    QSignalSpy processed(&cache, &PreviewCache::designProcessed);
    QList<QSharedPointer<IFile>> calls;
    RecordingListener listener(&calls);

    QCOMPARE(cache.preview(file, 120, &listener), cache.loadingImage());
    // Let go of the worker once the GUI thread waits for it, or once it
    // has not waited.
    std::atomic<bool> asked{false};
    std::atomic<bool> sawTheWait{false};
    std::thread release;
    if (stillReading) {
        QVERIFY(held.waitUntilHolding(1));
        release = std::thread([&] {
            QDeadlineTimer deadline(10000);
            while (!asked && !deadline.hasExpired()) {
                if (cache.queue().claimsWaitingCount() > 0) {
                    sawTheWait = true;
                    break;
                }
                QThread::msleep(1);
            }
            held.open();
        });
    } else {
        QVERIFY(waitUntilTheResultIsOnItsWay(cache, pathKey));
    }
    const QImage image = cache.preview(file, 0, nullptr);
    asked = true;
    if (release.joinable())
        release.join();
    writes.open();

    QCOMPARE(held.reads(file->path()), 1);
    QCOMPARE(sawTheWait.load(), stillReading);
    if (drawable) {
        QCOMPARE(longerSide(image), 400);
        QVERIFY(image != cache.errorImage());
    } else {
        QCOMPARE(image, cache.errorImage());
        QCOMPARE(cache.failure(file).kind, DesignFailure::Unreadable);
    }
    QCOMPARE(processed.size(), 1);
    QTRY_COMPARE(calls.size(), 1);
    QTest::qWait(100);
    QCOMPARE(held.reads(file->path()), 1);
    QCOMPARE(processed.size(), 1);
    QVERIFY(cache.queue().isIdle());
}

// A catalog asked for during a first start's fill read designs that the
// fill read again a moment later: the GUI thread's read takes the design's
// request from the fill, which counts it done.
void TestPreviewCache::fillReadsNoDesignTheGuiThreadRead()
{
    const QList<QSharedPointer<IFile>> files = {design(QStringLiteral("held/first.dst"), dstDesign(30)),
                                                design(QStringLiteral("held/second.dst"), dstDesign(45)),
                                                design(QStringLiteral("lily.dst"), dstDesign(60)),
                                                design(QStringLiteral("broken.pes"),
                                                       DesignSamples::sampleOf(QStringLiteral("pes")).left(40))};
    HeldReads held(m_tree->path(QStringLiteral("designs/held/")));
    PreviewCache cache;
    // Its workers could not be joined while held.
    const auto openBeforeJoining = qScopeGuard([&held] { held.open(); });
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startSweep(files);
    // Both workers hold the fill's first two designs; the others wait.
    QTRY_COMPARE(cache.queue().pendingCount(), 2);
    QVERIFY(held.waitUntilHolding(2));

    QVERIFY(cache.preview(files.at(2), 0, nullptr) != cache.errorImage());
    QCOMPARE(cache.preview(files.at(3), 0, nullptr), cache.errorImage());
    QCOMPARE(cache.queue().pendingCount(), 0);
    held.open();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(cache.fillProgress().done, cache.fillProgress().total);
    for (const QSharedPointer<IFile> &file : files)
        QCOMPARE(held.reads(file->path()), 1);
}

// A record with its digest but not the details is read by its path by the
// fill. A tile that asked for it by its digest meanwhile had the other
// worker read the same bytes again, as the first one's PNG was not stored
// yet: it waits for that read, and takes the PNG.
void TestPreviewCache::tileWaitsForTheFillsReadOfTheDesignByPath()
{
    const QByteArray bytes = dstDesign(75);
    const QSharedPointer<File> file = design(QStringLiteral("held/rose.dst"), bytes);
    file->setContentHash(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
    const QByteArray designKey = PreviewRequestQueue::designKey(file->contentHash(), file->path());
    HeldReads held(m_tree->path(QStringLiteral("designs/held/")));
    // The PNG stays with the writer.
    HeldWrites writes;
    PreviewCache cache;
    const auto openBeforeJoining = qScopeGuard([&] {
        held.open();
        writes.open();
    });
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startSweep({file});
    QTRY_VERIFY(cache.queue().isActive(PreviewRequestQueue::pathKey(file->path())));
    QVERIFY(held.waitUntilHolding(1));

    QList<QSharedPointer<IFile>> calls;
    RecordingListener listener(&calls);
    QCOMPARE(cache.preview(file, 120, &listener), cache.loadingImage());
    // The other worker has taken the tile's request, and waits or reads.
    QTRY_VERIFY(cache.queue().isActive(designKey)
                && (cache.queue().workersWaitingForReadsCount() == 1 || held.reads(file->path()) == 2));
    held.open();
    // Called back with the fill's full picture, or with its own, whichever
    // arrives first; both come from the one read.
    QTRY_VERIFY(finished.size() == 1 && cache.queue().isIdle());
    QVERIFY(!calls.isEmpty());
    QCOMPARE(longerSide(cache.preview(file, 120, &listener)), 120);
    QCOMPARE(held.reads(file->path()), 1);
}

void TestPreviewCache::shutdownJoinsThreadsWithWorkQueued()
{
    // With the writer held, the workers take what it has room for and then
    // wait for room, leaving one design of the fill queued. The samples
    // spread their stitches over three colour blocks, so stitch counts three
    // apart give distinct designs.
    HeldWrites gate;
    QList<QSharedPointer<IFile>> files;
    for (int i = 0; i < takenWhileHeld + 1; ++i)
        files.append(design(QStringLiteral("d%1.dst").arg(i), dstDesign(30 + 3 * i)));
    QList<QSharedPointer<IFile>> calls;
    RecordingListener listener(&calls);
    auto cache = std::make_unique<PreviewCache>();
    const auto openBeforeJoining = qScopeGuard([&gate] { gate.open(); });
    cache->startSweep(files);
    QTRY_VERIFY_WITH_TIMEOUT(cache->queue().waitingForRoomCount() == 2 && cache->queue().pendingCount() == 1,
                             fillTimeoutMs);

    // Shutdown lets the waiting workers go while the writer is still held.
    GateOpener opener(gate, cache->queue());
    cache->shutdown();
    QVERIFY2(opener.workersLeft(), "shutdown left the workers waiting for the writer");
    QCOMPARE(cache->queue().pendingCount(), 1);
    cache->shutdown(); // nothing left to stop
    // Asks are still answered from memory, but nothing serves them.
    const QSharedPointer<File> late = design(QStringLiteral("late.dst"), dstDesign(50));
    QCOMPARE(cache->preview(late, 100, &listener), cache->loadingImage());
    cache.reset(); // would abort on a thread still running
}

QTEST_GUILESS_MAIN(TestPreviewCache)
#include "tst_previewcache.moc"
