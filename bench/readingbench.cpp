// Reading speed per design format, beside MD5 over the same files: the
// previews read and hash every design, so hashing is the yardstick. Designs
// are read by path as the program reads them (open, read, parse, look for
// colour side files); MD5 opens and reads the same files. Reads every design
// below the folder given on the command line, or a generated set when none is
// given: designs of all sizes and a folder of small ones (1 to 50 KB, the bulk
// of real collections). Target: reading at least half as fast as hashing, per
// format, on one thread, by path and from memory.

#include "embroidery/embroideryio.h"
#include "embroidery/husdecompressor.h"
#include "embroidery/ioexception.h"
#include "framework/core/glogserver.h"
#include "framework/core/heappolicy.h"
#include "tests/support/designsamples.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QtEndian>

#include <atomic>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

using Embroidery::EmbroideryIO;

namespace {

struct Design
{
    QString path;
    qint64 size;
};

using Work = std::function<void(const Design &)>;

// CPU seconds of the calling thread: unlike wall time, not inflated when
// other processes share the machine.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Seconds per pass over the designs: on one thread the CPU time of that
// thread, on several the wall time until all are done. Enough passes run to
// take about a quarter of a second; the threads share them design by design,
// so one large design does not leave the others idle.
double secondsPerPass(const QList<Design> &designs, int threads, const Work &work)
{
    QElapsedTimer timer;
    timer.start();
    for (const Design &design : designs)
        work(design);
    const double onePass = qMax(1e-9, double(timer.nsecsElapsed()) / 1e9);
    const qsizetype passes = qBound(qsizetype(1), qsizetype(0.25 * threads / onePass), qsizetype(100000));
    const qsizetype items = passes * designs.size();

    std::atomic<qsizetype> next{0};
    const auto worker = [&] {
        for (qsizetype i = next++; i < items; i = next++)
            work(designs[i % designs.size()]);
    };
    const double cpuStart = threadCpuSeconds();
    timer.restart();
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread &thread : pool)
        thread.join();
    const double seconds = threads == 1 ? threadCpuSeconds() - cpuStart : double(timer.nsecsElapsed()) / 1e9;
    return seconds / double(passes);
}

using DesignsByFormat = QMap<QString, QList<Design>>;

DesignsByFormat designsInFolder(const QString &folder)
{
    DesignsByFormat byFormat;
    QDirIterator it(folder, EmbroideryIO::supportedFilePatterns(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        byFormat[EmbroideryIO::lowerSuffix(path)].append({path, it.fileInfo().size()});
    }
    return byFormat;
}

// Writes the generated designs below the folder: "all-sizes" from a small
// motif to a large fill, "small" with every design between 1 and 50 KB.
void writeGeneratedDesigns(const QString &folder)
{
    const auto write = [&folder](const QString &relative, const QByteArray &bytes) {
        const QString path = folder + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "Cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
    };
    int written = 0;
    for (int stitches = 300; stitches <= 40000; stitches = stitches * 5 / 4) {
        for (const DesignSamples::Sample &sample : DesignSamples::allFormats(stitches)) {
            write(QStringLiteral("all-sizes/%1/%2-%3.%1").arg(sample.suffix).arg(stitches).arg(written++),
                  sample.bytes);
        }
    }
    for (int stitches = 100; stitches <= 40000; stitches = stitches * 9 / 8) {
        for (const DesignSamples::Sample &sample : DesignSamples::allFormats(stitches)) {
            if (sample.bytes.size() >= 1024 && sample.bytes.size() <= 50 * 1024) {
                write(QStringLiteral("small/%1/%2-%3.%1").arg(sample.suffix).arg(stitches).arg(written++),
                      sample.bytes);
            }
        }
    }
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One table: per format the designs, bytes and failures, reading and hashing
// speeds. Returns whether every format met the target.
bool measure(const DesignsByFormat &byFormat, int cores)
{
    std::printf("%-6s %7s %11s %7s | %10s %8s | %10s %8s | %9s %9s | %7s | %8s %8s\n", "format", "designs", "bytes",
                "failed", "1T des/s", "1T MB/s", "NT des/s", "NT MB/s", "md5 1T", "md5 NT", "1T/md5", "mem MB/s",
                "mem/md5");
    bool allMet = true;
    for (auto it = byFormat.cbegin(); it != byFormat.cend(); ++it) {
        const QList<Design> &designs = it.value();
        qint64 bytes = 0;
        int failed = 0;
        for (const Design &design : designs) {
            bytes += design.size;
            failed += EmbroideryIO::readFile(design.path) ? 0 : 1;
        }
        const Work read = [](const Design &design) { EmbroideryIO::readFile(design.path); };
        const Work hash = [](const Design &design) {
            QCryptographicHash::hash(fileBytes(design.path), QCryptographicHash::Md5);
        };
        // The same from bytes already in memory, where nothing but the
        // reader's own work (and MD5's) is left.
        QHash<QString, QByteArray> bytesOf;
        for (const Design &design : designs)
            bytesOf.insert(design.path, fileBytes(design.path));
        const Work readMemory = [&bytesOf](const Design &design) {
            EmbroideryIO::readByteArray(design.path, bytesOf[design.path]);
        };
        const Work hashMemory = [&bytesOf](const Design &design) {
            QCryptographicHash::hash(bytesOf[design.path], QCryptographicHash::Md5);
        };
        const double read1 = secondsPerPass(designs, 1, read);
        const double readN = secondsPerPass(designs, cores, read);
        const double hash1 = secondsPerPass(designs, 1, hash);
        const double hashN = secondsPerPass(designs, cores, hash);
        const double readMemory1 = secondsPerPass(designs, 1, readMemory);
        const double hashMemory1 = secondsPerPass(designs, 1, hashMemory);
        const double mb = double(bytes) / 1e6;
        const double ratio = hash1 / read1;
        const double memoryRatio = hashMemory1 / readMemory1;
        allMet = allMet && ratio >= 0.5 && memoryRatio >= 0.5;
        std::printf("%-6s %7lld %11lld %7d | %10.0f %8.1f | %10.0f %8.1f | %9.1f %9.1f | %6.2f%s | %8.1f %7.2f%s\n",
                    qPrintable(it.key()), qlonglong(designs.size()), qlonglong(bytes), failed,
                    double(designs.size()) / read1, mb / read1, double(designs.size()) / readN, mb / readN,
                    mb / hash1, mb / hashN, ratio, ratio >= 0.5 ? " " : "*", mb / readMemory1, memoryRatio,
                    memoryRatio >= 0.5 ? "" : "*");
    }
    return allMet;
}

// Where the time of reading a HUS or VIP design goes, per design on one
// thread: expanding its three compressed sections alone, reading it from
// bytes already in memory (expanding, turning the streams into points,
// building the design) and reading it by path (adding the opening and
// reading of the file), beside MD5 by path.
void measureCompressedSteps(const DesignsByFormat &byFormat)
{
    std::printf("%-6s %12s %12s %12s %12s | %12s %12s\n", "format", "expand us", "from mem us", "by path us",
                "md5 us", "points+build", "open+read");
    for (const QString &format : {QStringLiteral("hus"), QStringLiteral("vip")}) {
        const QList<Design> designs = byFormat.value(format);
        if (designs.isEmpty())
            continue;
        QHash<QString, QByteArray> bytesOf;
        for (const Design &design : designs)
            bytesOf.insert(design.path, fileBytes(design.path));
        const Work expand = [&bytesOf](const Design &design) {
            thread_local QByteArray output;
            const QByteArray &bytes = bytesOf[design.path];
            if (bytes.size() < 0x20)
                return;
            const auto int32At = [&bytes](int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); };
            const int limit = qMax(1, int32At(4) + 1);
            const qint32 offsets[] = {int32At(0x14), int32At(0x18), int32At(0x1C), qint32(bytes.size())};
            for (int section = 0; section < 3; ++section) {
                const qint32 from = qBound(0, offsets[section], int(bytes.size()));
                const qint32 to = qBound(from, offsets[section + 1], int(bytes.size()));
                output.resize(0);
                try {
                    HusDecompressor(QByteArrayView(bytes).sliced(from, to - from), &output, to - from, 10, limit)
                        .decompress();
                } catch (const Embroidery::IOException &) {
                }
            }
        };
        const Work fromMemory = [&bytesOf](const Design &design) {
            EmbroideryIO::readByteArray(design.path, bytesOf[design.path]);
        };
        const Work byPath = [](const Design &design) { EmbroideryIO::readFile(design.path); };
        const Work hash = [](const Design &design) {
            QCryptographicHash::hash(fileBytes(design.path), QCryptographicHash::Md5);
        };
        const double perDesign = 1e6 / double(designs.size());
        const double expanding = secondsPerPass(designs, 1, expand) * perDesign;
        const double memory = secondsPerPass(designs, 1, fromMemory) * perDesign;
        const double path = secondsPerPass(designs, 1, byPath) * perDesign;
        const double md5 = secondsPerPass(designs, 1, hash) * perDesign;
        std::printf("%-6s %12.1f %12.1f %12.1f %12.1f | %12.1f %12.1f\n", qPrintable(format), expanding, memory, path,
                    md5, memory - expanding, path - memory);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Designs that fail to read are counted, not logged.
    GLogServer::setLevelMask(GLogServer::Fatal);
    // The heap as the program keeps it.
    keepFreedMemoryForReuse();
    const int cores = int(qMax(1u, std::thread::hardware_concurrency()));
    bool allMet = true;
    if (argc > 2 && qstrcmp(argv[1], "--write") == 0) {
        writeGeneratedDesigns(QString::fromLocal8Bit(argv[2]));
        return 0;
    }
    if (argc > 1) {
        std::printf("Designs below %s; %d cores\n", argv[1], cores);
        const DesignsByFormat designs = designsInFolder(QString::fromLocal8Bit(argv[1]));
        allMet = measure(designs, cores);
        std::printf("\nSteps of reading the compressed designs, per design on one thread\n");
        measureCompressedSteps(designs);
    } else {
        TemporaryTree tree;
        writeGeneratedDesigns(tree.root());
        std::printf("Generated designs of all sizes; %d cores\n", cores);
        allMet = measure(designsInFolder(tree.path(QStringLiteral("all-sizes"))), cores);
        std::printf("\nGenerated small designs (1 to 50 KB); %d cores\n", cores);
        const DesignsByFormat small = designsInFolder(tree.path(QStringLiteral("small")));
        allMet = measure(small, cores) && allMet;
        std::printf("\nSteps of reading the small compressed designs, per design on one thread\n");
        measureCompressedSteps(small);
    }
    std::printf("1T: one thread, in its CPU time; NT: all cores, wall time. 1T/md5 is the one-thread reading\n"
                "speed over the one-thread MD5 speed, by path; mem/md5 the same from bytes in memory\n"
                "(EmbroideryIO::readByteArray against MD5 of the bytes). The target is 0.5 for both%s\n",
                allMet ? " (met for every format)." : " (* marks formats below it).");
    return 0;
}
