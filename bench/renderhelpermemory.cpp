// Peak memory of the render helper, the real executable, while four clients
// send it a design of the largest size at once (64 MiB of random stitches)
// and a fifth, well-behaved client asks for a small design meanwhile. The
// peak is the helper's VmHWM from /proc, read until every reply is in (or
// the helper has ended: its watchdog ends it when one render passes 15 s).
//
// Usage: bench_renderhelpermemory [exp|dst]   (default exp: 2 bytes a stitch)

#include "benchrenderhelper.h"
#include "interop/organization.h"
#include "interop/renderprotocol.h"
#include "tests/support/renderclient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int largeClients = 4;

// Random stitches filling the protocol's limit: EXP takes a byte for each
// axis, DST three bytes for a stitch after a 512-byte header.
QByteArray randomDesign(const QByteArray &format, quint32 seed)
{
    QByteArray design(qsizetype(Interop::maxRenderDataBytes), '\0');
    auto *bytes = reinterpret_cast<quint8 *>(design.data());
    quint32 state = seed;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return quint8(state >> 24);
    };
    if (format == "dst") {
        std::fill(bytes, bytes + 512, quint8(' '));
        for (qsizetype at = 512; at + 3 <= design.size(); at += 3) {
            bytes[at] = next();
            bytes[at + 1] = next();
            bytes[at + 2] = quint8((next() & 0x3c) | 0x03); // a normal stitch
        }
    } else {
        for (qsizetype at = 0; at < design.size(); ++at) {
            const quint8 value = next();
            bytes[at] = value == 0x80 ? 0x7f : value; // 0x80 starts a control record
        }
    }
    return design;
}

qint64 statusKilobytes(qint64 pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    const QByteArray format = argc > 1 ? QByteArray(argv[1]) : QByteArray("exp");

    BenchRenderHelper helper;
    if (!helper.start(QStringLiteral("-memorybench")))
        return 1;
    const QString socketPath = helper.socketPath();
    const qint64 pid = helper.process().processId();
    std::printf("render helper, %d clients with a %u-byte %s design of random stitches each\n\n", largeClients,
                Interop::maxRenderDataBytes, format.constData());
    std::printf("helper at start: %lld MiB resident\n", statusKilobytes(pid, "VmRSS:") / 1024);

    std::vector<QByteArray> requests;
    for (int i = 0; i < largeClients; ++i)
        requests.push_back(RenderClient::request(QStringLiteral("large%1.").arg(i) + QString::fromLatin1(format),
                                                 randomDesign(format, quint32(i + 1))));
    std::vector<int> statuses(largeClients, -1);
    std::vector<qint64> replyMs(largeClients, -1);
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> clients;
    for (int i = 0; i < largeClients; ++i) {
        clients.emplace_back([&, i] {
            statuses[std::size_t(i)] = replyStatus(RenderClient::exchange(socketPath, requests[std::size_t(i)], 600000));
            replyMs[std::size_t(i)] = clock.elapsed();
        });
    }

    // The well-behaved client: a few stitches, once the large ones are in.
    QThread::msleep(2000);
    const QByteArray small("\x0a\x0a\x14\xf6\x0a\x14", 6);
    const qint64 smallStart = clock.elapsed();
    const int smallStatus = replyStatus(RenderClient::exchange(socketPath, RenderClient::request(QStringLiteral("small.exp"), small), 20000));
    const qint64 smallMs = clock.elapsed() - smallStart;

    std::atomic<int> done{0};
    std::thread watcher([&] {
        for (std::thread &client : clients)
            client.join();
        done = 1;
    });
    qint64 peak = 0;
    while (!done) {
        peak = std::max(peak, statusKilobytes(pid, "VmHWM:"));
        QThread::msleep(20);
    }
    watcher.join();
    if (helper.process().waitForFinished(1))
        std::printf("the helper ended with code %d\n", helper.process().exitCode());
    for (int i = 0; i < largeClients; ++i)
        std::printf("large client %d: status %d after %lld ms\n", i, statuses[std::size_t(i)], replyMs[std::size_t(i)]);
    std::printf("small client: status %d after %lld ms\n", smallStatus, smallMs);
    std::printf("helper's peak: %lld MiB resident (VmHWM)\n", peak / 1024);

    return 0;
}
