// File watcher refresh with nothing changed: a synchronous refresh and a
// background one (thread pool, result applied on this thread) over 10,000
// and 100,000 watched files, against the plain DirectoryScanner listing of
// the same tree in the same run, alone and with the size and modification
// time of each file read, which is the floor a refresh stands on.

#include "framework/core/directoryscanner.h"
#include "framework/core/filewatcher.h"
#include "bench/generatedtree.h"
#include "bench/runtimes.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>

namespace {

constexpr int Runs = 5;

void measure(const TreeShape &shape)
{
    TemporaryTree tree;
    generateTree(tree, shape);
    const QString root = tree.root();

    FileWatcher watcher;
    watcher.setPaths({root});
    qsizetype reported = 0;
    QObject::connect(&watcher, &FileWatcher::filesChanged, [&reported](const FileWatcher::FileChanges &changes) {
        reported = changes.files.size() + changes.added.size() + changes.modified.size() + changes.removed.size();
    });
    watcher.refresh(); // the first refresh fills the snapshot and warms the caches

    const RunTimes listing = timeRuns(Runs, [&root] { DirectoryScanner().scan(root); });
    // The listing plus the one stat per file a refresh cannot do without.
    const RunTimes listingWithStat = timeRuns(Runs, [&root] {
        qint64 total = 0;
        for (const QFileInfo &file : DirectoryScanner().scan(root))
            total += file.size() + file.lastModified().toMSecsSinceEpoch() % 2;
        return total;
    });
    const RunTimes sync = timeRuns(Runs, [&watcher] { watcher.refresh(); });
    const qsizetype syncReported = reported;
    const RunTimes async = timeRuns(Runs, [&watcher] {
        QEventLoop loop;
        QObject::connect(&watcher, &FileWatcher::filesChanged, &loop, &QEventLoop::quit);
        watcher.refreshAsync();
        loop.exec();
    });

    const auto row = [&](const char *name, const RunTimes &timing) {
        std::printf("%-30s %9d %10.1f %10.1f %8.2fx\n", name, shape.files(), timing.bestMs, timing.medianMs,
                    timing.medianMs / listing.medianMs);
    };
    row("DirectoryScanner::scan", listing);
    row("  ... + size and time of each", listingWithStat);
    row("FileWatcher::refresh", sync);
    row("FileWatcher::refreshAsync", async);
    // Nothing changed: every entry counted is one of `files`.
    std::printf("%-30s %9lld\n", "  files reported per refresh", static_cast<long long>(syncReported));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("\n%-30s %9s %10s %10s %9s\n", "refresh, nothing changed", "files", "best ms", "median ms",
                "vs scan");
    // 25 + 25 * 19 = 500 folders of 20 files; 50 + 50 * 99 = 5,000 folders.
    measure(TreeShape{25, 19, 20, {"pes", "dst", "jef", "exp", "txt"}});
    measure(TreeShape{50, 99, 20, {"pes", "dst", "jef", "exp", "txt"}});
    return 0;
}
