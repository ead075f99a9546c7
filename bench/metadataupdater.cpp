// The metadata updater applying the results of a preview sweep: 10,000
// metadata records and their 10,000 digests written into a library of
// 10,000 designs, first into the bare library, then with the library's
// filter and selection models observing it as the screens have them.

#include "bench/runtimes.h"
#include "library/file.h"
#include "library/ifiltermodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "previews/metadataupdater.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <cstdio>

namespace {

constexpr int Designs = 10000;
constexpr int Runs = 5;

// One run's input: the library and, index by index, the metadata record and digest belonging to
// each of its designs. apply() relies on both lists holding Designs entries in the same order.
struct Sweep
{
    QSharedPointer<Project> project;
    QList<DesignMetaData> results;
    QList<QByteArray> digests;
};

// Builds a fresh library whose records have path, size and date but no content hash, name or
// threads, so applying the results has values to fill in. The paths spread over 100 folders of 100
// designs each.
Sweep makeSweep()
{
    Sweep sweep;
    sweep.project.reset(new Project);
    QList<QSharedPointer<IFile>> files;
    for (int i = 0; i < Designs; ++i) {
        auto file = QSharedPointer<File>::create(sweep.project.data());
        const QString path = QStringLiteral("/lib/folder %1/design %2.pes").arg(i % 100).arg(i, 5, 10, QLatin1Char('0'));
        file->setPath(path);
        file->setFileSize(1000 + i);
        file->setModificationDate(1700000000 + i);
        files.append(file);

        DesignMetaData result;
        result.path = path;
        // With no digest in the record yet, the design is identified by its path behind the
        // "path:" prefix; apply() hands the same key back together with the digest.
        result.requestKey = "path:" + path.toUtf8();
        result.name = QStringLiteral("design %1").arg(i);
        result.designSize = QSizeF(10 + i % 300, 10 + i % 200);
        result.stitchCount = 1000 + i;
        // 40 distinct colours across the library, five per design.
        for (int t = 0; t < 5; ++t) {
            // The steps 0, 7, 14, 21 and 28 stay distinct modulo 40, so no design repeats a
            // colour: design 39 gets 39, 6, 13, 20 and 27. The largest index, 39, gives red 234
            // and green 21, within the channel range.
            const int colour = (i + t * 7) % 40;
            result.threads.append({qRgb(colour * 6, 255 - colour * 6, colour), QStringLiteral("Colour %1").arg(colour),
                                   QStringLiteral("Chart")});
        }
        // Equal to the size and date set on the file record above, so the result describes the
        // file as the library knows it.
        result.statFileSize = 1000 + i;
        result.statModificationDate = 1700000000 + i;
        sweep.results.append(result);
        sweep.digests.append(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Md5));
    }
    sweep.project->setFiles(files);
    return sweep;
}

// Replays a sweep in order: the start signal once, then for each design its metadata followed by
// its digest.
void apply(MetaDataUpdater &updater, const Sweep &sweep)
{
    updater.onPreviewWorkStarted();
    for (int i = 0; i < Designs; ++i) {
        const DesignMetaData &result = sweep.results.at(i);
        updater.applyMetadata(result);
        updater.onDesignProcessed(result.requestKey, sweep.digests.at(i), result.statFileSize,
                                  result.statModificationDate);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    std::printf("\n%-48s %10s %10s %12s\n", "operation", "best ms", "median ms", "us / design");
    for (const bool withModels : {false, true}) {
        Sweep sweep;
        std::unique_ptr<ProjectModels> models;
        std::unique_ptr<MetaDataUpdater> updater;
        const RunTimes timing = timeRuns(
            Runs,
            [&] {
                // The updater and models were built on the previous run's project, so they go
                // first, in reverse order of creation, before the sweep is replaced.
                updater.reset();
                models.reset();
                sweep = makeSweep();
                if (withModels) {
                    models = createProjectModels(sweep.project, [] { return false; });
                    models->filterModel()->setDirectory("/lib");
                }
                const auto no = [] { return false; };
                updater = std::make_unique<MetaDataUpdater>(sweep.project, no, no, no);
            },
            [&] { apply(*updater, sweep); });
        // Checks the last run only, since each preparation replaces the updater.
        if (updater->processedCount() != Designs)
            std::printf("unexpected: %d records applied\n", updater->processedCount());
        // Median milliseconds times 1000, divided by the designs: 50 ms would show as 5.00 us.
        std::printf("%-48s %10.1f %10.1f %12.2f\n",
                    withModels ? "10,000 results, filter and selection observing" : "10,000 results, bare library",
                    timing.bestMs, timing.medianMs, timing.medianMs * 1000 / Designs);
    }
    return 0;
}
