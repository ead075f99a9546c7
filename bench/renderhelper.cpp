// Connect-to-reply latency of the render helper, the real executable started
// as the file-manager extension starts it, beside rendering and encoding the
// same design in this process. "Uncached" designs have no preview on disk
// yet, so the helper also hands one to its disk writer; "cached" designs
// already have their preview file, so the helper only renders and replies.
// The difference to the in-process column is the cost of the socket, the
// copies and the helper's bookkeeping.
//
// Usage: bench_renderhelper [stitches per design]   (default 20000)

#include "benchrenderhelper.h"
#include "interop/organization.h"
#include "previews/previewrender.h"
#include "previews/rendersupport.h"
#include "runtimes.h"
#include "tests/support/designsamples.h"
#include "tests/support/renderclient.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {

constexpr int runs = 15;

QByteArray pesDesign(int stitches)
{
    for (const DesignSamples::Sample &sample : DesignSamples::allFormats(stitches))
        if (sample.suffix == QLatin1String("pes"))
            return sample.bytes;
    return {};
}

void printRow(const char *what, const RunTimes &times)
{
    std::printf("%-38s %10.2f %10.2f\n", what, times.bestMs, times.medianMs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    const int stitches = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;

    BenchRenderHelper helper;
    if (!helper.start(QStringLiteral("-bench")))
        return 1;
    const QString socketPath = helper.socketPath();

    // Trailing bytes change the digest, not the design: each uncached run
    // sends a design the helper has not seen.
    const QByteArray design = pesDesign(stitches);
    int variant = 0;
    QByteArray current;
    const auto nextVariant = [&] { current = design + QByteArray(++variant, '\0'); };
    const auto exchange = [&] {
        const QByteArray reply = RenderClient::exchange(socketPath, RenderClient::request(QStringLiteral("rose.pes"), current));
        if (replyStatus(reply) != 0)
            std::fprintf(stderr, "unexpected reply status %d\n", replyStatus(reply));
    };

    std::printf("render helper, PES design of %d stitches (%lld bytes), %d runs\n\n", stitches,
                static_cast<long long>(design.size()), runs);
    std::printf("%-38s %10s %10s\n", "", "best ms", "median ms");
    printRow("in process: render + PNG", timeRuns(runs, nextVariant, [&] {
        encodePng(PreviewRender::render(QStringLiteral("rose.pes"), current).image);
    }));
    printRow("helper, uncached (new preview)", timeRuns(runs, nextVariant, exchange));
    // Let the disk writer catch up, so every cached run finds its file.
    QThread::msleep(500);
    printRow("helper, cached (preview on disk)", timeRuns(runs, exchange));

    return 0;
}
