#include "previews/previewcache.h"

#include "framework/core/gsettings.h"
#include "interop/organization.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "previews/previewcachelistener.h"
#include "tests/previews/heldwrites.h"
#include "tests/support/designsamples.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QStringList pngNames()
{
    return QDir(GlobalSettings().previewFilePath(QByteArray()))
        .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

struct CountingListener : PreviewCacheListener
{
    void previewAvailable(const QSharedPointer<IFile> &) override { ++calls; }
    int calls = 0;
};

} // namespace

// The fill through the real cache, workers and disk writer, with a writer
// slower than the renderers: a fill must keep every preview it renders.
class TestPreviewCacheFill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fillKeepsEveryPreviewItRenders();
    void tilesOnScreenArriveWhileTheFillWaitsForTheWriter_data();
    void tilesOnScreenArriveWhileTheFillWaitsForTheWriter();
    void fillWaitingForTheWriterLetsClearAndShutdownThrough();
    void renderMarkerStaysSetWhileTheFillWaitsForTheWriter();

private:
    QList<QSharedPointer<IFile>> designs(int readable, int unreadable);

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<TemporaryTree> m_designs;
};

void TestPreviewCacheFill::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestPreviewCacheFill::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_designs = std::make_unique<TemporaryTree>();
}

void TestPreviewCacheFill::cleanup()
{
    m_designs.reset();
    m_library.reset();
}

// Records as a first start finds them: paths only, no digests yet. The
// samples spread their stitches over three colour blocks, so stitch counts
// three apart give distinct designs.
QList<QSharedPointer<IFile>> TestPreviewCacheFill::designs(int readable, int unreadable)
{
    for (int i = 0; i < readable + unreadable; ++i) {
        const QString name = QStringLiteral("folder-%1/design-%2.dst").arg(i % 7).arg(i);
        m_designs->file(name, i < readable ? DesignSamples::sampleOf(QStringLiteral("dst"), 30 + 3 * i)
                                           : QByteArray("not a design ") + QByteArray::number(i));
        m_library->addRecord(m_designs->path(name));
    }
    return m_library->project->files();
}

void TestPreviewCacheFill::fillKeepsEveryPreviewItRenders()
{
    const int readable = DiskWriter::maxPending + 40;
    const int unreadable = 5;
    HeldWrites gate;
    const QList<QSharedPointer<IFile>> files = designs(readable, unreadable);
    QSet<QByteArray> readableDigests;
    {
        PreviewCache cache;
        // Its writer could not be joined while held.
        const auto openBeforeJoining = qScopeGuard([&gate] { gate.open(); });
        QSignalSpy processed(&cache, &PreviewCache::designProcessed);
        QSignalSpy read(&cache, &PreviewCache::metadataReady);
        QSignalSpy failed(&cache, &PreviewCache::designFailed);
        QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
        cache.startSweep(files);

        // The writer is held before its first PNG: the renderers outrun it
        // until the fill's share of its queue is full, and then wait for
        // room before they take another request. (Unreadable designs give
        // their places back, so a few more may have been taken.)
        QTRY_VERIFY_WITH_TIMEOUT(cache.queue().waitingForRoomCount() == 2
                                     && cache.queue().pendingCount() <= files.size() - takenWhileHeld,
                                 fillTimeoutMs);
        QVERIFY(cache.queue().pendingCount() > 0);
        QVERIFY(finished.isEmpty());

        gate.open();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, fillTimeoutMs);
        QCOMPARE(processed.size(), files.size());
        QCOMPARE(failed.size(), unreadable);
        QSet<QByteArray> failedKeys;
        for (const QList<QVariant> &failure : std::as_const(failed))
            failedKeys.insert(failure.at(0).toByteArray());
        for (const QList<QVariant> &result : std::as_const(processed)) {
            const QByteArray digest = result.at(1).toByteArray();
            for (const QSharedPointer<IFile> &file : files) {
                if (PreviewRequestQueue::pathKey(file->path()) == result.at(0).toByteArray())
                    file->setContentHash(digest);
            }
            if (!failedKeys.contains(result.at(0).toByteArray()))
                readableDigests.insert(digest);
        }
        // The library keeps what the read told with the digest.
        for (const QList<QVariant> &result : std::as_const(read)) {
            const auto metadata = result.at(0).value<DesignMetaData>();
            for (const QSharedPointer<IFile> &file : files) {
                if (file->path() == metadata.path)
                    file->setStitchCount(metadata.stitchCount);
            }
        }
        QCOMPARE(readableDigests.size(), readable);
        // The writer may still hold the last of them when the fill ends.
        QTRY_COMPARE_WITH_TIMEOUT(pngNames().size(), readable, fillTimeoutMs);
    }
    QStringList expected;
    for (const QByteArray &digest : std::as_const(readableDigests))
        expected.append(QString::fromLatin1(digest.toHex()) + QStringLiteral(".png"));
    expected.sort();
    QCOMPARE(pngNames(), expected);
    QCOMPARE(gate.paths().size(), readable); // each written once

    // The next start finds nothing to render.
    PreviewCache cache;
    QSignalSpy processed(&cache, &PreviewCache::designProcessed);
    QSignalSpy totals(&cache, &PreviewCache::previewRenderTotal);
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startSweep(files);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(totals.size(), 0);
    QCOMPARE(processed.size(), 0);
}

void TestPreviewCacheFill::tilesOnScreenArriveWhileTheFillWaitsForTheWriter_data()
{
    QTest::addColumn<bool>("inTheFill");
    QTest::newRow("a design outside the fill") << false;
    QTest::newRow("a design the fill has not reached") << true;
}

// A slow disk holds the fill back, never the tiles on screen; a design the
// fill shares with the screen keeps its PNG all the same.
void TestPreviewCacheFill::tilesOnScreenArriveWhileTheFillWaitsForTheWriter()
{
    QFETCH(bool, inTheFill);
    HeldWrites gate;
    const QList<QSharedPointer<IFile>> files = designs(takenWhileHeld + 40, 0);
    m_designs->file(QStringLiteral("elsewhere/design.dst"), DesignSamples::sampleOf(QStringLiteral("dst"), 20));
    const QSharedPointer<IFile> outside = m_library->addRecord(m_designs->path(QStringLiteral("elsewhere/design.dst")));
    PreviewCache cache;
    const auto openBeforeJoining = qScopeGuard([&gate] { gate.open(); });
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startSweep(files);
    QTRY_VERIFY_WITH_TIMEOUT(cache.queue().waitingForRoomCount() == 2
                                 && cache.queue().pendingCount() == files.size() - takenWhileHeld,
                             fillTimeoutMs);

    const QSharedPointer<IFile> asked = inTheFill ? files.last() : outside;
    CountingListener listener;
    QCOMPARE(cache.preview(asked, 100, &listener), cache.loadingImage());
    QTRY_COMPARE_WITH_TIMEOUT(listener.calls, 1, fillTimeoutMs);
    const QImage tile = cache.preview(asked, 100, &listener);
    QVERIFY(tile != cache.loadingImage() && tile != cache.errorImage());
    QCOMPARE(qMax(tile.width(), tile.height()), 100);
    // The fill is still held.
    QTRY_COMPARE_WITH_TIMEOUT(cache.queue().waitingForRoomCount(), 2, fillTimeoutMs);
    QCOMPARE(cache.queue().pendingCount(), files.size() - takenWhileHeld - (inTheFill ? 1 : 0));
    QVERIFY(finished.isEmpty());

    gate.open();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, fillTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(pngNames().size(), files.size() + (inTheFill ? 0 : 1), fillTimeoutMs);
}

void TestPreviewCacheFill::fillWaitingForTheWriterLetsClearAndShutdownThrough()
{
    HeldWrites gate;
    const QList<QSharedPointer<IFile>> files = designs(takenWhileHeld + 40, 0);
    auto cache = std::make_unique<PreviewCache>();
    PreviewRequestQueue &queue = cache->queue();
    const auto openBeforeJoining = qScopeGuard([&gate] { gate.open(); });
    cache->startSweep(files);
    QTRY_COMPARE_WITH_TIMEOUT(queue.waitingForRoomCount(), 2, fillTimeoutMs);
    QVERIFY(cache->isFillActive());

    // Both workers wait for room at the held writer; clear does not wait for
    // them, and sends them back to waiting for work.
    cache->clear();
    QVERIFY(!cache->isFillActive());
    QCOMPARE(queue.pendingCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(queue.waitingForRoomCount(), 0, fillTimeoutMs);
    cache->startSweep(files);
    QVERIFY(cache->isFillActive());
    QTRY_COMPARE_WITH_TIMEOUT(queue.waitingForRoomCount(), 2, fillTimeoutMs);

    // Shutdown lets the waiting workers go while the writer is still held.
    GateOpener opener(gate, queue);
    cache->shutdown();
    QVERIFY2(opener.workersLeft(), "shutdown left the workers waiting for the writer");
    cache.reset(); // would abort on a thread still running
}

// The crash marker lives in the settings store, and each write of it syncs
// the store. A worker that let it go whenever the fill waited for room at a
// slow writer wrote it twice for every preview the writer stored: just the
// syncs that holding it from one design to the next is meant to spare.
void TestPreviewCacheFill::renderMarkerStaysSetWhileTheFillWaitsForTheWriter()
{
    const QString markerKey = QStringLiteral("diagnostics/renderInProgress");
    HeldWrites gate;
    const QList<QSharedPointer<IFile>> files = designs(takenWhileHeld + 40, 0);
    PreviewCache cache;
    const auto openBeforeJoining = qScopeGuard([&gate] { gate.open(); });
    QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
    cache.startSweep(files);
    QTRY_COMPARE_WITH_TIMEOUT(cache.queue().waitingForRoomCount(), 2, fillTimeoutMs);
    QCOMPARE(GSettings().value(markerKey).toString(), QStringLiteral("true"));

    // A stand-in value shows whether the marker is written while the writer
    // lets a few previews through, one place at a time.
    {
        GSettings settings;
        settings.setValue(markerKey, QStringLiteral("untouched"));
        settings.sync();
    }
    const qsizetype pending = cache.queue().pendingCount();
    constexpr int letThrough = 10;
    gate.allow(letThrough);
    QTRY_VERIFY_WITH_TIMEOUT(cache.queue().pendingCount() == pending - letThrough
                                 && cache.queue().waitingForRoomCount() == 2,
                             fillTimeoutMs);
    QCOMPARE(GSettings().value(markerKey).toString(), QStringLiteral("untouched"));

    // With nothing left to do, the workers let it go.
    gate.open();
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, fillTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(GSettings().value(markerKey).toString(), QStringLiteral("false"), fillTimeoutMs);
}

QTEST_GUILESS_MAIN(TestPreviewCacheFill)
#include "tst_previewcachefill.moc"
