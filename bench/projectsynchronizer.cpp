// Library scan speed: a library of 100,000 records scanned against a tree of
// the same 100,000 design files, as a first scan (every file new) and as a
// rescan with nothing changed, against the plain listing of the same tree
// (QDirIterator) and the listing with each file's size and time read (stat)
// in the same run; the last column compares with the latter. Each scan runs
// in one update bracket, as the library controller runs it.
//
// Then the scan of one added folder of 100 designs beside the same library,
// as Add folder runs it: with no record gone, and with a second library
// folder of 10,000 records with notes out of reach (gone, or its mount point
// left empty), which the scan judges without walking it. The last column
// compares with the first of these rows.

#include "bench/runtimes.h"
#include "bench/generatedtree.h"
#include "framework/properties/changemanager.h"
#include "library/file.h"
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

    const auto printTable = [](const char *comparison, const auto &table) {
        double baseline = 0;
        std::printf("\n%-44s %10s %10s %9s %9s\n", "operation", "best ms", "median ms", "records", comparison);
        for (const Row &row : table) {
            qsizetype count = 0;
            const RunTimes timing = timeRuns(Runs, row.prepare, [&] { count = row.work(); });
            if (baseline == 0)
                baseline = timing.medianMs;
            std::printf("%-44s %10.1f %10.1f %9lld %8.2fx\n", row.name, timing.bestMs, timing.medianMs,
                        static_cast<long long>(count), timing.medianMs / baseline);
            std::fflush(stdout);
        }
    };
    printTable("vs list", rows);

    // The filled library beside an added folder and a stick's folder.
    TemporaryTree beside;
    for (int i = 0; i < 100; ++i)
        beside.file(QStringLiteral("added/new-%1.pes").arg(i), 16);
    const QString added = beside.path(QStringLiteral("added"));
    const QString stick = beside.path(QStringLiteral("stick"));
    LibraryFixture sorting;
    // Records made in one go: one at a time, each would copy the whole list.
    const auto addRecords = [&sorting](int count, const std::function<void(File &, int)> &fill) {
        QList<QSharedPointer<IFile>> files = sorting.project->files();
        for (int i = 0; i < count; ++i) {
            auto file = QSharedPointer<File>::create(sorting.project.data());
            fill(*file, i);
            files.append(file);
        }
        sorting.project->setFiles(files);
    };
    const QList<QSharedPointer<IFile>> present = filled.project->files();
    addRecords(int(present.size()), [&present](File &file, int i) {
        file.setPath(present.at(i)->path());
        file.setFileSize(present.at(i)->fileSize());
        file.setModificationDate(present.at(i)->modificationDate());
    });
    const auto scanAdded = [&sorting, &added] {
        ProjectSynchronizer synchronizer(sorting.project, nullptr, false);
        synchronizer.scanFolders({added}, DesignPatterns);
        return qsizetype(synchronizer.newPaths().size());
    };
    // Added once; records with notes, so that the scan matches designs with them.
    const auto stickRecords = [&sorting, &stick, &root, &addRecords] {
        if (sorting.project->smartFolders().contains(stick))
            return;
        sorting.project->setSmartFolders({root, stick}, QString());
        addRecords(10000, [&stick](File &file, int i) {
            file.setPath(stick + QStringLiteral("/design-%1.pes").arg(i));
            file.setFileSize(16);
            file.setModificationDate(1);
            file.setNotes(QStringLiteral("mine"));
        });
    };
    const Row partialRows[] = {
        {"scan of an added folder, nothing gone", [&sorting, &root] { sorting.project->setSmartFolders({root}, {}); },
         scanAdded},
        {"... beside a stick's folder gone", stickRecords, scanAdded},
        {"... beside a stick's mount point left empty", [&beside] { beside.folder(QStringLiteral("stick")); },
         scanAdded},
    };
    printTable("vs first", partialRows);
    return 0;
}
