#include "previews/previewrenderer.h"

#include "embroidery/embpattern.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Width of a drawn stitch in pattern units (0.4 mm); it scales with the picture.
constexpr qreal StitchWidth = 4.0;
// How far a stitch surface leans out of the fabric at its ends.
constexpr float SurfaceLean = 0.3f;

} // namespace

PreviewRenderer::PreviewRenderer()
    : lightColor(255, 255, 255, 255)
    , ambientColor(179, 179, 179, 255)
    , lightDirection(normalised({-0.5f, -0.5f, 1.0f}))
    , lightIntensity(1.0f)
{
}

PreviewRenderer::~PreviewRenderer() = default;

PreviewRenderer::Vector3 PreviewRenderer::normalised(const Vector3 &v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (std::fabs(length - 1.0f) <= 0.00001f)
        return v;
    if (std::fabs(length) <= 0.00001f)
        return {};
    return {v.x / length, v.y / length, v.z / length};
}

QImage PreviewRenderer::render(const QSharedPointer<Embroidery::EmbPattern> &pattern, double size)
{
    if (!pattern)
        return QImage();

    // Jumps and colour changes alone leave nothing to draw: no picture, as
    // for a design that cannot be read.
    const QList<Embroidery::StitchRun> runs = pattern->stitchRuns();
    if (runs.isEmpty())
        return QImage();

    const QRectF box = pattern->boundingRect();
    const double w = box.width();
    const double h = box.height();
    const double longer = std::max(h, w);
    // A design on a single point has no extent to scale by: one unit then
    // spans the picture.
    double scale = longer == 0 ? size : size / longer;
    // The quotient can come out a hair large, so that the longer extent
    // scaled back lands above `size` and the picture would get a pixel more.
    while (longer > 0 && longer * scale > size)
        scale = std::nextafter(scale, 0.0);
    // A straight run of stitches has no extent across: keep one pixel there
    // so the design still gets a picture.
    const double width = std::max(1.0, std::ceil(w * scale));
    const double height = std::max(1.0, std::ceil(h * scale));
    if (!std::isfinite(width) || !std::isfinite(height) || width > 32767 || height > 32767)
        return QImage();
    const double offsetX = std::floor(box.x() * scale);
    const double offsetY = std::floor(box.y() * scale);
    if (!std::isfinite(offsetX) || !std::isfinite(offsetY))
        return QImage();

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    image.fill(0);

    QPainter painter(&image);
    // Whole pixels only, so the drawing starts inside the first pixel.
    painter.translate(-qint32(offsetX), -qint32(offsetY));
    painter.scale(scale, scale);
    drawStitchRuns(painter, runs);
    painter.end();
    return image;
}

void PreviewRenderer::drawStitchRuns(QPainter &painter, const QList<Embroidery::StitchRun> &runs)
{
    const qreal pixelsPerUnit = std::max(qreal(1e-6), std::abs(painter.worldTransform().m11()));
    // The ramp strip reaches past both ends by the round cap and a pixel of
    // rounding, so the tiled texture never wraps into the drawn stitch.
    const qreal margin = StitchWidth / 2 + 1.0 / pixelsPerUnit;

    for (const Embroidery::StitchRun &run : runs) {
        const QColor color = QColor::fromRgb(run.thread->color());
        const QList<QPointF> &points = run.points;
        for (qsizetype i = 0; i + 1 < points.size(); ++i) {
            const QPointF &p1 = points.at(i);
            const QPointF &p2 = points.at(i + 1);
            const SegmentShades shades = segmentShades(p1, p2, color);
            // A pen per stitch: each carries its own colour ramp, and the
            // round caps close the gaps a polyline's joins would cover.
            const QBrush brush =
                shades.start == shades.end ? QBrush(shades.start) : rampBrush(p1, p2, shades, margin, pixelsPerUnit);
            painter.setPen(QPen(brush, StitchWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            // The raster engine draws nothing for a line without length;
            // such a stitch is a dot of the pen's width.
            if (p1 == p2)
                painter.drawPoint(p1);
            else
                painter.drawLine(p1, p2);
        }
    }
}

PreviewRenderer::SegmentShades PreviewRenderer::segmentShades(const QPointF &p1, const QPointF &p2,
                                                              const QColor &color) const
{
    // From the stitch's end back to its start: the thread rises out of the
    // fabric at the start (leaning back) and dives in at the end.
    const Vector3 d = normalised({float(p1.x()) - float(p2.x()), float(p1.y()) - float(p2.y()), 0.0f});
    const Vector3 startNormal = normalised({d.x, d.y, SurfaceLean});
    const Vector3 endNormal = normalised({-d.x, -d.y, SurfaceLean});
    return {shade(color, startNormal), shade(color, endNormal)};
}

QBrush PreviewRenderer::rampBrush(const QPointF &p1, const QPointF &p2, const SegmentShades &shades, qreal margin,
                                  qreal pixelsPerUnit)
{
    // Qt's gradients fill their colour tables in one cache shared by the whole
    // process behind a single lock, and every stitch has its own two colours:
    // renders on several threads would queue on that lock. The ramp is drawn
    // instead into a one-row texture laid along the stitch by the brush
    // transform: `held` texels of the start shade, `steps` texels of ramp
    // from p1 to p2, `held` texels of the end shade, so that the caps reach
    // no further than the held texels and the tiled texture never wraps into
    // the stitch. Strips are kept for the render: stitches of one colour and
    // direction share them.
    const qreal length = QLineF(p1, p2).length();
    // At least four steps a pixel and 16 a stitch, in powers of two so that
    // stitches of similar length share a strip.
    constexpr int MinSteps = 16;
    constexpr int MaxSteps = 1024;
    constexpr int MaxHeld = 8192;
    int steps = MinSteps;
    while (steps < MaxSteps && steps < length * pixelsPerUnit * 4)
        steps *= 2;
    // Stitches far below a pixel take fewer steps so that their caps stay
    // within the held texels; almost every pixel of them lies in a held end.
    steps = int(std::max(qreal(1), std::min(qreal(steps), MaxHeld * length / margin)));
    int held = 1;
    while (held < MaxHeld && held * length < margin * steps)
        held *= 2;
    if (held * length < margin * steps) {
        // A stitch of a few thousandths of a pixel: rare enough that the
        // gradient cache's lock does not matter.
        QLinearGradient gradient(p1, p2);
        gradient.setColorAt(0.0, shades.start);
        gradient.setColorAt(1.0, shades.end);
        return QBrush(gradient);
    }

    const QRgb from = shades.start.rgb();
    const QRgb to = shades.end.rgb();
    const RampKey key{(quint64(from & 0xffffff) << 24) | (to & 0xffffff), (quint32(steps) << 16) | quint32(held)};
    auto strip = rampStrips.constFind(key);
    if (strip == rampStrips.cend()) {
        // A design with many colours and directions would grow the strips
        // without bound: start again past a few megabytes.
        if (rampStripTexels > 1 << 20) {
            rampStrips.clear();
            rampStripTexels = 0;
        }
        strip = rampStrips.insert(key, rampStrip(from, to, steps, held));
        rampStripTexels += steps + 2 * held;
    }

    const qreal unitsPerTexel = length / steps;
    const qreal ux = (p2.x() - p1.x()) / length;
    const qreal uy = (p2.y() - p1.y()) / length;
    const qreal lead = held * unitsPerTexel;
    QBrush brush(*strip);
    // Texture x runs along the stitch, texture y across it.
    brush.setTransform(QTransform(ux * unitsPerTexel, uy * unitsPerTexel, -uy * unitsPerTexel, ux * unitsPerTexel,
                                  p1.x() - lead * ux, p1.y() - lead * uy));
    return brush;
}

QImage PreviewRenderer::rampStrip(QRgb from, QRgb to, int steps, int held)
{
    QImage strip(steps + 2 * held, 1, QImage::Format_RGB32);
    QRgb *const texel = reinterpret_cast<QRgb *>(strip.scanLine(0));
    std::fill(texel, texel + held, from);
    // Texel centres sample the ramp: the first half a step past p1.
    const auto mix = [](int a, int b, qreal t) { return int(std::lround(a + (b - a) * t)); };
    for (int i = 0; i < steps; ++i) {
        const qreal t = (i + 0.5) / steps;
        texel[held + i] = qRgb(mix(qRed(from), qRed(to), t), mix(qGreen(from), qGreen(to), t),
                               mix(qBlue(from), qBlue(to), t));
    }
    std::fill(texel + held + steps, texel + steps + 2 * held, to);
    return strip;
}

QColor PreviewRenderer::shade(const QColor &color, const Vector3 &normal) const
{
    const Vector3 light = normalised(lightDirection);
    const float exposure =
        std::max(0.0f, light.x * normal.x + light.y * normal.y + light.z * normal.z);
    const float lightAlpha = float(lightColor.alpha()) / 255.0f;
    const float ambientAlpha = float(ambientColor.alpha()) / 255.0f;

    const auto channel = [&](int thread, int lightChannel, int ambientChannel) {
        const float value = (float(thread) / 255.0f)
                            * (exposure * (float(lightChannel) / 255.0f * lightAlpha) * lightIntensity
                               + float(ambientChannel) / 255.0f * ambientAlpha)
                            * 255.0f;
        return std::min(255, int(value));
    };
    return QColor(channel(color.red(), lightColor.red(), ambientColor.red()),
                  channel(color.green(), lightColor.green(), ambientColor.green()),
                  channel(color.blue(), lightColor.blue(), ambientColor.blue()));
}
