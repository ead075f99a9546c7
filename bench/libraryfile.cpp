// Library file speed: saving and loading a library of 100,000 design records
// and 2,000 thread colours (time, peak memory, file size), against writing and
// reading the same bytes with QFile alone in the same run. Saving is also
// shown in its two parts: building the text in memory, and the atomic write
// (a save file that is synced to disk before it replaces the old file).

#include "framework/app/applicationversion.h"
#include "framework/core/filetools.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyserializer.h"
#include "library/datamodelwriter.h"
#include "library/datamodelbootstrap.h"
#include "library/project.h"
#include "library/threadpool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <memory>

namespace {

// Both can be made smaller from the command line (for profiling under
// callgrind): bench_libraryfile [records [save|text|load]].
int Records = 100000;
int Colours = 2000;
constexpr int ThreadsPerRecord = 6;
constexpr int Runs = 3;

// Peak resident memory since the last reset, in KiB (VmHWM of the process;
// writing 5 to clear_refs starts a new peak at the current size).
void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Processor time of this thread: on a machine that others share, it moves far
// less than the wall time.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Measurement
{
    double medianMs = 0;
    double medianCpuMs = 0;
    qint64 extraPeakKb = 0; // peak above the memory in use before the step
    qint64 keptKb = 0; // memory still in use after the step, above its start
};

// Runs the step several times; prepare runs before each, outside the timing.
Measurement measure(const std::function<void()> &prepare, const std::function<void()> &step)
{
    QList<double> times;
    QList<double> cpuTimes;
    qint64 extraPeak = 0;
    qint64 kept = 0;
    for (int run = 0; run < Runs; ++run) {
        prepare();
        resetPeakMemory();
        const qint64 before = statusKb("VmRSS:");
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        step();
        times.append(timer.nsecsElapsed() / 1e6);
        cpuTimes.append(threadCpuMs() - cpuStart);
        extraPeak = std::max(extraPeak, statusKb("VmHWM:") - before);
        kept = std::max(kept, statusKb("VmRSS:") - before);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    return {times.at(Runs / 2), cpuTimes.at(Runs / 2), extraPeak, kept};
}

QSharedPointer<Project> makeLibrary()
{
    QSharedPointer<Project> project(new Project);
    project->setSmartFolders({"/home/user/Designs", "/media/user/USB/Embroidery"}, "add directory");
    QStringList tags;
    for (int i = 0; i < 200; ++i)
        tags << QStringLiteral("tag %1").arg(i);
    project->setAllTags(tags);
    QList<int> colourIds;
    for (int i = 0; i < Colours; ++i)
        colourIds << project->threadPool()
                         ->findOrAddThread(QColor::fromRgb(quint32(i) * 2654435761u), QStringLiteral("Colour %1").arg(i),
                                           i % 3 ? QStringLiteral("Madeira Rayon") : QString())
                         ->id();
    QList<QSharedPointer<IFile>> files;
    files.reserve(Records);
    for (int i = 0; i < Records; ++i) {
        QSharedPointer<File> file(new File(project.data()));
        file->setPath(QStringLiteral("/home/user/Designs/folder %1/design %2.pes").arg(i / 100).arg(i));
        file->setFileSize(10000 + quint64(i) * 7);
        file->setModificationDate(1600000000 + quint64(i) * 13);
        file->setContentHash(QByteArray::number(i).leftJustified(16, 'x'));
        file->setName(QStringLiteral("Design %1").arg(i));
        file->setDesignSize(QSizeF(50 + i % 150, 40 + i % 120));
        file->setStitchCount(1000 + i % 50000);
        QList<int> ids;
        for (int t = 0; t < ThreadsPerRecord; ++t)
            ids << colourIds.at((i * 7 + t * 131) % Colours);
        file->setThreadIds(ids);
        if (i % 10 == 0) {
            file->setTags({tags.at(i % 200), tags.at((i + 1) % 200)});
            file->setNotes(QStringLiteral("Note for design %1").arg(i));
            file->setFavorite(true);
        }
        files.append(file);
    }
    project->setFiles(files);
    project->undoStack()->clear();
    return project;
}

void row(const char *name, const Measurement &m)
{
    std::printf("%-28s %10.1f ms %10.1f ms %10.1f MiB %10.1f MiB\n", name, m.medianMs, m.medianCpuMs,
                m.extraPeakKb / 1024.0, m.keptKb / 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Hemloom::ApplicationVersion));
    bootstrapDataModel();
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1) {
        Records = std::max(1, arguments.at(1).toInt());
        Colours = std::min(Colours, Records);
    }
    const QString only = arguments.size() > 2 ? arguments.at(2) : QString();
    const auto runs = [&](const char *step) { return only.isEmpty() || only == QLatin1String(step); };

    std::printf("building a library of %d records and %d thread colours...\n", Records, Colours);
    std::fflush(stdout);
    const QSharedPointer<Project> library = makeLibrary();
    QTemporaryDir folder;
    const QString libraryPath = folder.filePath(QStringLiteral("hemloom-zidididaz.hlml"));
    const QString plainPath = folder.filePath(QStringLiteral("plain.bin"));

    // With one step named, the others run once at most (the load needs a
    // saved file), so that a profile shows that step alone.
    const Measurement save = runs("save") ? measure([] {}, [&] { library->save(libraryPath); }) : Measurement();
    if (!runs("save"))
        library->save(libraryPath);
    QFile saved(libraryPath);
    saved.open(QIODevice::ReadOnly);
    const QByteArray bytes = saved.readAll();
    saved.close();

    const Measurement serialize = runs("text") ? measure([] {}, [&] {
        PropertySerializer serializer;
        serializeProjectText(serializer, library.data());
    })
                                               : Measurement();
    const Measurement atomicWrite =
        runs("save") ? measure([] {}, [&] { FileTools::writeFile(plainPath, bytes); }) : Measurement();
    const Measurement prune = runs("save") ? measure([] {}, [&] { library->pruneThreadPool(); }) : Measurement();

    Measurement load;
    double loadedHeapMiB = -1;
    if (runs("load")) {
        std::unique_ptr<Project> loaded;
        load = measure([&] { loaded = std::make_unique<Project>(); }, [&] { loaded->load(libraryPath); });
        if (loaded->files().size() != Records || loaded->threadPool()->count() != Colours) {
            std::printf("load gave %lld records, %d colours\n", qlonglong(loaded->files().size()),
                        loaded->threadPool()->count());
            return 1;
        }
        // The heap the loaded library holds: what malloc has handed out with
        // it alive, less what remains once it is gone.
        const auto inUse = [] {
            const struct mallinfo2 info = mallinfo2();
            return double(info.uordblks + info.hblkhd);
        };
        const double withLibrary = inUse();
        loaded.reset();
        loadedHeapMiB = (withLibrary - inUse()) / 1048576.0;
    }

    const Measurement plainWrite = measure([] {}, [&] {
        QFile file(plainPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    });
    QByteArray readBack;
    const Measurement plainRead = measure([&] { readBack.clear(); }, [&] {
        QFile file(plainPath);
        file.open(QIODevice::ReadOnly);
        readBack = file.readAll();
    });

    std::printf("\nfile size: %.1f MiB (%lld bytes); median of %d runs; peak memory and memory kept above the step's start\n\n",
                bytes.size() / 1048576.0, qlonglong(bytes.size()), Runs);
    std::printf("%-28s %13s %13s %14s %14s\n", "step", "time", "thread cpu", "peak memory", "kept after");
    row("Project::save", save);
    row("  text form in memory", serialize);
    row("  atomic write, same bytes", atomicWrite);
    row("  unused colours dropped", prune);
    row("QFile write, same bytes", plainWrite);
    row("Project::load", load);
    row("QFile read, same bytes", plainRead);
    if (loadedHeapMiB >= 0)
        std::printf("\nheap held by the loaded library (malloc in use): %.1f MiB\n", loadedHeapMiB);
    return 0;
}
