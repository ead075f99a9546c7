// Folder listing speed: DirectoryScanner over a generated tree of 100,000
// files in 5,000 folders, without and with a progress listener, against a
// plain QDirIterator walk of the same tree in the same run.

#include "framework/core/directoryscanner.h"
#include "framework/core/emptyprogresslistener.h"
#include "bench/runtimes.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <cstdio>
#include <functional>

namespace {

constexpr int TopFolders = 50;
constexpr int SubfoldersEach = 99; // 50 + 50 * 99 = 5,000 folders
constexpr int FilesPerFolder = 20; // 100,000 files
constexpr int Runs = 5;

const char *const Suffixes[] = {"pes", "dst", "jef", "exp", "txt"};

void fillFolder(TemporaryTree &tree, const QString &folder)
{
    for (int i = 0; i < FilesPerFolder; ++i)
        tree.file(QStringLiteral("%1/design-%2.%3").arg(folder).arg(i).arg(QLatin1String(Suffixes[i % 5])), 16);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    std::printf("generating %d files in %d folders...\n", (TopFolders + TopFolders * SubfoldersEach) * FilesPerFolder,
                TopFolders + TopFolders * SubfoldersEach);
    std::fflush(stdout);
    TemporaryTree tree;
    for (int top = 0; top < TopFolders; ++top) {
        const QString topFolder = QStringLiteral("folder-%1").arg(top);
        fillFolder(tree, topFolder);
        for (int sub = 0; sub < SubfoldersEach; ++sub)
            fillFolder(tree, QStringLiteral("%1/sub-%2").arg(topFolder).arg(sub));
    }
    const QString root = tree.root();

    const auto dirIterator = [&root] {
        QList<QFileInfo> found;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.nextFileInfo());
        return found.size();
    };
    const auto plainScan = [&root] { return DirectoryScanner().scan(root).size(); };
    const auto scanWithListener = [&root] {
        EmptyProgressListener listener;
        DirectoryScanner scanner;
        scanner.setProgressReceiver(&listener);
        scanner.setAbortCheck(&listener);
        return scanner.scan(root).size();
    };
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
        const RunTimes timing = timeRuns(Runs, [&] { files = row.walk(); });
        if (baseline == 0)
            baseline = timing.medianMs;
        std::printf("%-42s %10.1f %10.1f %8lld %8.2fx\n", row.name, timing.bestMs, timing.medianMs,
                    static_cast<long long>(files), timing.medianMs / baseline);
        std::fflush(stdout);
    }
    return 0;
}
