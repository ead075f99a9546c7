// A stress of several processes that store the same preview at once, as the
// program's cache and the render helper may: each writer process stores
// previews of its own bytes under the one name through its DiskWriter, while
// this process reads the name over and over. Counts what went wrong: reads
// of a file that was not one whole preview of some writer (cut short, mixed
// or empty), reads that found no file once one had been stored, writes the
// writers reported as failed, and temporary files left once all are done.
// Target: all four 0.
//
//   bench_previewwritestress [writers] [writes per writer]   (default 6, 400)

#include "previews/diskwriter.h"
#include "tests/support/temporarytree.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdio>

namespace {

// Bytes that tell whether they are whole: a digest of the rest, then the
// writer, the write and a body whose length changes from write to write.
QByteArray payload(int writer, int write)
{
    QByteArray body = QByteArray::number(writer) + ':' + QByteArray::number(write) + ':';
    body += QByteArray(1000 + (writer * 7919 + write * 104729) % 60000, char('a' + (write + writer) % 26));
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256) + body;
}

bool isWhole(const QByteArray &bytes)
{
    return bytes.size() > 32 && QCryptographicHash::hash(bytes.mid(32), QCryptographicHash::Sha256) == bytes.left(32);
}

int runWriter(const QString &path, int writer, int writes)
{
    DiskWriter diskWriter;
    diskWriter.start();
    for (int write = 0; write < writes; ++write) {
        diskWriter.enqueue(path, payload(writer, write));
        while (diskWriter.pendingCount() > 0)
            QThread::usleep(200);
    }
    diskWriter.stop();
    diskWriter.wait();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--writer"))
        return runWriter(arguments.at(2), arguments.at(3).toInt(), arguments.at(4).toInt());

    const int writers = arguments.size() > 1 ? arguments.at(1).toInt() : 6;
    const int writes = arguments.size() > 2 ? arguments.at(2).toInt() : 400;
    TemporaryTree tree;
    const QString folder = tree.path(QStringLiteral("previews"));
    const QString path = folder + QStringLiteral("/0123456789abcdef.png");

    QList<QProcess *> processes;
    for (int writer = 0; writer < writers; ++writer) {
        auto *process = new QProcess(&app);
        process->setProcessChannelMode(QProcess::ForwardedOutputChannel);
        process->start(app.applicationFilePath(), {QStringLiteral("--writer"), path, QString::number(writer),
                                                   QString::number(writes)});
        processes.append(process);
    }

    int reads = 0, notWhole = 0, vanished = 0;
    bool seen = false;
    const auto running = [&] {
        for (QProcess *process : processes) {
            if (process->state() != QProcess::NotRunning)
                return true;
        }
        return false;
    };
    while (running()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            vanished += seen ? 1 : 0;
        } else {
            seen = true;
            ++reads;
            notWhole += isWhole(file.readAll()) ? 0 : 1;
        }
        for (QProcess *process : processes)
            process->waitForFinished(0);
    }

    int failedWriters = 0;
    for (QProcess *process : processes)
        failedWriters += process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0 ? 0 : 1;
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    const int temporaries = int(left.size()) - (left.contains(QStringLiteral("0123456789abcdef.png")) ? 1 : 0);

    std::printf("%d writers x %d writes of one preview, %d reads\n", writers, writes, reads);
    std::printf("reads not a whole preview: %d\n", notWhole);
    std::printf("reads that found no file once stored: %d\n", vanished);
    std::printf("writers that failed: %d (each failed write is also logged as \"failed to save preview\")\n",
                failedWriters);
    std::printf("temporary files left: %d\n", temporaries);
    std::printf("target: all 0\n");
    return notWhole + vanished + failedWriters + temporaries == 0 ? 0 : 1;
}
