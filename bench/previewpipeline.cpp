// Previews per second through the preview pipeline (sweeper, two workers,
// disk writer), cold (read, hash, parse, render, write the PNG) and warm (the
// PNG is on disk and only loaded), beside the same work on one thread without
// the pipeline: read, hash, parse, render and PNG encoding in memory, and the
// same work on two plain threads, which shows how far rendering itself scales
// on two threads. Designs of 5,000 to 50,000 stitches in four formats.
// Target: cold previews per second on two workers at least 1.6 times the
// one-thread figure, i.e. the pipeline adds little to the work itself. Wall
// times: on a loaded machine the two workers may not get two cores.
//
// Then tiles asked on screen while a fill runs against a slow disk (every
// PNG write slowed to 200 ms, as on a network home folder): 12 designs the
// fill has not reached yet, and 12 outside it, against the same 12 asked
// without a fill. Target: a fill adds little to the time until they show.
//
// Then a fill of a large collection: 10,000 distinct small designs in 200
// folders, which two workers render faster than one writer stores them as
// PNGs. It reports the PNGs written against the designs rendered, and what a
// second fill over the same library (the next start) renders again.
// Target: every rendered design has its PNG, and the second fill renders
// nothing.

#include "bench/distinctdesigns.h"
#include "bench/previewfolderwaits.h"
#include "bench/runtimes.h"
#include "embroidery/embroideryio.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/project.h"
#include "previews/diskwriter.h"
#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"
#include "previews/previewrenderer.h"
#include "tests/support/designsamples.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageWriter>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

namespace {

constexpr int designCount = 48;
// Each throughput run lasts some 50 to 100 ms, where one hiccup of the
// machine weighs a lot: the best of many runs shows the work itself.
constexpr int runs = 15;
constexpr int tileRuns = 3;
constexpr int fillDesignCount = 10000;
constexpr int fillFolderCount = 200;
constexpr int slowWriteMs = 200;
constexpr int slowFillDesignCount = 1000;
constexpr int tilesOnScreen = 12;
constexpr int tileWaitLimitMs = 60000;

using Design = BenchDesign;

QList<Design> generateDesigns(TemporaryTree &tree)
{
    const QStringList formats = {QStringLiteral("dst"), QStringLiteral("pes"), QStringLiteral("jef"),
                                 QStringLiteral("exp")};
    std::printf("generating %d designs of 5,000 to 50,000 stitches...\n", designCount);
    std::fflush(stdout);
    QList<Design> designs;
    qint64 bytes = 0;
    for (int i = 0; i < designCount; ++i) {
        const int stitches = 5000 + i * (45000 / (designCount - 1));
        const QString suffix = formats.at(i % formats.size());
        for (const DesignSamples::Sample &sample : DesignSamples::allFormats(stitches)) {
            if (sample.suffix != suffix)
                continue;
            const QString name = QStringLiteral("designs/design-%1.%2").arg(i).arg(suffix);
            tree.file(name, sample.bytes);
            designs.append({tree.path(name), QCryptographicHash::hash(sample.bytes, QCryptographicHash::Md5)});
            bytes += sample.bytes.size();
            break;
        }
    }
    std::printf("%lld bytes of designs\n", bytes);
    return designs;
}

// The pipeline's own work for one design, without queues or threads.
void renderInline(const Design &design)
{
    QFile file(design.path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(design.path));
    const QByteArray bytes = file.readAll();
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    Q_UNUSED(digest);
    const auto pattern = Embroidery::EmbroideryIO::readByteArray(design.path, bytes);
    const QImage image = PreviewRenderer().render(pattern, 400.0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(11);
    if (image.isNull() || !writer.write(image))
        qFatal("rendering failed for %s", qPrintable(design.path));
}

class CountingListener : public PreviewCacheListener
{
public:
    void previewAvailable(const QSharedPointer<IFile> &) override
    {
        if (++calls == expected)
            loop.quit();
    }
    int calls = 0;
    int expected = 0;
    QEventLoop loop;
};

QList<QSharedPointer<IFile>> records(Project *project, const QList<Design> &designs, bool withDigest)
{
    QList<QSharedPointer<IFile>> files;
    for (const Design &design : designs) {
        auto *file = new File(project);
        file->setPath(design.path);
        // A record keeps its digest with what the same read told of the
        // design, the stitch count among it; one without is read again.
        if (withDigest) {
            file->setContentHash(design.digest);
            file->setStitchCount(1);
        }
        files.append(QSharedPointer<IFile>(file));
    }
    return files;
}

// Waits until the folder's PNG count has not moved for a while: the writer
// may still hold images after the fill has ended.
int settledPngCount(const QString &folder)
{
    int count = pngCount(folder);
    QElapsedTimer still;
    still.start();
    while (still.elapsed() < 3000) {
        QThread::msleep(100);
        const int now = pngCount(folder);
        if (now != count) {
            count = now;
            still.restart();
        }
    }
    return count;
}

// Every PNG write takes that long before it starts.
class SlowWrites : public DiskWriter::WriteGate
{
public:
    explicit SlowWrites(int delayMs)
        : m_delayMs(delayMs)
    {
    }
    void beforeWrite(const QString &) override { QThread::msleep(m_delayMs); }

private:
    int m_delayMs;
};

// Runs the event loop until the queue has not shrunk for half a second: the
// fill is as far as the slow writer lets it go.
void waitUntilTheFillIsHeld(PreviewCache &cache)
{
    int pending = cache.queue().pendingCount();
    QElapsedTimer still;
    still.start();
    QElapsedTimer limit;
    limit.start();
    while (still.elapsed() < 500 && limit.elapsed() < tileWaitLimitMs) {
        QEventLoop wait;
        QTimer::singleShot(20, &wait, &QEventLoop::quit);
        wait.exec();
        const int now = cache.queue().pendingCount();
        if (now != pending) {
            pending = now;
            still.restart();
        }
    }
}

// Milliseconds from asking for the tiles until the last has arrived, during a
// fill of `fill` unless it is empty; -1 when they did not all arrive within
// the limit.
double tilesArrivalMs(Project *project, const QString &previews, const QList<Design> &tiles,
                      const QList<Design> &fill)
{
    QDir(previews).removeRecursively();
    PreviewCache cache;
    if (!fill.isEmpty()) {
        cache.startSweep(records(project, fill, false));
        waitUntilTheFillIsHeld(cache);
    }
    CountingListener listener;
    listener.expected = int(tiles.size());
    const QList<QSharedPointer<IFile>> files = records(project, tiles, false);
    QElapsedTimer timer;
    timer.start();
    for (const QSharedPointer<IFile> &file : files)
        cache.preview(file, 100, &listener);
    QTimer::singleShot(tileWaitLimitMs, &listener.loop, &QEventLoop::quit);
    if (listener.calls < listener.expected)
        listener.loop.exec();
    const double ms = timer.nsecsElapsed() / 1e6;
    cache.shutdown();
    return listener.calls == listener.expected ? ms : -1;
}

struct FillResult
{
    int rendered = 0; // designs read and drawn (not failed)
    double seconds = 0;
};

// One fill over the designs, as at a start, until the cache reports it done.
FillResult runFill(Project *project, const QList<Design> &designs, bool withDigest)
{
    FillResult result;
    PreviewCache cache;
    QObject::connect(&cache, &PreviewCache::designProcessed, &cache, [&](const QByteArray &, const QByteArray &digest) {
        result.rendered += digest.isEmpty() ? 0 : 1;
    });
    QObject::connect(&cache, &PreviewCache::designFailed, &cache, [&] { --result.rendered; });
    QEventLoop loop;
    QObject::connect(&cache, &PreviewCache::previewWorkFinished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    cache.startSweep(records(project, designs, withDigest));
    loop.exec();
    result.seconds = timer.nsecsElapsed() / 1e9;
    // The cache goes only once the writer has stored what it holds.
    settledPngCount(GlobalSettings().previewFilePath(QByteArray()));
    return result;
}

void report(const char *what, const RunTimes &times)
{
    std::printf("%-46s %8.1f %8.1f %10.1f\n", what, times.bestMs, times.medianMs,
                designCount / (times.bestMs / 1000.0));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    SettingsSandbox sandbox;
    TemporaryTree tree;
    const QList<Design> designs = generateDesigns(tree);
    GlobalSettings().setApplicationDataPath(tree.path(QStringLiteral("data")));
    const QString previews = tree.path(QStringLiteral("data/previews"));
    const auto project = QSharedPointer<Project>::create();

    const RunTimes inlineTimes = timeRuns(runs, [&] {
        for (const Design &design : designs)
            renderInline(design);
    });
    const RunTimes twoThreadTimes = timeRuns(runs, [&] {
        std::atomic<qsizetype> next{0};
        const auto work = [&] {
            for (qsizetype i = next++; i < designs.size(); i = next++)
                renderInline(designs.at(i));
        };
        std::thread other(work);
        work();
        other.join();
    });

    // Cold: a fill over designs whose digest is not known yet and that have
    // no PNG, from its start until every PNG is on disk. The cache starts and
    // stops outside the timed span, as it does once per run of the program.
    std::optional<PreviewCache> coldCache;
    const RunTimes coldTimes = timeRuns(
        runs,
        [&] {
            coldCache.reset();
            QDir(previews).removeRecursively();
            coldCache.emplace();
        },
        [&] {
            PreviewCache &cache = *coldCache;
            QEventLoop loop;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (!cache.isFillActive() && pngCount(previews) == designCount)
                    loop.quit();
            });
            poll.start(2);
            cache.startSweep(records(project.data(), designs, false));
            loop.exec();
        });
    coldCache.reset();

    // Warm: the digests are known and the PNGs exist; a fresh cache asks for
    // every design, as the grid does.
    const RunTimes warmTimes = timeRuns(runs, [&] {
        PreviewCache cache;
        CountingListener listener;
        listener.expected = designCount;
        const QList<QSharedPointer<IFile>> files = records(project.data(), designs, true);
        for (const QSharedPointer<IFile> &file : files)
            cache.preview(file, 0, &listener);
        listener.loop.exec();
        cache.shutdown();
    });

    std::printf("\n%d designs, %d runs                                best ms  median ms  previews/s\n",
                designCount, runs);
    report("one thread: read, render, encode PNG", inlineTimes);
    report("two plain threads: the same work", twoThreadTimes);
    report("pipeline cold: read, render, write (2 workers)", coldTimes);
    report("pipeline warm: PNG on disk (2 workers)", warmTimes);
    std::printf("\ncold pipeline / one thread: %.2fx (target at least 1.60x)\n",
                inlineTimes.bestMs / coldTimes.bestMs);
    std::printf("two plain threads / one thread: %.2fx (what rendering allows)\n",
                inlineTimes.bestMs / twoThreadTimes.bestMs);
    std::printf("cold pipeline / two plain threads: %.2fx\n", twoThreadTimes.bestMs / coldTimes.bestMs);

    // Tiles on screen during a fill, with a slow disk.
    {
        TemporaryTree slowTree;
        const QList<Design> slowFill =
            generateDistinctDesigns(slowTree, QStringLiteral("fill"), slowFillDesignCount, 20);
        const QList<Design> unreached = slowFill.mid(slowFill.size() - tilesOnScreen);
        const QList<Design> outside =
            generateDistinctDesigns(slowTree, QStringLiteral("outside"), tilesOnScreen, 1);
        SlowWrites slow(slowWriteMs);
        DiskWriter::setWriteGate(&slow);
        const auto median = [&](const QList<Design> &tiles, const QList<Design> &fill) {
            QList<double> times;
            for (int run = 0; run < tileRuns; ++run)
                times.append(tilesArrivalMs(project.data(), previews, tiles, fill));
            std::sort(times.begin(), times.end());
            return times.contains(-1) ? -1.0 : times.at(tileRuns / 2);
        };
        const double alone = median(outside, {});
        const double joined = median(unreached, slowFill);
        const double beside = median(outside, slowFill);
        DiskWriter::setWriteGate(nullptr);
        std::printf("\n%d tiles on screen, each PNG write slowed to %d ms        median ms (-1: not all within %d s)\n",
                    tilesOnScreen, slowWriteMs, tileWaitLimitMs / 1000);
        std::printf("%-58s %10.1f\n", "no fill", alone);
        std::printf("during a fill of %-5d designs the fill has not reached          %10.1f\n",
                    slowFillDesignCount, joined);
        std::printf("during a fill of %-5d designs outside the fill                  %10.1f\n",
                    slowFillDesignCount, beside);
    }

    // The fill of a large collection, from an empty previews folder.
    QDir(previews).removeRecursively();
    TemporaryTree fillTree;
    const QList<Design> fillDesigns =
        generateDistinctDesigns(fillTree, QStringLiteral("fill"), fillDesignCount, fillFolderCount);
    const FillResult first = runFill(project.data(), fillDesigns, false);
    const int written = pngCount(previews);
    const FillResult second = runFill(project.data(), fillDesigns, true);
    const int writtenAfterSecond = pngCount(previews);
    std::printf("\nfill of %d distinct designs             rendered  PNGs written  without PNG  seconds\n",
                fillDesignCount);
    std::printf("%-40s %8d %13d %12d %8.1f\n", "first fill (empty previews folder)", first.rendered, written,
                first.rendered - written, first.seconds);
    std::printf("%-40s %8d %13d %12d %8.1f\n", "second fill (the next start)", second.rendered,
                writtenAfterSecond, fillDesignCount - writtenAfterSecond, second.seconds);
    std::printf("\nPNGs written / designs rendered by the first fill: %.1f%% (target 100%%)\n",
                first.rendered ? 100.0 * written / first.rendered : 0.0);
    std::printf("designs the second fill rendered again: %d (target 0)\n", second.rendered);
    return 0;
}
