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
    const QList<Embroidery::StitchRun> runs = pattern->stitchRuns();
    for (const Embroidery::StitchRun &run : runs) {
        const QColor color = QColor::fromRgb(run.thread->color());
        const QList<QPointF> &points = run.points;
        for (qsizetype i = 0; i + 1 < points.size(); ++i) {
            const QPointF &p1 = points.at(i);
            const QPointF &p2 = points.at(i + 1);
            // A pen per stitch: each carries its own colour ramp, and the
            // round caps close the gaps a polyline's joins would cover.
            painter.setPen(QPen(QBrush(segmentGradient(p1, p2, color)), StitchWidth, Qt::SolidLine, Qt::RoundCap,
                                Qt::BevelJoin));
            // The raster engine draws nothing for a line without length;
            // such a stitch is a dot of the pen's width.
            if (p1 == p2)
                painter.drawPoint(p1);
            else
                painter.drawLine(p1, p2);
        }
    }
}

QLinearGradient PreviewRenderer::segmentGradient(const QPointF &p1, const QPointF &p2, const QColor &color) const
{
    // From the stitch's end back to its start: the thread rises out of the
    // fabric at the start (leaning back) and dives in at the end.
    const Vector3 d = normalised({float(p1.x()) - float(p2.x()), float(p1.y()) - float(p2.y()), 0.0f});
    const Vector3 startNormal = normalised({d.x, d.y, SurfaceLean});
    const Vector3 endNormal = normalised({-d.x, -d.y, SurfaceLean});

    QLinearGradient gradient(p1, p2);
    gradient.setColorAt(0.0, shade(color, startNormal));
    gradient.setColorAt(1.0, shade(color, endNormal));
    return gradient;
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
