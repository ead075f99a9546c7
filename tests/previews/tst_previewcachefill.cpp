#include "previews/previewcache.h"

#include "interop/organization.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "tests/previews/heldwrites.h"
#include "tests/support/designsamples.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// What a worker has taken off the queue by the time the held writer stops the
// fill: the image the writer holds, the fill's share of the queue and one in
// each of the two workers.
constexpr int takenWhileHeld = 1 + DiskWriter::maxFillPending + 2;

// Hundreds of PNG writes, each synced to disk, on a machine busy with other
// tests.
constexpr int fillTimeoutMs = 60000;

QStringList pngNames()
{
    return QDir(GlobalSettings().previewFilePath(QByteArray()))
        .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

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
    void fillWaitingForTheWriterLetsClearAndShutdownThrough();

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
        QSignalSpy failed(&cache, &PreviewCache::designFailed);
        QSignalSpy finished(&cache, &PreviewCache::previewWorkFinished);
        cache.startSweep(files);

        // The writer is held before its first PNG: the renderers outrun it
        // until the fill's share of its queue is full, and then wait for it.
        // (Had they rendered on, the queue would be empty by now.)
        QTRY_VERIFY_WITH_TIMEOUT(cache.queue().pendingCount() <= files.size() - takenWhileHeld, fillTimeoutMs);
        QTest::qWait(500);
        QVERIFY2(cache.queue().pendingCount() > 0, "the fill rendered on while the writer was held");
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

void TestPreviewCacheFill::fillWaitingForTheWriterLetsClearAndShutdownThrough()
{
    HeldWrites gate;
    const QList<QSharedPointer<IFile>> files = designs(takenWhileHeld + 40, 0);
    auto cache = std::make_unique<PreviewCache>();
    const auto openBeforeJoining = qScopeGuard([&gate] { gate.open(); });
    cache->startSweep(files);
    QTRY_VERIFY_WITH_TIMEOUT(cache->queue().pendingCount() <= files.size() - takenWhileHeld, fillTimeoutMs);
    QVERIFY(cache->isFillActive());

    // Both workers wait for the held writer; neither call waits for them.
    cache->clear();
    QVERIFY(!cache->isFillActive());
    QCOMPARE(cache->queue().pendingCount(), 0);
    cache->startSweep(files);
    QVERIFY(cache->isFillActive());

    // A slow disk from here on: the waiting workers get their places as the
    // writer goes on and end; the writer stops with images still queued.
    gate.open(5);
    cache->shutdown();
    cache.reset(); // would abort on a thread still running
}

QTEST_GUILESS_MAIN(TestPreviewCacheFill)
#include "tst_previewcachefill.moc"
