// A stress run of the fill against a slow disk writer: in each round a fresh
// previews folder, distinct designs without digests (a first start), a writer
// whose every PNG takes a random 0 to 4 ms more, and what a user does
// meanwhile: tiles asked for on screen and synchronous asks from the GUI
// thread, in some rounds a rescan that starts the fill again half-way, in
// others a clear of the cache and a new fill. Counts what went wrong: PNGs
// missing once the writer is done, PNGs written twice, designs the next start
// renders again, and fills, clears or shutdowns that hung (not done within
// 120 s; a shutdown or clear that hangs ends the run with a message).
// Target: no missing PNG, nothing rendered again, no hang. Writes twice are
// wasted work, not lost previews; a rescan or clear that lists the folder
// while the writer still holds images renders those again.
//
//   bench_previewfillstress [rounds]      (default 12)

#include "bench/distinctdesigns.h"
#include "bench/previewfolderwaits.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/project.h"
#include "previews/diskwriter.h"
#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

constexpr int designsPerRound = 600;
constexpr int foldersPerRound = 12;
constexpr int hangLimitMs = 120000;

// Slows every write by a random 0 to 4 ms and counts the writes per path.
class SlowRecordingGate : public DiskWriter::WriteGate
{
public:
    void beforeWrite(const QString &path) override
    {
        int delay = 0;
        {
            QMutexLocker lock(&m_mutex);
            ++m_writes[path];
            delay = int(m_random.bounded(5));
        }
        QThread::msleep(delay);
    }

    int duplicates() const
    {
        QMutexLocker lock(&m_mutex);
        int count = 0;
        for (int writes : m_writes)
            count += writes - 1;
        return count;
    }

    void reset(quint32 seed)
    {
        QMutexLocker lock(&m_mutex);
        m_writes.clear();
        m_random.seed(seed);
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, int> m_writes;
    QRandomGenerator m_random;
};

class IgnoringListener : public PreviewCacheListener
{
public:
    void previewAvailable(const QSharedPointer<IFile> &) override {}
};

// Ends the process, saying what hung, when its scope is not left within the
// limit.
class Watch
{
public:
    explicit Watch(const char *what)
        : m_thread([this, what] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(hangLimitMs);
            while (!m_left.load()) {
                if (std::chrono::steady_clock::now() > deadline) {
                    std::printf("hang: %s did not return within %d ms\n", what, hangLimitMs);
                    std::fflush(stdout);
                    std::_Exit(2);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~Watch()
    {
        m_left.store(true);
        m_thread.join();
    }
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

private:
    std::atomic<bool> m_left{false};
    std::thread m_thread;
};

enum class Disturbance { AsksOnly, Rescan, Clear };

const char *nameOf(Disturbance disturbance)
{
    switch (disturbance) {
    case Disturbance::AsksOnly: return "asks";
    case Disturbance::Rescan: return "asks+rescan";
    case Disturbance::Clear: return "asks+clear";
    }
    return "";
}

struct RoundResult
{
    int readable = 0;
    int missing = 0;
    int duplicates = 0;
    int renderedAgain = 0;
    int hangs = 0;
    double seconds = 0;
};

RoundResult runRound(int round, Disturbance disturbance, const QList<BenchDesign> &designs, Project *project,
                     SlowRecordingGate &gate, const QString &previews)
{
    RoundResult result;
    result.readable = int(designs.size());
    QDir(previews).removeRecursively();
    gate.reset(quint32(round) + 1);
    QRandomGenerator random(quint32(round) * 7919 + 1);

    QList<QSharedPointer<IFile>> files;
    QHash<QString, QSharedPointer<IFile>> byPath;
    for (const BenchDesign &design : designs) {
        auto *file = new File(project);
        file->setPath(design.path);
        files.append(QSharedPointer<IFile>(file));
        byPath.insert(design.path, files.last());
    }

    QElapsedTimer timer;
    timer.start();
    {
        PreviewCache cache;
        QObject::connect(&cache, &PreviewCache::designProcessed, &cache,
                         [&byPath](const QByteArray &key, const QByteArray &digest) {
                             if (PreviewRequestQueue::isPathKey(key) && !digest.isEmpty()) {
                                 if (const auto file = byPath.value(QString::fromUtf8(key.mid(5))))
                                     file->setContentHash(digest);
                             }
                         });
        // With the digest, the library keeps what the read told of the
        // design; a record without it is read again.
        QObject::connect(&cache, &PreviewCache::metadataReady, &cache, [&byPath](const DesignMetaData &metadata) {
            if (const auto file = byPath.value(metadata.path))
                file->setStitchCount(metadata.stitchCount);
        });
        int finished = 0;
        QObject::connect(&cache, &PreviewCache::previewWorkFinished, &cache, [&finished] { ++finished; });
        IgnoringListener listener;
        QTimer asks;
        int ticks = 0;
        QObject::connect(&asks, &QTimer::timeout, &cache, [&] {
            ++ticks;
            const QSharedPointer<IFile> &file = files.at(int(random.bounded(qsizetype(files.size()))));
            if (ticks % 10 == 0)
                cache.preview(file, 400, nullptr);
            else
                cache.preview(file, ticks % 2 ? 100 : 400, &listener);
            if (ticks == 40 && disturbance == Disturbance::Rescan)
                cache.startSweep(files);
            if (ticks == 40 && disturbance == Disturbance::Clear) {
                const Watch watch("clear");
                cache.clear();
                cache.startSweep(files);
            }
        });
        asks.start(5);
        cache.startSweep(files);
        if (!runEventsUntil([&] { return finished > 0; }, hangLimitMs))
            ++result.hangs;
        asks.stop();
        // The writer may still hold the fill's last images.
        int last = -1;
        QElapsedTimer still;
        still.start();
        runEventsUntil(
            [&] {
                const int now = pngCount(previews);
                if (now != last) {
                    last = now;
                    still.restart();
                }
                return now >= result.readable || still.elapsed() > 10000;
            },
            hangLimitMs);
        // A shutdown that never returns cannot be counted from here: the
        // watchdog ends the run and says so.
        const Watch watch("shutdown");
        cache.shutdown();
    }
    result.seconds = timer.nsecsElapsed() / 1e9;
    result.missing = result.readable - pngCount(previews);
    result.duplicates = gate.duplicates();

    // The next start.
    PreviewCache next;
    int total = 0;
    int finished = 0;
    QObject::connect(&next, &PreviewCache::previewRenderTotal, &next, [&total](int value) { total = value; });
    QObject::connect(&next, &PreviewCache::previewWorkFinished, &next, [&finished] { ++finished; });
    next.startSweep(files);
    if (!runEventsUntil([&] { return finished > 0; }, hangLimitMs))
        ++result.hangs;
    result.renderedAgain = total;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 12;
    SettingsSandbox sandbox;
    TemporaryTree tree;
    const QList<BenchDesign> designs =
        generateDistinctDesigns(tree, QStringLiteral("designs"), designsPerRound, foldersPerRound);
    GlobalSettings().setApplicationDataPath(tree.path(QStringLiteral("data")));
    const QString previews = tree.path(QStringLiteral("data/previews"));
    const auto project = QSharedPointer<Project>::create();
    SlowRecordingGate gate;
    DiskWriter::setWriteGate(&gate);

    std::printf("\nround  disturbance   designs  missing PNGs  written twice  rendered at next start  hangs"
                "  seconds\n");
    RoundResult sum;
    for (int round = 0; round < rounds; ++round) {
        const auto disturbance = Disturbance(round % 3);
        const RoundResult result = runRound(round, disturbance, designs, project.data(), gate, previews);
        std::printf("%5d  %-12s %8d %13d %14d %23d %6d %8.1f\n", round + 1, nameOf(disturbance), result.readable,
                    result.missing, result.duplicates, result.renderedAgain, result.hangs, result.seconds);
        std::fflush(stdout);
        sum.readable += result.readable;
        sum.missing += result.missing;
        sum.duplicates += result.duplicates;
        sum.renderedAgain += result.renderedAgain;
        sum.hangs += result.hangs;
        sum.seconds += result.seconds;
    }
    std::printf("%5s  %-12s %8d %13d %14d %23d %6d %8.1f\n", "all", "", sum.readable, sum.missing, sum.duplicates,
                sum.renderedAgain, sum.hangs, sum.seconds);
    std::printf("\ntarget: 0 missing, 0 rendered at next start, 0 hangs\n");
    DiskWriter::setWriteGate(nullptr);
    return sum.missing == 0 && sum.renderedAgain == 0 && sum.hangs == 0 ? 0 : 1;
}
