#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSharedPointer>


namespace Embroidery {
class EmbPattern;
struct StitchRun;
}

// Draws a design as its preview picture: every stitch a thick, round-capped
// line whose colour runs from a lit start to a shaded end under a fixed light
// from the upper left, so the picture reads as thread rather than wire.
// Knows nothing of files, caches or threads; one instance per render.
//
// The stitches are drawn straight into the image, not through QPainter: a
// stroked pen with a colour ramp per stitch costs microseconds each, and a
// design holds up to millions of them. What the picture cannot show is not
// drawn: stitches on one point under a later stitch, and runs of stitches
// shorter than a quarter pixel, which are drawn as one.
class PreviewRenderer
{
public:
    PreviewRenderer();
    virtual ~PreviewRenderer();

    // The design scaled so that its longer side is exactly `size` pixels,
    // transparent elsewhere. Null for a null pattern, for a design with
    // nothing to draw (see below) and for a picture that cannot be sized.
    QImage render(const QSharedPointer<Embroidery::EmbPattern> &pattern, double size);

    // False when no stitch of the design leaves its point: no points, jumps
    // and colour changes only, or every stitch on one spot (a file of zeros
    // reads as that). Such a design has no picture and gets the error tile,
    // as an unreadable one does, but is named for what it is wherever it is
    // shown; this is the one place that decides it.
    static bool hasSomethingToDraw(const Embroidery::EmbPattern &pattern);

protected:
    struct Vector3
    {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    static Vector3 normalised(const Vector3 &v);

    // Draws every stitch run into the image; a pattern point p lands at
    // p * scale - offset in pixels.
    void drawStitchRuns(QImage &image, double scale, const QPointF &offset,
                        const QList<Embroidery::StitchRun> &runs);
    // The colours a stitch from p1 to p2 takes at its start and at its end.
    struct SegmentShades
    {
        QColor start;
        QColor end;
    };
    SegmentShades segmentShades(const QPointF &p1, const QPointF &p2, const QColor &color) const;
    // The thread colour as lit on a surface with this normal.
    QColor shade(const QColor &color, const Vector3 &normal) const;

private:
    const QColor lightColor;
    const QColor ambientColor;
    const Vector3 lightDirection;
    const float lightIntensity;
};
