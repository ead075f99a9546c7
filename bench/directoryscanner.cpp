// Folder listing speed: DirectoryScanner over a generated tree of 100,000
// files in 5,000 folders, without and with a progress listener, against a
// plain QDirIterator walk of the same tree in the same run; then chains of
// nested folders of growing depth, where the time per folder must stay flat.

#include "framework/core/directoryscanner.h"
#include "framework/core/emptyprogresslistener.h"
#include "bench/runtimes.h"
#include "bench/generatedtree.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <cstdio>
#include <functional>

namespace {

// 50 + 50 * 99 = 5,000 folders of 20 files: 100,000 files.
const TreeShape Shape{50, 99, 20, {"pes", "dst", "jef", "exp", "txt"}};
constexpr int Runs = 5;

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    TemporaryTree tree;
    generateTree(tree, Shape);
    const QString root = tree.root();

    // Collects the entries in a list instead of just counting them, so the baseline also pays for
    // building a result.
    const auto dirIterator = [&root] {
        QList<QFileInfo> found;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.nextFileInfo());
        return found.size();
    };
    const auto plainScan = [&root] { return DirectoryScanner().scan(root).size(); };
    const auto scanWithListener = [&root] {
        // Declared before the scanner, which is handed its address twice, so the listener is
        // destroyed last.
        EmptyProgressListener listener;
        DirectoryScanner scanner;
        scanner.setProgressReceiver(&listener);
        scanner.setAbortCheck(&listener);
        return scanner.scan(root).size();
    };
    // Four of the five generated suffixes are in this list and "txt" is not. Each folder of 20
    // files has 4 of each suffix, so 16 per folder match, 80,000 in the whole tree.
    const auto scanWithSuffixes = [&root] {
        EmptyProgressListener listener;
        DirectoryScanner scanner;
        scanner.setFileSuffixes({"pes", "pec", "dst", "xxx", "exp", "sew", "jef", "hus", "vp3", "vip", "pcs", "shv",
                                 "emd"});
        scanner.setProgressReceiver(&listener);
        scanner.setAbortCheck(&listener);
        return scanner.scan(root).size();
    };

    dirIterator(); // warm the file-system caches once for every variant alike

    struct Row
    {
        const char *name;
        std::function<qsizetype()> walk;
    };
    // The QDirIterator row has to stay first, because the loop below takes the first median as the
    // baseline for the last column.
    const Row rows[] = {
        {"QDirIterator (unsorted, no patterns)", dirIterator},
        {"DirectoryScanner::scan", plainScan},
        {"DirectoryScanner::scan + progress/abort", scanWithListener},
        {"  ... + 13 design suffixes", scanWithSuffixes},
    };
    double baseline = 0;
    std::printf("\n%-42s %10s %10s %8s %9s\n", "walk", "best ms", "median ms", "files", "vs iter");
    for (const Row &row : rows) {
        qsizetype files = 0;
        // Each run overwrites the count, so the row shows the number of files found by the last
        // one.
        const RunTimes timing = timeRuns(Runs, [&] { files = row.walk(); });
        // Zero means no baseline yet. If the first median is 200 ms, that row prints 1.00x and a
        // later one of 300 ms prints 1.50x.
        if (baseline == 0)
            baseline = timing.medianMs;
        std::printf("%-42s %10.1f %10.1f %8lld %8.2fx\n", row.name, timing.bestMs, timing.medianMs,
                    static_cast<long long>(files), timing.medianMs / baseline);
        std::fflush(stdout);
    }

    std::printf("\n%-12s %10s %14s\n", "depth", "median ms", "us per folder");
    // A depth of 3 would give "d/d/d/bottom.pes". The one-letter folder names keep the path short:
    // 1,500 levels add 3,000 characters, which leaves room for the root under Linux's usual limit
    // of 4,096.
    for (const int depth : {250, 500, 1000, 1500}) {
        TemporaryTree deep;
        QString relative;
        for (int level = 0; level < depth; ++level)
            relative += QStringLiteral("d/");
        deep.file(relative + QStringLiteral("bottom.pes"));
        const QString deepRoot = deep.root();
        const RunTimes timing = timeRuns(Runs, [&deepRoot] { DirectoryScanner().scan(deepRoot); });
        // Milliseconds become microseconds and are divided by the folders in the chain: 5 ms at
        // depth 250 is 20 us per folder, and 20 ms at depth 1,000 is the same 20 us. A rising
        // column means the cost grows faster than the depth.
        std::printf("%-12d %10.1f %14.1f\n", depth, timing.medianMs, timing.medianMs * 1000 / depth);
        std::fflush(stdout);
    }
    return 0;
}
