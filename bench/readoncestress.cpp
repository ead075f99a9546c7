// A stress run of a catalog asked for during a first start's fill: in each
// round a fresh previews folder and library of never-read designs, some of
// which hold no design, the fill started, and after a random moment the
// catalog's preparation (the library controller's own) and its pages on the
// GUI thread, while tiles on screen ask for random designs (at the size of
// one zoom step) and the
// event loop runs between the catalog's steps, as its progress window lets
// it. Counts every read of a design file: a design read more than once is a
// double read, and one of a design that holds none a second write of its
// record in the previews folder. Also counts rounds whose fill or catalog
// did not end (not within 120 s).
// Target: no double read, no hang.
//
//   bench_readoncestress [rounds]      (default 10)

#include "bench/distinctdesigns.h"
#include "bench/previewfolderwaits.h"
#include "framework/core/iprogressabortlistener.h"
#include "interop/organization.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "previews/designfile.h"
#include "previews/previewcache.h"
#include "previews/previewcachelistener.h"
#include "previews/previewprojectservices.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int goodPerRound = 500;
constexpr int brokenPerRound = 100;
constexpr int hangLimitMs = 120000;

// Counts the reads of each design file, and which threads made them.
class CountedReads : public DesignReadWatch
{
public:
    CountedReads() { setDesignReadWatch(this); }
    ~CountedReads() override { setDesignReadWatch(nullptr); }
    void beforeRead(const QString &path) override
    {
        QMutexLocker lock(&m_mutex);
        m_readers[path].append(QThread::currentThread() == qApp->thread() ? QStringLiteral("GUI thread")
                                                                          : QStringLiteral("worker"));
    }
    // Reads beyond the first of each path among those given; each design
    // read more than once is printed with its readers, in order.
    int extraReads(const QStringList &paths) const
    {
        QMutexLocker lock(&m_mutex);
        int extra = 0;
        for (const QString &path : paths) {
            const QStringList readers = m_readers.value(path);
            if (readers.size() < 2)
                continue;
            extra += int(readers.size()) - 1;
            std::printf("  read %d times (%s): %s\n", int(readers.size()), qPrintable(readers.join(", ")),
                        qPrintable(path));
        }
        return extra;
    }
    int designsRead(const QStringList &paths) const
    {
        QMutexLocker lock(&m_mutex);
        int read = 0;
        for (const QString &path : paths)
            read += m_readers.contains(path) ? 1 : 0;
        return read;
    }
    void reset()
    {
        QMutexLocker lock(&m_mutex);
        m_readers.clear();
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, QStringList> m_readers;
};

// The catalog's progress window: each step lets the event loop run.
class EventsBetweenSteps : public IProgressAbortListener
{
public:
    void start(int) override {}
    void step(const QString &) override { QCoreApplication::processEvents(); }
    int abortState() override { return 0; }
};

class IgnoringListener : public PreviewCacheListener
{
public:
    void previewAvailable(const QSharedPointer<IFile> &) override {}
};

struct RoundResult
{
    int doubleReads = 0; // of designs that read well
    int unreadableWrittenAgain = 0; // double reads of designs that hold none
    int unread = 0; // designs neither the fill nor the catalog read
    int hangs = 0;
    int catalogAfterMs = 0;
    double seconds = 0;
};

RoundResult runRound(int round, TemporaryTree &tree, const QStringList &good, const QStringList &broken,
                     CountedReads &reads)
{
    RoundResult result;
    QRandomGenerator random(quint32(round) * 7919 + 1);
    const QString data = tree.path(QStringLiteral("data-%1").arg(round));
    GlobalSettings().setApplicationDataPath(data);
    reads.reset();
    QElapsedTimer timer;
    timer.start();
    {
        PreviewCache cache;
        PreviewProjectServices services(cache);
        ProjectController library(&services);
        library.loadOrCreateProject();
        Project *project = library.project().data();
        project->setFiles(scannedRecords(project, good + broken));
        const QList<QSharedPointer<IFile>> files = project->files();
        EventsBetweenSteps progress;
        library.setProgressListener(&progress);

        IgnoringListener tiles;
        QTimer asks;
        QObject::connect(&asks, &QTimer::timeout, &cache, [&] {
            const QSharedPointer<IFile> &file = files.at(int(random.bounded(qsizetype(files.size()))));
            cache.preview(file, 120, &tiles);
        });
        asks.start(3);
        int finished = 0;
        QObject::connect(&cache, &PreviewCache::previewWorkFinished, &cache, [&finished] { ++finished; });
        cache.startSweep(files);
        result.catalogAfterMs = int(random.bounded(400));
        QElapsedTimer wait;
        wait.start();
        runEventsUntil([&] { return wait.elapsed() >= result.catalogAfterMs; }, hangLimitMs);

        // The catalog: every chosen design read once, then its pages.
        library.prepareFilesForExport(files);
        for (int i = 0; i < files.size(); ++i) {
            cache.preview(files.at(i), 0, nullptr);
            if (i % 8 == 0)
                QCoreApplication::processEvents();
        }
        if (!runEventsUntil([&] { return finished > 0; }, hangLimitMs))
            ++result.hangs;
        asks.stop();
        cache.shutdown();
    }
    result.seconds = timer.nsecsElapsed() / 1e9;
    result.doubleReads = reads.extraReads(good);
    result.unreadableWrittenAgain = reads.extraReads(broken);
    result.unread = int(good.size() + broken.size()) - reads.designsRead(good + broken);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 10;
    SettingsSandbox sandbox;
    TemporaryTree tree;
    QStringList good;
    for (const BenchDesign &design : generateDistinctDesigns(tree, QStringLiteral("designs"), goodPerRound, 10))
        good.append(design.path);
    QStringList broken;
    const QByteArray cut = DesignSamples::sampleOf(QStringLiteral("pes")).left(40);
    for (int i = 0; i < brokenPerRound; ++i) {
        // Each cut at its own length: a digest of its own.
        const QString name = QStringLiteral("designs/broken/cut-%1.pes").arg(i);
        tree.file(name, cut + QByteArray(i, '\0'));
        broken.append(tree.path(name));
    }
    CountedReads reads;

    std::printf("\nround  catalog after  designs  read twice  unreadable written again  not read  hangs  seconds\n");
    RoundResult sum;
    for (int round = 0; round < rounds; ++round) {
        const RoundResult result = runRound(round, tree, good, broken, reads);
        std::printf("%5d  %10d ms %8d %11d %25d %9d %6d %8.1f\n", round + 1, result.catalogAfterMs,
                    int(good.size() + broken.size()), result.doubleReads, result.unreadableWrittenAgain,
                    result.unread, result.hangs, result.seconds);
        std::fflush(stdout);
        sum.doubleReads += result.doubleReads;
        sum.unreadableWrittenAgain += result.unreadableWrittenAgain;
        sum.unread += result.unread;
        sum.hangs += result.hangs;
        sum.seconds += result.seconds;
    }
    std::printf("%5s  %13s %8d %11d %25d %9d %6d %8.1f\n", "all", "", int(good.size() + broken.size()) * rounds,
                sum.doubleReads, sum.unreadableWrittenAgain, sum.unread, sum.hangs, sum.seconds);
    std::printf("\ntarget: 0 read twice, 0 unreadable written again, 0 hangs\n");
    return sum.doubleReads == 0 && sum.unreadableWrittenAgain == 0 && sum.hangs == 0 ? 0 : 1;
}
