// Preview rendering at 400 pixels for designs of 10,000 to 500,000 stitches,
// beside drawing the same segments with one plain pen in the same run: the
// ratio is the cost of the shaded stitches. Then designs far denser than the
// picture: their cost should follow the picture, not the stitch count.

#include "bench/runtimes.h"
#include "embroidery/embpattern.h"
#include "embroidery/embroideryio.h"
#include "previews/previewrenderer.h"

#include <QPainter>
#include <QPen>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdio>

using Embroidery::EmbPattern;
using Embroidery::EmbThread;

namespace {

// A fill-like design 1000 x 800 units: short stitches walking back and forth
// in rows, a colour change every 2,000 stitches.
QSharedPointer<EmbPattern> fillDesign(int stitches)
{
    QRandomGenerator random(stitches);
    auto pattern = EmbPattern::create();
    float x = 0;
    float y = 0;
    float direction = 1;
    for (int i = 0; i < stitches; ++i) {
        if (i % 2000 == 0) {
            pattern->addThread(QSharedPointer<EmbThread>::create(qRgb(random.bounded(256), random.bounded(256),
                                                                      random.bounded(256)),
                                                                 QString(), QString(), QString(), QString()));
            if (i > 0)
                pattern->addColorChange();
        }
        x += direction * float(20 + random.bounded(15));
        if (x > 1000 || x < 0) {
            x = std::clamp(x, 0.0f, 1000.0f);
            direction = -direction;
            y = std::fmod(y + 4.0f, 800.0f);
        }
        pattern->addStitchAbsolute(x, y);
    }
    return pattern;
}

// The renderer's geometry with one plain pen for every segment.
QImage plainRender(const QSharedPointer<EmbPattern> &pattern, double size)
{
    const QRectF box = pattern->boundingRect();
    const double scale = size / std::max(box.width(), box.height());
    QImage image(int(std::ceil(box.width() * scale)), int(std::ceil(box.height() * scale)), QImage::Format_ARGB32);
    image.fill(0);
    QPainter painter(&image);
    painter.translate(-qint32(std::floor(box.x() * scale)), -qint32(std::floor(box.y() * scale)));
    painter.scale(scale, scale);
    painter.setPen(QPen(QColor(200, 100, 50), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    for (const Embroidery::StitchRun &run : pattern->stitchRuns()) {
        for (qsizetype i = 0; i + 1 < run.points.size(); ++i)
            painter.drawLine(run.points.at(i), run.points.at(i + 1));
    }
    painter.end();
    return image;
}

} // namespace

int main()
{
    std::printf("%10s  %14s  %14s  %7s\n", "stitches", "shaded ms", "plain pen ms", "ratio");
    for (int stitches : {10000, 100000, 500000}) {
        const QSharedPointer<EmbPattern> pattern = fillDesign(stitches);
        const int runs = stitches >= 500000 ? 3 : 5;
        const RunTimes shaded = timeRuns(runs, [&] { PreviewRenderer().render(pattern, 400.0); });
        const RunTimes plain = timeRuns(runs, [&] { plainRender(pattern, 400.0); });
        std::printf("%10d  %14.1f  %14.1f  %7.2f\n", stitches, shaded.medianMs, plain.medianMs,
                    shaded.medianMs / plain.medianMs);
    }

    // Stitches a few hundredths of a pixel long, walking over the picture.
    std::printf("\n%10s  %14s  %s\n", "stitches", "shaded ms", "design");
    for (int stitches : {100000, 1000000}) {
        QRandomGenerator random(7);
        auto pattern = EmbPattern::create();
        pattern->addThread(QSharedPointer<EmbThread>::create(qRgb(30, 90, 200), QString(), QString(), QString(),
                                                             QString()));
        pattern->addAbsolute(0, 0, Embroidery::Jump);
        pattern->addAbsolute(100, 100, Embroidery::Jump);
        float x = 50;
        float y = 50;
        for (int i = 0; i < stitches; ++i) {
            x = std::clamp(x + float(random.bounded(2.0) - 1.0) * 0.05f, 0.0f, 100.0f);
            y = std::clamp(y + float(random.bounded(2.0) - 1.0) * 0.05f, 0.0f, 100.0f);
            pattern->addStitchAbsolute(x, y);
        }
        const RunTimes shaded = timeRuns(3, [&] { PreviewRenderer().render(pattern, 400.0); });
        std::printf("%10d  %14.1f  %s\n", stitches, shaded.medianMs, "walk of 0.02-pixel stitches");
    }
    // 48 MiB of zeros read as DST: every record a stitch on one point.
    const QSharedPointer<EmbPattern> zeros =
        Embroidery::EmbroideryIO::readByteArray(QStringLiteral("zeros.dst"), QByteArray(48 * 1024 * 1024, '\0'));
    if (zeros) {
        const RunTimes shaded = timeRuns(3, [&] { PreviewRenderer().render(zeros, 400.0); });
        std::printf("%10d  %14.1f  %s\n", zeros->pointCount(), shaded.medianMs, "48 MiB of zeros as DST");
    }
    return 0;
}
