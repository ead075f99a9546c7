// Reading designs that are 64 MiB of zero bytes, the largest a design may
// be, in the formats whose readers take such bytes as millions of records
// (DST, EXP, JEF, XXX, SEW, SHV, EMD). A render has 15 s before it counts as
// hung, so parsing alone should stay well under a second or two. MD5 over the
// same bytes is the yardstick. Each format is read twice; the faster run is
// shown.

#include "embroidery/embroideryio.h"
#include "framework/core/glogserver.h"
#include "framework/core/heappolicy.h"

#include <QCryptographicHash>
#include <QElapsedTimer>

#include <cstdio>

using Embroidery::EmbroideryIO;

namespace {

constexpr qsizetype designBytes = 64 * 1024 * 1024;

template<typename Work>
double bestSeconds(Work work)
{
    double best = 1e9;
    for (int run = 0; run < 2; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = qMin(best, double(timer.nsecsElapsed()) / 1e9);
    }
    return best;
}

} // namespace

int main()
{
    // Every level on, as in the program's preview workers: a reader that
    // logs per record shows in the times (and on standard error).
    GLogServer::setLevelMask(0x7fffffff);
    keepFreedMemoryForReuse();
    const QByteArray zeros(designBytes, '\0');
    const double md5 = bestSeconds([&zeros] { QCryptographicHash::hash(zeros, QCryptographicHash::Md5); });
    std::printf("64 MiB of zeros per design; md5 %.3f s\n", md5);
    std::printf("%-6s %10s %12s %10s\n", "format", "seconds", "stitches", "x md5");
    for (const char *format : {"dst", "exp", "jef", "xxx", "sew", "shv", "emd"}) {
        const QString name = QStringLiteral("zeros.") + QLatin1String(format);
        qsizetype stitches = -1;
        const double seconds = bestSeconds([&] {
            const QSharedPointer<Embroidery::EmbPattern> pattern = EmbroideryIO::readByteArray(name, zeros);
            stitches = pattern ? pattern->pointCount() : -1;
        });
        std::printf("%-6s %10.3f %12lld %10.1f\n", format, seconds, qlonglong(stitches), seconds / md5);
    }
    return 0;
}
