// Copying 1,000 designs to a folder through the USB copy run, beside `cp` of
// the same files in the same run (also `cp` followed by `sync`, since the run
// flushes everything it copies to the medium), with the process's peak memory growth.
#include "bench/runtimes.h"
#include "export/copyprogress.h"
#include "export/exportdialog.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/temporarytree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int designCount = 1000;
constexpr int runs = 3;

// Stands in for the progress display, so no drawing enters the times; abortState answers 0 at
// every call, so the run goes through to its end.
class SilentProgress : public CopyProgress
{
public:
    void start(int) override {}
    void step(const QString &) override {}
    int abortState() override { return 0; }
    void showProgress() override {}
    void hideProgress() override {}
};

// Resident memory of the process in KiB: now and the peak since the last reset.
qint64 statusKiB(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The key includes its colon. From "VmHWM:   83500 kB" the cut leaves "83500 kB", and the
        // first word gives 83500. A missing line, like an unreadable file, gives -1.
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Writing 5 makes the kernel lower the peak (VmHWM) to the present resident size. Without it, the
// peak would still include the set-up and earlier runs.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Waits without a time limit. True only for a tool that started, ended normally and returned 0.
bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Decimal megabytes: 100,000,000 bytes in 2,000 ms give 100 / 2 = 50 MB/s. A time of 0 gives 0
// instead of a division by zero.
double megabytesPerSecond(qint64 bytes, double ms)
{
    return ms > 0 ? bytes / 1e6 / (ms / 1e3) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, which chooses its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setCopyProgressFactory([](QWidget *) { return std::make_unique<SilentProgress>(); });

    // Sizes of real designs: a few kB to a few hundred kB.
    TemporaryTree sources;
    LibraryFixture library;
    QList<QSharedPointer<IFile>> designs;
    QStringList paths;
    qint64 totalBytes = 0;
    for (int i = 0; i < designCount; ++i) {
        // The remainder steps by 169 modulo 250: design 0 has 4,000 bytes, design 1 173,000,
        // design 2 92,000. As 169 and 250 share no factor, any 250 designs in a row take each size
        // from 4,000 to 253,000 once, which makes 128.5 MB for the 1,000.
        const qint64 size = 4000 + (qint64(i) * 7919 % 250) * 1000;
        // The index keeps file names unique across the 20 source folders; cp puts them all into
        // one folder, where equal names would collide.
        const QString relative = QStringLiteral("designs/%1/d%2.pes").arg(i % 20).arg(i, 4, 10, QLatin1Char('0'));
        sources.file(relative, size);
        paths.append(sources.path(relative));
        designs.append(library.addRecord(paths.last()));
        totalBytes += size;
    }
    sources.file("big/one.pes", qint64(100) * 1000 * 1000);
    const QList<QSharedPointer<IFile>> big = {library.addRecord(sources.path("big/one.pes"))};

    QTemporaryDir targets;
    int runNumber = 0;
    QString target;
    // Numbers run on through all the measurements, so each run writes to an empty folder and never
    // meets the files of an earlier one.
    auto freshTarget = [&] {
        target = targets.filePath(QString::number(runNumber++));
        QDir().mkpath(target);
    };
    // Removes the folder of the latest run only; those of the runs before it go with the temporary
    // directory at the end.
    auto clearTarget = [&] { QDir(target).removeRecursively(); };

    ExportDialog dialog(nullptr, designs);
    qint64 peakGrowth = 0;
    int failures = 0;
    const RunTimes copyRun = timeRuns(runs, freshTarget, [&] {
        // The starting size is read before the copy and subtracted from the peak after it: 80,000
        // KiB before and a peak of 83,500 count as 3,500. The largest growth of the runs is kept.
        const qint64 before = statusKiB("VmRSS:");
        resetPeak();
        const CopyRunResult result = dialog.copyFiles(target, designs);
        failures += int(result.failures.size());
        peakGrowth = qMax(peakGrowth, statusKiB("VmHWM:") - before);
    });
    clearTarget();

    QStringList cpArguments = paths;
    const RunTimes cp = timeRuns(runs, freshTarget, [&] {
        QStringList arguments = cpArguments;
        arguments.append(target + QLatin1Char('/'));
        runTool(QStringLiteral("cp"), arguments);
    });
    clearTarget();
    const RunTimes cpSync = timeRuns(runs, freshTarget, [&] {
        QStringList arguments = cpArguments;
        arguments.append(target + QLatin1Char('/'));
        runTool(QStringLiteral("cp"), arguments);
        // Without arguments sync flushes all file systems, so pending writes of other programs can
        // add to this row.
        runTool(QStringLiteral("sync"), {});
    });
    clearTarget();

    qint64 bigPeakGrowth = 0;
    // A single run, so its best and median are the same figure.
    const RunTimes bigRun = timeRuns(1, freshTarget, [&] {
        const qint64 before = statusKiB("VmRSS:");
        resetPeak();
        dialog.copyFiles(target, big);
        bigPeakGrowth = statusKiB("VmHWM:") - before;
    });

    std::printf("USB copy of %d designs, %.1f MB in all, best / median of %d runs\n", designCount, totalBytes / 1e6,
                runs);
    std::printf("%-28s %10s %10s %10s\n", "", "best ms", "median ms", "MB/s");
    // The rate comes from the best time, not the median.
    const auto row = [&](const char *name, const RunTimes &times, qint64 bytes) {
        std::printf("%-28s %10.0f %10.0f %10.1f\n", name, times.bestMs, times.medianMs,
                    megabytesPerSecond(bytes, times.bestMs));
    };
    row("copy run (flushed by batch)", copyRun, totalBytes);
    row("cp", cp, totalBytes);
    row("cp, then sync", cpSync, totalBytes);
    row("copy run, one 100 MB file", bigRun, qint64(100) * 1000 * 1000);
    std::printf("peak memory growth during a run: %lld KiB for %d designs, %lld KiB for one 100 MB file\n",
                static_cast<long long>(peakGrowth), designCount, static_cast<long long>(bigPeakGrowth));
    if (failures)
        std::printf("failures: %d\n", failures);
    return failures ? 1 : 0;
}
