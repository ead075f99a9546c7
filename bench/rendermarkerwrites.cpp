// Counts how often the render-crash marker is written during a fill whose
// disk writer is slower than the two renderers, beside one at full speed.
// Every write of the marker replaces the settings file (a sync), which the
// two workers wait for in turn; the marker is meant to be set once when the
// fill starts and cleared once when it ends, however long the workers wait
// for room at the writer. The writes are counted from outside, as the
// replacements of the settings file that inotify reports.
// Target: at most 2 writes per fill.
//
//   bench_rendermarkerwrites [designs] [slow write ms]   (default 300, 20)

#include "bench/distinctdesigns.h"
#include "bench/previewfolderwaits.h"
#include "interop/organization.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"
#include "previews/diskwriter.h"
#include "previews/previewcache.h"
#include "tests/support/replacementcounter.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

constexpr int limitMs = 300000;

class DelayedWrites : public DiskWriter::WriteGate
{
public:
    explicit DelayedWrites(int ms)
        : m_ms(ms)
    {
    }
    void beforeWrite(const QString &) override
    {
        if (m_ms > 0)
            QThread::msleep(m_ms);
    }

private:
    const int m_ms;
};

struct FillResult
{
    int markerWrites = 0;
    double seconds = 0;
    bool hung = false;
};

FillResult fill(const QList<BenchDesign> &designs, Project *project, const QString &previews,
                ReplacementCounter &counter)
{
    QDir(previews).removeRecursively();
    QList<QSharedPointer<IFile>> files;
    for (const BenchDesign &design : designs) {
        auto *file = new File(project);
        file->setPath(design.path);
        files.append(QSharedPointer<IFile>(file));
    }
    FillResult result;
    QElapsedTimer timer;
    PreviewCache cache;
    int finished = 0;
    QObject::connect(&cache, &PreviewCache::previewWorkFinished, &cache, [&finished] { ++finished; });
    counter.take();
    timer.start();
    cache.startSweep(files);
    result.hung = !runEventsUntil([&] { return finished > 0; }, limitMs)
                  || !runEventsUntil([&] { return pngCount(previews) >= designs.size(); }, limitMs);
    result.seconds = timer.nsecsElapsed() / 1e9;
    // The workers clear the marker once they find no work.
    QThread::msleep(200);
    result.markerWrites = counter.take();
    cache.shutdown();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    const int count = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 300;
    const int slowMs = argc > 2 ? qMax(0, QByteArray(argv[2]).toInt()) : 20;
    SettingsSandbox sandbox;
    TemporaryTree tree;
    const QList<BenchDesign> designs = generateDistinctDesigns(tree, QStringLiteral("designs"), count, 12);
    GlobalSettings().setApplicationDataPath(tree.path(QStringLiteral("data")));
    const QString previews = tree.path(QStringLiteral("data/previews"));
    const auto project = QSharedPointer<Project>::create();
    ReplacementCounter counter(sandbox.nativeStorePath());

    std::printf("\nwriter          designs  marker writes  seconds\n");
    bool met = true;
    for (const int ms : {0, slowMs}) {
        DelayedWrites gate(ms);
        DiskWriter::setWriteGate(&gate);
        const FillResult result = fill(designs, project.data(), previews, counter);
        DiskWriter::setWriteGate(nullptr);
        const QString writer = ms == 0 ? QStringLiteral("full speed") : QStringLiteral("%1 ms a PNG").arg(ms);
        std::printf("%-14s %8lld %14d %8.1f%s\n", qPrintable(writer), static_cast<long long>(designs.size()),
                    result.markerWrites, result.seconds, result.hung ? "  (hung)" : "");
        std::fflush(stdout);
        met = met && !result.hung && result.markerWrites <= 2;
    }
    std::printf("\ntarget: at most 2 marker writes per fill\n");
    return met ? 0 : 1;
}
