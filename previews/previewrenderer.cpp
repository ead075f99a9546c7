#include "previews/previewrenderer.h"

#include "embroidery/embpattern.h"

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

    const QRectF box = pattern->boundingRect();
    const double w = box.width();
    const double h = box.height();
    const double longer = std::max(h, w);
    // A design on a single point has no extent to scale by: one unit then
    // spans the picture.
    const double scale = longer == 0 ? size : size / longer;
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
    drawStitchRuns(painter, pattern);
    painter.end();
    return image;
}

void PreviewRenderer::drawStitchRuns(QPainter &painter, const QSharedPointer<Embroidery::EmbPattern> &pattern) const
{
    // Texture steps per pixel along a stitch, so that the nearest-texel
    // lookup stays within a quarter pixel of the exact ramp.
    constexpr qreal TexelsPerPixel = 4.0;
    const qreal pixelsPerUnit = std::max(qreal(1e-6), std::abs(painter.worldTransform().m11()));
    // The ramp strip reaches past both ends by the round cap and a pixel of
    // rounding, so the tiled texture never wraps into the drawn stitch.
    const qreal margin = StitchWidth / 2 + 1.0 / pixelsPerUnit;

    const QList<Embroidery::StitchRun> runs = pattern->stitchRuns();
    for (const Embroidery::StitchRun &run : runs) {
        const QColor color = QColor::fromRgb(run.thread->color());
        const QList<QPointF> &points = run.points;
        for (qsizetype i = 0; i + 1 < points.size(); ++i) {
            const QPointF &p1 = points.at(i);
            const QPointF &p2 = points.at(i + 1);
            const SegmentShades shades = segmentShades(p1, p2, color);
            // A pen per stitch: each carries its own colour ramp, and the
            // round caps close the gaps a polyline's joins would cover.
            const QBrush brush = shades.start == shades.end
                                     ? QBrush(shades.start)
                                     : rampBrush(p1, p2, shades, margin, pixelsPerUnit * TexelsPerPixel);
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
                                  qreal texelsPerUnit)
{
    // Qt's gradients fill their colour tables in one cache shared by the whole
    // process behind a single lock, and every stitch has its own two colours:
    // renders on several threads would queue on that lock. The ramp is drawn
    // instead into a one-row texture laid along the stitch by the brush
    // transform, from `margin` before p1 to `margin` after p2, the colour held
    // at each end beyond the stitch as a padded gradient holds it.
    const qreal length = QLineF(p1, p2).length();
    const qreal span = length + 2 * margin;
    // Steps of at most 1 / texelsPerUnit and at most 1/16 of the stitch, so
    // that stitches shorter than a pixel still ramp across it; the cap only
    // binds for stitches far below a pixel, where almost every pixel lies in
    // a held end.
    constexpr qreal RampSteps = 16;
    constexpr int MaxTexels = 2048;
    const qreal wantedStep = std::min(1.0 / texelsPerUnit, length / RampSteps);
    const int texels = int(std::clamp(std::ceil(span / wantedStep), qreal(2), qreal(MaxTexels)));
    const qreal unitsPerTexel = span / texels;

    QImage strip(texels, 1, QImage::Format_RGB32);
    QRgb *const texel = reinterpret_cast<QRgb *>(strip.scanLine(0));
    const QRgb from = shades.start.rgb();
    const QRgb to = shades.end.rgb();
    // Texel i covers its centre (i + 0.5) * unitsPerTexel - margin along the
    // stitch; those before p1 and after p2 hold the end colours.
    const int firstRamp = std::clamp(int(std::ceil(margin / unitsPerTexel - 0.5)), 0, texels);
    const int pastRamp = std::clamp(int(std::floor((margin + length) / unitsPerTexel - 0.5)) + 1, firstRamp, texels);
    std::fill(texel, texel + firstRamp, from);
    // The channels step by a fixed amount per texel: no rounding call per
    // texel, and within the ramp every value lies between the two shades.
    const qreal t0 = ((firstRamp + 0.5) * unitsPerTexel - margin) / length;
    const qreal dt = unitsPerTexel / length;
    const auto startAt = [t0](int a, int b) { return a + (b - a) * t0 + 0.5; };
    const auto stepOf = [dt](int a, int b) { return (b - a) * dt; };
    qreal red = startAt(qRed(from), qRed(to));
    qreal green = startAt(qGreen(from), qGreen(to));
    qreal blue = startAt(qBlue(from), qBlue(to));
    const qreal redStep = stepOf(qRed(from), qRed(to));
    const qreal greenStep = stepOf(qGreen(from), qGreen(to));
    const qreal blueStep = stepOf(qBlue(from), qBlue(to));
    const auto channel = [](qreal value) { return std::clamp(int(value), 0, 255); };
    for (int i = firstRamp; i < pastRamp; ++i) {
        texel[i] = qRgb(channel(red), channel(green), channel(blue));
        red += redStep;
        green += greenStep;
        blue += blueStep;
    }
    std::fill(texel + pastRamp, texel + texels, to);

    const qreal ux = (p2.x() - p1.x()) / length;
    const qreal uy = (p2.y() - p1.y()) / length;
    QBrush brush(strip);
    // Texture x runs along the stitch, texture y across it.
    brush.setTransform(QTransform(ux * unitsPerTexel, uy * unitsPerTexel, -uy * unitsPerTexel, ux * unitsPerTexel,
                                  p1.x() - margin * ux, p1.y() - margin * uy));
    return brush;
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
