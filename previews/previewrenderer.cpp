#include "previews/previewrenderer.h"

#include "embroidery/embpattern.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Width of a drawn stitch in pattern units (0.4 mm); it scales with the picture.
constexpr qreal StitchWidth = 4.0;
// How far a stitch surface leans out of the fabric at its ends.
constexpr float SurfaceLean = 0.3f;
// Stitches that move less than a quarter pixel are drawn as one with the
// stitches that follow them: the picture cannot tell them apart.
constexpr double MergeDistance = 0.25;
// A pen of a pixel or less leaves a line one pixel wide, as translucent as
// the pen is thinner than a pixel (how QPainter draws such pens).
constexpr double ThinnestRadius = 0.5;

// Source-over of an opaque colour with the given opacity onto a pixel of a
// non-premultiplied image.
QRgb blendOver(QRgb destination, QRgb color, int opacity)
{
    const int destinationAlpha = qAlpha(destination) * (255 - opacity) / 255;
    const int alpha = opacity + destinationAlpha;
    if (alpha == 0)
        return 0;
    const auto channel = [&](int source, int below) {
        return (source * opacity + below * destinationAlpha + alpha / 2) / alpha;
    };
    return qRgba(channel(qRed(color), qRed(destination)), channel(qGreen(color), qGreen(destination)),
                 channel(qBlue(color), qBlue(destination)), alpha);
}

// Paints round-capped stitches into an opaque-over-transparent ARGB32 image
// without antialiasing: a pixel takes a stitch's colour when its centre lies
// within the pen's half width of the stitch, the colour of the ramp at the
// centre's place along the stitch. Later stitches paint over earlier ones.
class StitchRaster
{
public:
    // A pen `penWidth` pixels wide.
    StitchRaster(QImage &image, double penWidth)
        : m_image(image)
        , m_radius(std::max(ThinnestRadius, penWidth / 2))
        , m_opacity(penWidth >= 1 ? 255 : 255 * std::clamp(int(256 * penWidth), 0, 256) / 256)
    {
    }

    // From a to b in pixels, colours at the ends; a == b draws a dot.
    void stitch(const QPointF &a, const QPointF &b, QRgb start, QRgb end)
    {
        const double ax = a.x();
        const double ay = a.y();
        const double bx = b.x();
        const double by = b.y();
        const double dx = bx - ax;
        const double dy = by - ay;
        const double lengthSquared = dx * dx + dy * dy;
        const double r = m_radius;
        const double rSquared = r * r;
        const double rLength = r * std::sqrt(lengthSquared);
        if (lengthSquared == 0 && m_opacity < 255) {
            thinDot(a, start);
            return;
        }
        const int width = m_image.width();
        const int height = m_image.height();

        const int firstRow = int(std::max(0.0, std::ceil(std::min(ay, by) - r - 0.5)));
        const int lastRow = int(std::min(double(height - 1), std::floor(std::max(ay, by) + r - 0.5)));
        const int startR = qRed(start), startG = qGreen(start), startB = qBlue(start);
        const int spanR = qRed(end) - startR, spanG = qGreen(end) - startG, spanB = qBlue(end) - startB;
        const double tStep = lengthSquared > 0 ? dx / lengthSquared : 0;

        for (int y = firstRow; y <= lastRow; ++y) {
            const double cy = y + 0.5;
            double low = std::numeric_limits<double>::infinity();
            double high = -low;
            // The row crosses the capsule in one interval: the union of what
            // the two end discs and the body give.
            const auto disc = [&](double px, double py) {
                const double across = cy - py;
                if (across * across > rSquared)
                    return;
                const double half = std::sqrt(rSquared - across * across);
                low = std::min(low, px - half);
                high = std::max(high, px + half);
            };
            disc(ax, ay);
            disc(bx, by);
            if (lengthSquared > 0) {
                double bodyLow = -std::numeric_limits<double>::infinity();
                double bodyHigh = -bodyLow;
                // k * x must lie in [from, to].
                const auto within = [&](double k, double from, double to) {
                    if (k > 0) {
                        bodyLow = std::max(bodyLow, from / k);
                        bodyHigh = std::min(bodyHigh, to / k);
                    } else if (k < 0) {
                        bodyLow = std::max(bodyLow, to / k);
                        bodyHigh = std::min(bodyHigh, from / k);
                    } else if (from > 0 || to < 0) {
                        bodyHigh = bodyLow - 1;
                    }
                };
                // Along the stitch: between its ends.
                const double along = ax * dx - (cy - ay) * dy;
                within(dx, along, along + lengthSquared);
                // Across it: within the half width.
                const double across = ax * dy + (cy - ay) * dx;
                within(dy, across - rLength, across + rLength);
                if (bodyLow <= bodyHigh) {
                    low = std::min(low, bodyLow);
                    high = std::max(high, bodyHigh);
                }
            }
            if (!(low <= high))
                continue;
            const int firstColumn = int(std::max(0.0, std::ceil(low - 0.5)));
            const int lastColumn = int(std::min(double(width - 1), std::floor(high - 0.5)));
            if (firstColumn > lastColumn)
                continue;

            QRgb *const line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
            if (m_opacity == 255 && (lengthSquared == 0 || start == end)) {
                std::fill(line + firstColumn, line + lastColumn + 1, start);
                continue;
            }
            double t = lengthSquared > 0 ? ((firstColumn + 0.5 - ax) * dx + (cy - ay) * dy) / lengthSquared : 0;
            for (int x = firstColumn; x <= lastColumn; ++x, t += tStep) {
                const double at = std::clamp(t, 0.0, 1.0);
                const QRgb color = qRgb(int(startR + spanR * at + 0.5), int(startG + spanG * at + 0.5),
                                        int(startB + spanB * at + 0.5));
                line[x] = m_opacity == 255 ? color : blendOver(line[x], color, m_opacity);
            }
        }
    }

private:
    // A dot of a thin pen is the one pixel it lies in.
    void thinDot(const QPointF &a, QRgb color)
    {
        const double x = std::floor(a.x());
        const double y = std::floor(a.y());
        if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
            return;
        QRgb &pixel = reinterpret_cast<QRgb *>(m_image.scanLine(int(y)))[int(x)];
        pixel = blendOver(pixel, color, m_opacity);
    }

    QImage &m_image;
    const double m_radius;
    // 255 for an opaque pen.
    const int m_opacity;
};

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

    if (!hasSomethingToDraw(*pattern))
        return QImage();
    const QList<Embroidery::StitchRun> runs = pattern->stitchRuns();

    const QRectF box = pattern->boundingRect();
    const double w = box.width();
    const double h = box.height();
    const double longer = std::max(h, w);
    // A box on a single point (one stitch from the origin, which is no point
    // of the design) has no extent to scale by: one unit then spans the
    // picture.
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

    // Whole pixels only, so the drawing starts inside the first pixel.
    drawStitchRuns(image, scale, QPointF(qint32(offsetX), qint32(offsetY)), runs);
    return image;
}

bool PreviewRenderer::hasSomethingToDraw(const Embroidery::EmbPattern &pattern)
{
    // Walks the points as EmbPattern::stitchRuns builds its runs: a run
    // starts where the last jump or stitch ended (the origin before any), so
    // a stitch to anywhere else draws a line.
    float x = 0;
    float y = 0;
    const int count = pattern.pointCount();
    for (int i = 0; i < count; ++i) {
        const int flag = pattern.flag(i);
        if (flag == Embroidery::Jump) {
            x = pattern.x(i);
            y = pattern.y(i);
        } else if (flag == Embroidery::Stitch && (pattern.x(i) != x || pattern.y(i) != y)) {
            return true;
        }
    }
    return false;
}

void PreviewRenderer::drawStitchRuns(QImage &image, double scale, const QPointF &offset,
                                     const QList<Embroidery::StitchRun> &runs)
{
    StitchRaster raster(image, StitchWidth * scale);
    const auto toPixels = [&](const QPointF &p) { return p * scale - offset; };
    // Shades from the pattern's own points, pixels from the scaled ones.
    const auto draw = [&](const QPointF &from, const QPointF &to, const QPointF &fromAt, const QPointF &toAt,
                          const QColor &color) {
        const SegmentShades shades = segmentShades(from, to, color);
        raster.stitch(fromAt, toAt, shades.start.rgb(), shades.end.rgb());
    };

    for (const Embroidery::StitchRun &run : runs) {
        const QColor color = QColor::fromRgb(run.thread->color());
        const QList<QPointF> &points = run.points;
        if (points.size() < 2)
            continue;
        // The start of the stitch being built, and its last point while that
        // is still too close to tell from the start.
        QPointF from = points.front();
        QPointF fromPixels = toPixels(from);
        qsizetype held = -1;
        for (qsizetype i = 1; i < points.size(); ++i) {
            const QPointF to = toPixels(points.at(i));
            const QPointF move = to - fromPixels;
            if (move.x() * move.x() + move.y() * move.y() < MergeDistance * MergeDistance) {
                // Also a stitch on one point: its dot lies within the ends of
                // the next stitch drawn from here.
                held = i;
                continue;
            }
            draw(from, points.at(i), fromPixels, to, color);
            from = points.at(i);
            fromPixels = to;
            held = -1;
        }
        // Nothing came after the short stitches: they end the run as one
        // short stitch, or a dot where they never left their point.
        if (held >= 0)
            draw(from, points.at(held), fromPixels, toPixels(points.at(held)), color);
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
