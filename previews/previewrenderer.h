#pragma once

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSharedPointer>

#include <utility>

class QPainter;

namespace Embroidery {
class EmbPattern;
struct StitchRun;
}

// Draws a design as its preview picture: every stitch a thick, round-capped
// line whose colour runs from a lit start to a shaded end under a fixed light
// from the upper left, so the picture reads as thread rather than wire.
// Knows nothing of files, caches or threads; one instance per render.
class PreviewRenderer
{
public:
    PreviewRenderer();
    virtual ~PreviewRenderer();

    // The design scaled so that its longer side is exactly `size` pixels,
    // transparent elsewhere. Null for a null pattern, for a design without a
    // stitch to draw (empty, or jumps only) and for a picture that cannot be
    // sized.
    QImage render(const QSharedPointer<Embroidery::EmbPattern> &pattern, double size);

protected:
    struct Vector3
    {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    static Vector3 normalised(const Vector3 &v);

    void drawStitchRuns(QPainter &painter, const QList<Embroidery::StitchRun> &runs);
    // The colours a stitch from p1 to p2 takes at its start and at its end.
    struct SegmentShades
    {
        QColor start;
        QColor end;
    };
    SegmentShades segmentShades(const QPointF &p1, const QPointF &p2, const QColor &color) const;
    // A brush whose colour runs linearly from the start shade at p1 to the end
    // shade at p2 (pattern units) and holds each shade beyond its end for at
    // least `margin`, in steps of a quarter pixel or finer on stitches up to
    // 256 pixels.
    QBrush rampBrush(const QPointF &p1, const QPointF &p2, const SegmentShades &shades, qreal margin,
                     qreal pixelsPerUnit);
    // The thread colour as lit on a surface with this normal.
    QColor shade(const QColor &color, const Vector3 &normal) const;

private:
    // One row: `held` texels of `from`, `steps` texels of the ramp, `held`
    // texels of `to`.
    static QImage rampStrip(QRgb from, QRgb to, int steps, int held);

    // Shades packed with steps and held texels.
    using RampKey = std::pair<quint64, quint32>;
    QHash<RampKey, QImage> rampStrips;
    qint64 rampStripTexels = 0;

    const QColor lightColor;
    const QColor ambientColor;
    const Vector3 lightDirection;
    const float lightIntensity;
};
