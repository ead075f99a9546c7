// Library scan speed: a library of 100,000 records scanned against a tree of
// the same 100,000 design files, as a first scan (every file new) and as a
// rescan with nothing changed, against the plain listing of the same tree
// (QDirIterator) and the listing with each file's size and time read (stat)
// in the same run; the last column compares with the latter. Each scan runs
// in one update bracket, as the library controller runs it.

#include "bench/runtimes.h"
#include "bench/generatedtree.h"
#include "framework/properties/changemanager.h"
#include "library/project.h"
#include "library/projectsynchronizer.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// 50 + 50 * 19 = 1,000 folders of 100 design files: 100,000 designs. The
// number of files per folder can be given on the command line (smaller for
// profiling under callgrind): bench_projectsynchronizer [files-per-folder].
TreeShape Shape{50, 19, 100, {"pes", "dst", "jef", "exp", "PES"}};
constexpr int Runs = 3;

const QStringList DesignPatterns{"*.pes", "*.pec", "*.dst", "*.xxx", "*.exp", "*.sew", "*.jef",
                                 "*.hus", "*.vp3", "*.vip", "*.pcs", "*.shv", "*.emd"};
// One full scan and apply, as the controller's rescan does it.
int scanAndApply(const QSharedPointer<Project> &project)
{
    ChangeManager::instance()->beginUpdate();
    ProjectSynchronizer synchronizer(project, nullptr, false);
    synchronizer.scanSmartFolders(DesignPatterns);
    synchronizer.applyScanResult(true);
    ChangeManager::instance()->endUpdate();
    return synchronizer.changeCount();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() > 1)
        Shape.filesPerFolder = std::max(1, app.arguments().at(1).toInt());

    TemporaryTree tree;
    generateTree(tree, Shape);
    const QString root = tree.root();

    const auto listing = [&root] {
        qsizetype found = 0;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++found;
        }
        return found;
    };
    listing(); // warm the file-system caches once for every variant alike

    // The disk work a scan cannot do without: the listing, and each file's
    // size and modification time read once.
    const auto listingWithStatus = [&root] {
        qsizetype found = 0;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            struct stat info;
            if (::stat(QFile::encodeName(it.next()).constData(), &info) == 0 && info.st_size >= 0)
                ++found;
        }
        return found;
    };

    // A fresh, empty library per run for the first scan; the rescans share
    // one library that a first scan has filled.
    QScopedPointer<LibraryFixture> fresh;
    const auto newLibrary = [&fresh, &root] {
        fresh.reset(new LibraryFixture);
        fresh->project->setSmartFolders({root}, QString());
    };
    LibraryFixture filled;
    filled.project->setSmartFolders({root}, QString());
    scanAndApply(filled.project);

    struct Row
    {
        const char *name;
        std::function<void()> prepare;
        std::function<qsizetype()> work;
    };
    const Row rows[] = {
        {"listing + size and time (stat)", [] {}, listingWithStatus},
        {"plain listing (QDirIterator)", [] {}, listing},
        {"first scan + apply (all new)", newLibrary,
         [&fresh] {
             scanAndApply(fresh->project);
             return qsizetype(fresh->project->files().size());
         }},
        {"rescan + apply (nothing changed)", [] {},
         [&filled] {
             const int changes = scanAndApply(filled.project);
             if (changes != 0)
                 std::printf("unexpected: %d changes in a rescan\n", changes);
             return qsizetype(filled.project->files().size());
         }},
    };

    double baseline = 0;
    std::printf("\n%-36s %10s %10s %9s %9s\n", "operation", "best ms", "median ms", "records", "vs list");
    for (const Row &row : rows) {
        qsizetype count = 0;
        const RunTimes timing = timeRuns(Runs, row.prepare, [&] { count = row.work(); });
        if (baseline == 0)
            baseline = timing.medianMs;
        std::printf("%-36s %10.1f %10.1f %9lld %8.2fx\n", row.name, timing.bestMs, timing.medianMs,
                    static_cast<long long>(count), timing.medianMs / baseline);
        std::fflush(stdout);
    }
    return 0;
}
