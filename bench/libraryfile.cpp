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
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int Records = 100000;
constexpr int Colours = 2000;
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

struct Measurement
{
    double medianMs = 0;
    qint64 extraPeakKb = 0; // peak above the memory in use before the step
};

// Runs the step several times; prepare runs before each, outside the timing.
Measurement measure(const std::function<void()> &prepare, const std::function<void()> &step)
{
    QList<double> times;
    qint64 extraPeak = 0;
    for (int run = 0; run < Runs; ++run) {
        prepare();
        resetPeakMemory();
        const qint64 before = statusKb("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        step();
        times.append(timer.nsecsElapsed() / 1e6);
        extraPeak = std::max(extraPeak, statusKb("VmHWM:") - before);
    }
    std::sort(times.begin(), times.end());
    return {times.at(Runs / 2), extraPeak};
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
    std::printf("%-28s %10.1f ms %10.1f MiB\n", name, m.medianMs, m.extraPeakKb / 1024.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Hemloom::ApplicationVersion));
    bootstrapDataModel();

    std::printf("building a library of %d records and %d thread colours...\n", Records, Colours);
    std::fflush(stdout);
    const QSharedPointer<Project> library = makeLibrary();
    QTemporaryDir folder;
    const QString libraryPath = folder.filePath(QStringLiteral("hemloom-zidididaz.hlml"));
    const QString plainPath = folder.filePath(QStringLiteral("plain.bin"));

    const Measurement save = measure([] {}, [&] { library->save(libraryPath); });
    QFile saved(libraryPath);
    saved.open(QIODevice::ReadOnly);
    const QByteArray bytes = saved.readAll();
    saved.close();

    const Measurement serialize = measure([] {}, [&] {
        PropertySerializer serializer;
        serializeProjectText(serializer, library.data());
    });
    const Measurement atomicWrite = measure([] {}, [&] { FileTools::writeFile(plainPath, bytes); });

    std::unique_ptr<Project> loaded;
    const Measurement load = measure([&] { loaded = std::make_unique<Project>(); }, [&] { loaded->load(libraryPath); });
    if (loaded->files().size() != Records || loaded->threadPool()->count() != Colours) {
        std::printf("load gave %lld records, %d colours\n", qlonglong(loaded->files().size()),
                    loaded->threadPool()->count());
        return 1;
    }
    loaded.reset();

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

    std::printf("\nfile size: %.1f MiB (%lld bytes); median of %d runs; peak memory above the step's start\n\n",
                bytes.size() / 1048576.0, qlonglong(bytes.size()), Runs);
    std::printf("%-28s %13s %14s\n", "step", "time", "peak memory");
    row("Project::save", save);
    row("  text form in memory", serialize);
    row("  atomic write, same bytes", atomicWrite);
    row("QFile write, same bytes", plainWrite);
    row("Project::load", load);
    row("QFile read, same bytes", plainRead);
    return 0;
}
