// Filter speed over a library of 100,000 designs in 1,000 folders: a full
// recomputation of the filtered list, and one design whose size changes (the
// single-design update a preview sweep causes), against a plain loop over the
// same records testing the same predicate, in the same run. The filter holds
// a folder, a file type and a size range; about a third of the designs pass.

#include "bench/runtimes.h"
#include "library/file.h"
#include "library/filtermodel.h"
#include "library/naturalorder.h"
#include "library/project.h"

#include <QCoreApplication>

#include <algorithm>

#include <cstdio>

namespace {

constexpr int Designs = 100000;
constexpr int Folders = 1000;
constexpr int Runs = 7;
constexpr int SingleUpdates = 1000;

const char *const Suffixes[] = {"pes", "dst", "jef", "exp", "PES"};

QSharedPointer<Project> makeLibrary()
{
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({"/lib"}, QString());
    QList<QSharedPointer<IFile>> files;
    files.reserve(Designs);
    for (int i = 0; i < Designs; ++i) {
        auto file = QSharedPointer<File>::create(project.data());
        file->setPath(QStringLiteral("/lib/folder %1/design %2.%3")
                          .arg(i % Folders, 4, 10, QLatin1Char('0'))
                          .arg(i, 6, 10, QLatin1Char('0'))
                          .arg(QLatin1String(Suffixes[i % 5])));
        file->setDesignSize(QSizeF(20 + i % 200, 30 + i % 150));
        files.append(file);
    }
    // Library order is natural path order, as the scanner inserts records.
    std::sort(files.begin(), files.end(), fileLessByPath);
    project->setFiles(files);
    return project;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QSharedPointer<Project> project = makeLibrary();
    const QList<QSharedPointer<IFile>> files = project->files();

    FilterModel filter(project, [] { return false; });
    filter.setDirectory("/lib");
    filter.setFileType("pes");
    filter.setSizeRange(QSizeF(50, -1), QSizeF(-1, 160), false);
    const qsizetype passing = filter.filteredFiles().size();

    // Any setter recomputes the whole list; this one leaves it as it was.
    const RunTimes full = timeRuns(Runs, [&] { filter.setFavoritesOnly(false); });
    const RunTimes plain = timeRuns(Runs, [&] {
        qsizetype count = 0;
        for (const QSharedPointer<IFile> &file : files)
            count += filter.accepts(*file) ? 1 : 0;
        if (count != passing)
            std::printf("unexpected: %lld pass the plain loop\n", static_cast<long long>(count));
    });
    // One design leaves the list and comes back: two single-design updates
    // each, with the binary search for its place.
    const QSharedPointer<IFile> moved = filter.filteredFiles().at(passing / 2);
    const QSizeF size = moved->designSize();
    const RunTimes single = timeRuns(Runs, [&] {
        for (int i = 0; i < SingleUpdates / 2; ++i) {
            moved->setDesignSize(QSizeF(1, 1));
            moved->setDesignSize(size);
        }
    });

    std::printf("\n%-44s %10s %10s %9s\n", "operation", "best ms", "median ms", "passing");
    std::printf("%-44s %10.2f %10.2f %9lld\n", "plain loop, same predicate (100,000 designs)", plain.bestMs,
                plain.medianMs, static_cast<long long>(passing));
    std::printf("%-44s %10.2f %10.2f %9lld\n", "full recomputation (100,000 designs)", full.bestMs, full.medianMs,
                static_cast<long long>(filter.filteredFiles().size()));
    std::printf("%-44s %10.4f %10.4f\n", "one single-design update", single.bestMs / SingleUpdates,
                single.medianMs / SingleUpdates);
    std::printf("full recomputation vs plain loop: %.2fx; single update vs plain loop: 1/%.0f\n",
                full.medianMs / plain.medianMs, plain.medianMs / (single.medianMs / SingleUpdates));
    return 0;
}
