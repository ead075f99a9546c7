/*
 * Checks the pictures PreviewRenderer draws from patterns written in a short point notation, from
 * generated designs and from sample files. Small patterns pin single rules with exact numbers:
 * image size, shades, pixel positions, paint order and dots. Larger ones are drawn a second time
 * by referenceRender with plain QPainter calls, and compare counts where the two pictures part.
 * The reference takes its shades from the renderer's own segmentShades, so a wrong shade would
 * show in both pictures alike; stitchColours therefore checks the shades against fixed values.
 */
#include "previews/previewrenderer.h"

#include "embroidery/embpattern.h"
#include "embroidery/embroideryio.h"
#include "embroidery/pointflag.h"
#include "tests/support/designsamples.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

using Embroidery::EmbPattern;
using Embroidery::EmbThread;

// Lets a data row carry a pattern as a column. The macro specialises a Qt template, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(QSharedPointer<EmbPattern>)

namespace {

// A pattern from points in the reader tests' notation, absolute positions:
// "S10,0" a stitch, "J5,5" a jump, "C0,0" a colour change. Every colour
// block gets the next of the given colours.
QSharedPointer<EmbPattern> patternOf(const QString &points, const QList<QRgb> &colors = {qRgb(200, 100, 50)})
{
    auto pattern = EmbPattern::create();
    // All threads are added up front, in block order; the first block uses the first one and a C
    // token moves on to the next.
    for (QRgb color : colors)
        pattern->addThread(QSharedPointer<EmbThread>::create(color, QString(), QString(), QString(), QString()));
    // Empty parts are skipped, so an empty string gives a pattern with a thread but no points.
    const QStringList tokens = points.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        // Drops the letter and splits the rest: "S10,-5" gives x = 10 and y = -5. Every token
        // needs both numbers, also a colour change, because at(1) requires a second part.
        const QStringList xy = token.mid(1).split(QLatin1Char(','));
        const float x = xy.at(0).toFloat();
        const float y = xy.at(1).toFloat();
        switch (token.at(0).toLatin1()) {
        case 'S': pattern->addAbsolute(x, y, Embroidery::Stitch); break;
        case 'J': pattern->addAbsolute(x, y, Embroidery::Jump); break;
        case 'C': pattern->addAbsolute(x, y, Embroidery::ColorChange); break;
        default: qFatal("unknown point token");
        }
    }
    return pattern;
}

// Opens the renderer's per-stitch steps to the tests.
class OpenRenderer : public PreviewRenderer
{
public:
    using PreviewRenderer::segmentShades;
};

// Only full opacity counts, so a translucent pixel of a thin line is not drawn in this sense. The
// position has to lie inside the image.
bool isDrawn(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 255;
}

// Whether two colours differ by at most `tolerance` in every channel.
bool near(QRgb a, QRgb b, int tolerance)
{
    // The tolerance covers red, green and blue only; alpha has to be equal.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance && qAlpha(a) == qAlpha(b);
}

// The plain way to draw the preview, kept as the reference for the picture:
// QPainter without antialiasing, every stitch a pen of its own with a linear
// gradient between its two shades, round caps.
QImage referenceRender(const QSharedPointer<EmbPattern> &pattern, double size)
{
    const QRectF box = pattern->boundingRect();
    // The longer side of the box decides the scale, so a pattern whose points all coincide would
    // divide by zero here. A box of 1000 x 500 units at size 400 gives scale 0.4 and an image of
    // 400 x 200; a side of length 0 still gets one pixel.
    const double scale = size / std::max(box.width(), box.height());
    QImage image(int(std::max(1.0, std::ceil(box.width() * scale))), int(std::max(1.0, std::ceil(box.height() * scale))),
                 QImage::Format_ARGB32);
    // A new QImage has undefined pixels. Zero is fully transparent, which compare takes as not
    // drawn.
    image.fill(0);
    QPainter painter(&image);
    // Set before the scale, so the shift counts in image pixels, and in whole ones: a box that
    // starts at pixel 400.52 is moved by 400 and keeps its 0.52.
    painter.translate(-qint32(std::floor(box.x() * scale)), -qint32(std::floor(box.y() * scale)));
    painter.scale(scale, scale);
    OpenRenderer renderer;
    for (const Embroidery::StitchRun &run : pattern->stitchRuns()) {
        const QColor color = QColor::fromRgb(run.thread->color());
        // Each pair of neighbouring points is one stitch, so a run with fewer than two points
        // draws nothing.
        for (qsizetype i = 0; i + 1 < run.points.size(); ++i) {
            const QPointF p1 = run.points.at(i);
            const QPointF p2 = run.points.at(i + 1);
            const auto shades = renderer.segmentShades(p1, p2, color);
            QLinearGradient gradient(p1, p2);
            gradient.setColorAt(0.0, shades.start);
            gradient.setColorAt(1.0, shades.end);
            // The width is in pattern units and grows with the painter's scale: 4 units are 1.6
            // pixels at scale 0.4.
            painter.setPen(QPen(QBrush(gradient), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
            // A stitch of no length has no line to draw, but a point with a round cap makes a dot.
            // Its gradient has no direction either, which does no harm as both shades are the same
            // for such a stitch.
            if (p1 == p2)
                painter.drawPoint(p1);
            else
                painter.drawLine(p1, p2);
        }
    }
    return image;
}

// Generated designs: stitches of `length` units in random directions within
// a square of `extent` units, walking as a fill does, in `colors` blocks.
QSharedPointer<EmbPattern> walkingDesign(int stitches, double extent, double length, int colors, quint32 seed)
{
    // A generator with a fixed seed, so that the same arguments give the same walk on every run.
    QRandomGenerator random(seed);
    auto pattern = EmbPattern::create();
    for (int c = 0; c < colors; ++c)
        pattern->addThread(QSharedPointer<EmbThread>::create(qRgb(random.bounded(256), random.bounded(256),
                                                                  random.bounded(256)),
                                                             QString(), QString(), QString(), QString()));
    // The two jumps to opposite corners fix the bounding box at the full extent wherever the walk
    // goes. The scale then follows from the extent alone: 1000 units give 0.4 pixels a unit.
    pattern->addAbsolute(0, 0, Embroidery::Jump);
    pattern->addAbsolute(float(extent), float(extent), Embroidery::Jump);
    double x = extent / 2;
    double y = extent / 2;
    for (int i = 0; i < stitches; ++i) {
        // Integer division sets the block length: 3000 stitches in 4 colours change at 750, 1500
        // and 2250. The stitch count should be a multiple of the colours, or a further change
        // follows after the last thread, and it must not be below them, or the remainder is taken
        // by zero.
        if (i > 0 && i % (stitches / colors) == 0)
            pattern->addAbsolute(float(x), float(y), Embroidery::ColorChange);
        const double angle = random.generateDouble() * 2 * M_PI;
        // Clamping keeps the walk inside the box, so a stitch that meets the border comes out
        // shorter than the given length.
        x = std::clamp(x + std::cos(angle) * length, 0.0, extent);
        y = std::clamp(y + std::sin(angle) * length, 0.0, extent);
        pattern->addAbsolute(float(x), float(y), Embroidery::Stitch);
    }
    return pattern;
}

// Rows of stitches back and forth, as a fill: long parallel stitches.
QSharedPointer<EmbPattern> fillRows(double stitchLength, double rowSpacing)
{
    auto pattern = EmbPattern::create();
    pattern->addThread(QSharedPointer<EmbThread>::create(qRgb(40, 160, 90), QString(), QString(), QString(), QString()));
    bool rightwards = true;
    // With no jumps between rows, the step to the next row is itself a stitch along the edge: one
    // row ends at x = 300 and the next starts there. Both parameters should divide 300, so that
    // rows reach the far side and the box is 300 x 300 units.
    for (double y = 0; y <= 300; y += rowSpacing) {
        for (double x = 0; x <= 300; x += stitchLength)
            pattern->addAbsolute(float(rightwards ? x : 300 - x), float(y), Embroidery::Stitch);
        rightwards = !rightwards;
    }
    return pattern;
}

// Opaque pixels have to match in alpha exactly and in colour within 3. If the first colour is
// translucent, alpha may differ by 3 as well; both are then made opaque so that near compares the
// colour channels alone. Alpha 100 against 102 with equal colour thus passes.
bool sameColour(QRgb a, QRgb b)
{
    return near(a, b, 3) || (qAlpha(a) != 255 && std::abs(qAlpha(a) - qAlpha(b)) <= 3 && near(a | 0xff000000, b | 0xff000000, 3));
}

// Pixels where the picture differs from the reference beyond the rounding of
// the colour ramp, and among them those that lie inside a stitch of the
// reference: not on an edge, where aliased pixels may fall either way.
struct PictureDifference
{
    // Counts the reference's pixels only. A pixel the picture draws where the reference is blank
    // adds to the differing ones, not to this.
    int drawn = 0;
    int differing = 0;
    int differingInside = 0;
};

// Walks the reference's pixels and reads the picture at the same places, so callers check first
// that both have the same size.
PictureDifference compare(const QImage &picture, const QImage &reference)
{
    PictureDifference difference;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb expected = reference.pixel(x, y);
            if (qAlpha(expected) != 0)
                ++difference.drawn;
            if (sameColour(picture.pixel(x, y), expected))
                continue;
            ++difference.differing;
            // A pixel is on an edge if one of its neighbours in the reference, diagonals included,
            // has another colour. A steep ramp counts as well: a 12-pixel stitch falling from red
            // 255 to 140 changes by about 10 a pixel, more than the tolerance of 3. The image
            // border alone makes no edge, as the neighbourhood is cut off there.
            bool edge = false;
            for (int ny = std::max(0, y - 1); ny <= std::min(reference.height() - 1, y + 1) && !edge; ++ny) {
                for (int nx = std::max(0, x - 1); nx <= std::min(reference.width() - 1, x + 1) && !edge; ++nx)
                    edge = !sameColour(reference.pixel(nx, ny), expected);
            }
            if (!edge)
                ++difference.differingInside;
        }
    }
    return difference;
}

} // namespace

// The tests share no state: each makes its own renderer and pattern, so they may be reordered or
// run singly.
class TestPreviewRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullPatternGivesNullImage();
    void imageSize_data();
    void imageSize();
    void nothingToDrawGivesNullImage_data();
    void nothingToDrawGivesNullImage();
    void longerSideIsExactly400ForEveryExtent();
    void stitchColours_data();
    void stitchColours();
    void pixelsFollowTheScaleWithoutFlip();
    void stitchRunsFromLitStartToShadedEnd();
    void stitchRampsBetweenItsShades_data();
    void stitchRampsBetweenItsShades();
    void drawingStartsInsideTheFirstPixel();
    void laterStitchesPaintOverEarlierOnes();
    void zeroLengthStitchIsADot();
    void pictureMatchesThePlainDrawing_data();
    void pictureMatchesThePlainDrawing();
    void stitchesFarBelowAPixelKeepTheShape();
    void everyFormatRendersToItsBoundingBox_data();
    void everyFormatRendersToItsBoundingBox();
};

void TestPreviewRenderer::nullPatternGivesNullImage()
{
    QVERIFY(PreviewRenderer().render(QSharedPointer<EmbPattern>(), 400.0).isNull());
}

void TestPreviewRenderer::imageSize_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<QSize>("size");
    // The leading jump sets one corner of the box although nothing is drawn there; the stitch's
    // end sets the other.
    QTest::newRow("1000 x 500 units give 400 x 200") << "J0,0 S1000,500" << QSize(400, 200);
    QTest::newRow("taller than wide") << "J0,0 S500,1000" << QSize(200, 400);
    QTest::newRow("extent 150 gives 400") << "J0,0 S150,75" << QSize(400, 200);
    // 400 / extent times the extent lands a hair above 400 for these.
    QTest::newRow("extent 151 gives 400") << "J0,0 S151,10" << QSize(400, 27);
    // The shorter side is rounded up: 10 units at 400 / 156 are 25.6 pixels, hence 26.
    QTest::newRow("extent 156 gives 400") << "J0,0 S10,156" << QSize(26, 400);
    QTest::newRow("extent 166 gives 400") << "J0,0 S166,166" << QSize(400, 400);
    QTest::newRow("straight line of extent 151") << "J0,3 S151,3" << QSize(400, 1);
    // One unit at 400 / 3 is 133.3 pixels, rounded up to 134.
    QTest::newRow("extent 3 gives 400") << "J0,0 S3,1" << QSize(400, 134);
    QTest::newRow("box away from the origin") << "J2000,3000 S3000,3500" << QSize(400, 200);
    QTest::newRow("horizontal line keeps one pixel of height") << "J0,7 S300,7" << QSize(400, 1);
    QTest::newRow("vertical line keeps one pixel of width") << "J7,0 S7,300" << QSize(1, 400);
}

void TestPreviewRenderer::imageSize()
{
    QFETCH(QString, points);
    QFETCH(QSize, size);
    const QImage image = PreviewRenderer().render(patternOf(points), 400.0);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // The right size alone would also fit a blank image, so at least one opaque pixel is required.
    // This matters most for the lines, whose single row or column has to catch the pen.
    bool anyDrawn = false;
    for (int y = 0; y < image.height() && !anyDrawn; ++y) {
        for (int x = 0; x < image.width() && !anyDrawn; ++x)
            anyDrawn = isDrawn(image, x, y);
    }
    QVERIFY(anyDrawn);
}

void TestPreviewRenderer::nothingToDrawGivesNullImage_data()
{
    QTest::addColumn<QString>("points");
    QTest::newRow("no points") << "";
    QTest::newRow("jumps only") << "J0,0 J100,50 J300,200";
    QTest::newRow("jumps and colour changes") << "J0,0 J100,50 C0,0 J300,200";
    QTest::newRow("a lone colour change") << "C0,0";
    // What a file of zeros reads as: stitches that never leave the origin.
    QTest::newRow("stitches on the origin") << "S0,0 S0,0 S0,0";
    // Here the box itself has no extent, so there is no scale to compute.
    QTest::newRow("stitches on one point") << "J5,5 S5,5 S5,5";
    // The jumps give this box 300 x 200 units, yet no stitch has any length. The null image must
    // therefore depend on the stitches and not on the box alone.
    QTest::newRow("stitches on one point among jumps") << "J0,0 J100,50 S100,50 S100,50 C0,0 J300,200";
}

void TestPreviewRenderer::nothingToDrawGivesNullImage()
{
    QFETCH(QString, points);
    QVERIFY(PreviewRenderer().render(patternOf(points), 400.0).isNull());
}

void TestPreviewRenderer::longerSideIsExactly400ForEveryExtent()
{
    // Every whole extent up to 2000 units (200 mm), lying and standing.
    for (int extent = 1; extent <= 2000; ++extent) {
        // A straight line has no extent in the other direction, which leaves the one-pixel minimum
        // there. Rounding up a product a hair above 400 would show as 401 for that extent.
        const QString across = QStringLiteral("J0,0 S%1,0").arg(extent);
        const QString down = QStringLiteral("J0,0 S0,%1").arg(extent);
        QCOMPARE(PreviewRenderer().render(patternOf(across), 400.0).size(), QSize(400, 1));
        QCOMPARE(PreviewRenderer().render(patternOf(down), 400.0).size(), QSize(1, 400));
    }
}

void TestPreviewRenderer::stitchColours_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRgb>("thread");
    QTest::addColumn<QRgb>("start");
    QTest::addColumn<QRgb>("end");
    const QRgb rust = qRgb(200, 100, 50);
    // The lit end is about 1.32 times the thread colour and the shaded end 0.7 times: green 100
    // becomes 132 and 70, while red 200 would reach 264 and is capped at 255.
    QTest::newRow("rightwards: lit start, shaded end")
        << QPointF(0, 0) << QPointF(10, 0) << rust << qRgb(255, 132, 66) << qRgb(140, 70, 35);
    // The same stitch sewn backwards: the left end stays the lit one, so the two shades change
    // places.
    QTest::newRow("leftwards: shaded start, lit end")
        << QPointF(10, 0) << QPointF(0, 0) << rust << qRgb(140, 70, 35) << qRgb(255, 132, 66);
    QTest::newRow("downwards as rightwards")
        << QPointF(0, 0) << QPointF(0, 10) << rust << qRgb(255, 132, 66) << qRgb(140, 70, 35);
    // Only the lit end depends on the angle here, at about 1.48 times; the shaded end stays at
    // 0.7.
    QTest::newRow("diagonal faces the light more")
        << QPointF(0, 0) << QPointF(10, 10) << rust << qRgb(255, 148, 74) << qRgb(140, 70, 35);
    // Shading still shows on white: 0.7 times 255 is 178.5, rounded to 179.
    QTest::newRow("white is capped and shaded to ambient")
        << QPointF(0, 0) << QPointF(10, 0) << qRgb(255, 255, 255) << qRgb(255, 255, 255) << qRgb(179, 179, 179);
    QTest::newRow("black stays black")
        << QPointF(0, 0) << QPointF(10, 0) << qRgb(0, 0, 0) << qRgb(0, 0, 0) << qRgb(0, 0, 0);
    // Without a direction neither end is turned from the light, so both get the same shade, about
    // 1.51 times the thread.
    QTest::newRow("zero-length stitch is lit head-on")
        << QPointF(3, 3) << QPointF(3, 3) << rust << qRgb(255, 151, 75) << qRgb(255, 151, 75);
}

void TestPreviewRenderer::stitchColours()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRgb, thread);
    QFETCH(QRgb, start);
    QFETCH(QRgb, end);
    const auto shades = OpenRenderer().segmentShades(from, to, QColor::fromRgb(thread));
    QCOMPARE(shades.start.rgba(), start);
    QCOMPARE(shades.end.rgba(), end);
}

void TestPreviewRenderer::pixelsFollowTheScaleWithoutFlip()
{
    // 1000 x 500 units at scale 0.4: the stitch along y = 250 lies on image
    // row 100 and its pen is 1.6 pixels wide; the one along y = 25 near the
    // top stays near the top.
    const QImage image = PreviewRenderer().render(patternOf("J0,0 J0,25 S1000,25 J0,250 S1000,250 J0,500"), 400.0);
    QCOMPARE(image.size(), QSize(400, 200));
    const int x = 200;
    // The pen around row position 10 covers 9.2 to 10.8. A pixel is drawn if its centre is
    // covered: 9.5 and 10.5 are, 8.5 and 11.5 are not.
    QVERIFY(!isDrawn(image, x, 8));
    QVERIFY(isDrawn(image, x, 9));
    QVERIFY(isDrawn(image, x, 10));
    QVERIFY(!isDrawn(image, x, 11));
    QVERIFY(!isDrawn(image, x, 98));
    QVERIFY(isDrawn(image, x, 99));
    QVERIFY(isDrawn(image, x, 100));
    QVERIFY(!isDrawn(image, x, 101));
    // A picture flipped top to bottom would have the stitch of y = 25 here, at 190 instead of 10.
    QVERIFY(!isDrawn(image, x, 189));
    QVERIFY(!isDrawn(image, x, 190));
}

void TestPreviewRenderer::stitchRunsFromLitStartToShadedEnd()
{
    // The stitch runs along the top border, so the upper half of its pen is cut off; the lower
    // half reaches 0.8 pixels down and covers the centre of row 0. The last jump only gives the
    // box its height.
    const QImage image = PreviewRenderer().render(patternOf("J0,0 S1000,0 J0,500"), 400.0);
    // The ends of a 400-pixel stitch take its two end colours, with the
    // rounding of the colour ramp.
    QVERIFY(near(image.pixel(0, 0), qRgb(255, 132, 66), 1));
    QVERIFY(near(image.pixel(399, 0), qRgb(140, 70, 35), 1));
    // The middle has to lie strictly between the two end shades, which a stitch in one flat colour
    // would fail.
    const QRgb middle = image.pixel(200, 0);
    QVERIFY(qRed(middle) < 255 && qRed(middle) > 140);
}

void TestPreviewRenderer::stitchRampsBetweenItsShades_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("rightwards") << QPointF(20, 50) << QPointF(80, 50);
    QTest::newRow("leftwards") << QPointF(80, 50) << QPointF(20, 50);
    QTest::newRow("diagonal") << QPointF(20, 20) << QPointF(80, 80);
    QTest::newRow("steep") << QPointF(45, 10) << QPointF(55, 90);
    // 2 units are 8 pixels, half the pen's width, so the caps at its ends overlap.
    QTest::newRow("shorter than its caps") << QPointF(49, 50) << QPointF(51, 50);
    QTest::newRow("shorter than a pixel") << QPointF(50, 50) << QPointF(50.1, 50);
    // A hop of 0.0004 pixels that still has a direction and two different shades. QString::arg
    // writes six significant digits, which 50.0001 just fits; with one more decimal the text would
    // read 50 and the stitch would have no length.
    QTest::newRow("far shorter than a pixel") << QPointF(50, 50) << QPointF(50.0001, 50);
}

void TestPreviewRenderer::stitchRampsBetweenItsShades()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    const QRgb rust = qRgb(200, 100, 50);
    // The corners fix the box at 100 x 100 units, 4 pixels a unit: the pen is
    // 16 pixels wide and each round cap reaches 8 pixels past its end.
    const QString points = QStringLiteral("J0,0 J100,100 J%1,%2 S%3,%4")
                               .arg(from.x())
                               .arg(from.y())
                               .arg(to.x())
                               .arg(to.y());
    const QImage image = PreviewRenderer().render(patternOf(points), 400.0);
    QCOMPARE(image.size(), QSize(400, 400));
    const auto shades = OpenRenderer().segmentShades(from, to, QColor::fromRgb(rust));
    const QRgb start = shades.start.rgb();
    const QRgb end = shades.end.rgb();
    // Without a difference between the ends, a flat colour would pass as a ramp.
    QVERIFY(start != end);

    const QLineF stitch(from, to);
    // Unit vector along the stitch. It divides by the length, so each row needs two different
    // points.
    const QPointF direction = (to - from) / stitch.length();
    // Positions along the stitch in units from its start, caps included.
    for (qreal along : {-1.5, 0.0, 0.2, 0.35, 0.5, 0.65, 0.8, 1.0, 2.5}) {
        // Values from 0 to 1 are fractions of the stitch; beyond them they are units outside an
        // end. So -1.5 lies 1.5 units before the start and 2.5 lies 1.5 units past the end, both 6
        // pixels out and within the 8 pixels of the cap.
        const qreal units = along < 0 ? along : along > 1 ? stitch.length() + along - 1 : along * stitch.length();
        const QPointF at = from + direction * units;
        const int x = int(std::floor(at.x() * 4));
        const int y = int(std::floor(at.y() * 4));
        // The colour is expected for the pixel's centre, not for the point that picked the pixel.
        // This matters for short stitches, where half a pixel is a large part of the ramp.
        const QPointF centre((x + 0.5) / 4, (y + 0.5) / 4);
        const QPointF offset = centre - from;
        // Projects the centre onto the stitch; clamping gives the caps the plain end colours. For
        // the rightwards row at 0.2, the pixel is x = 128 with its centre at 32.125 units, so t =
        // 12.125 / 60 = 0.202 and red falls from 255 to 232.
        const qreal t = std::clamp((offset.x() * direction.x() + offset.y() * direction.y()) / stitch.length(),
                                   qreal(0), qreal(1));
        const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
        const QRgb expected =
            qRgb(mix(qRed(start), qRed(end)), mix(qGreen(start), qGreen(end)), mix(qBlue(start), qBlue(end)));
        const QRgb actual = image.pixel(x, y);
        QVERIFY2(near(actual, expected, 3), qPrintable(QStringLiteral("at (%1, %2): %3 instead of %4")
                                                           .arg(x)
                                                           .arg(y)
                                                           .arg(actual, 8, 16)
                                                           .arg(expected, 8, 16)));
    }
}

void TestPreviewRenderer::drawingStartsInsideTheFirstPixel()
{
    // The box starts at (1001.3, 2000.7) units, (400.52, 800.28) pixels: the
    // whole-pixel shift leaves the stitch at row 0.28, so its 1.6-pixel pen
    // covers row 0 and the last column.
    const QImage image = PreviewRenderer().render(patternOf("J1001.3,2000.7 S2001.3,2000.7 J2001.3,2500.7"), 400.0);
    QCOMPARE(image.size(), QSize(400, 200));
    QVERIFY(isDrawn(image, 0, 0));
    // The stitch ends at 800.52 - 400 = 400.52 pixels, so it runs past the last column.
    QVERIFY(isDrawn(image, 399, 0));
    // The pen reaches down to 0.28 + 0.8 = 1.08, well short of the centre of row 2.
    QVERIFY(!isDrawn(image, 200, 2));
}

void TestPreviewRenderer::laterStitchesPaintOverEarlierOnes()
{
    const QRgb red = qRgb(200, 0, 0);
    const QRgb blue = qRgb(0, 0, 200);
    const QImage image = PreviewRenderer().render(
        patternOf("J0,500 S1000,500 C0,0 J500,0 S500,1000", {red, blue}), 400.0);
    // Both stitches pass through (500, 500) units, which is pixel (200, 200) at scale 0.4. The
    // blue thread has no red in it, so any red left there would come from the earlier stitch.
    const QRgb crossing = image.pixel(200, 200);
    QCOMPARE(qRed(crossing), 0);
    QVERIFY(qBlue(crossing) > 0);
    // Off the crossing, at 250 units along the first stitch, red has to remain.
    QVERIFY(qRed(image.pixel(100, 200)) > 0);
}

void TestPreviewRenderer::zeroLengthStitchIsADot()
{
    // 100 x 100 units at scale 4: the dot at (50, 50) is 16 pixels wide. The
    // short stitch in the corner gives the design something to draw besides.
    const QImage image = PreviewRenderer().render(patternOf("J0,0 S0,10 J100,100 J50,50 S50,50"), 400.0);
    QCOMPARE(image.size(), QSize(400, 400));
    // The exact colour is due here: a dot has one shade throughout, the one stitchColours expects
    // for a zero-length stitch.
    QCOMPARE(image.pixel(200, 200), qRgb(255, 151, 75));
    // The dot's radius is 8 pixels. This pixel's centre is 6.5 to the right and inside; 210 is
    // 10.5 away and row 190 is 9.5 away, both outside.
    QVERIFY(isDrawn(image, 206, 200));
    QVERIFY(!isDrawn(image, 210, 200));
    QVERIFY(!isDrawn(image, 200, 190));
}

void TestPreviewRenderer::pictureMatchesThePlainDrawing_data()
{
    QTest::addColumn<QSharedPointer<EmbPattern>>("pattern");
    // Share of the drawn pixels that may differ at all: on lines one pixel
    // wide every pixel is an edge.
    QTest::addColumn<int>("differingPercent");
    QTest::newRow("fill rows, 10-pixel stitches") << fillRows(25, 4) << 10;
    QTest::newRow("fill rows, short stitches") << fillRows(3, 4) << 10;
    QTest::newRow("walk of 1.2-pixel stitches in four colours") << walkingDesign(3000, 1000, 3, 4, 1) << 10;
    QTest::newRow("walk of 12-pixel stitches") << walkingDesign(2000, 1000, 30, 2, 2) << 10;
    // At 0.05 pixels a unit the 4-unit pen is only 0.2 pixels wide, hence the wider limit; the
    // stitches are 5 pixels long.
    QTest::newRow("large design, translucent pen under a pixel") << walkingDesign(3000, 8000, 100, 3, 3) << 40;
    QTest::newRow("stitches of 0.3 pixels, pen under a pixel") << walkingDesign(2000, 4000, 3, 1, 4) << 40;
    // Repeated points are zero-length stitches: dots before, between and after real stitches of
    // the same runs.
    QTest::newRow("dots between and after stitches")
        << patternOf("J0,0 J100,100 J10,10 S10,10 S10,10 S60,10 S60,10 S60,60 S60,60 S60,60 J80,80 S80,80 S80,80")
        << 10;
    // The hop from 30 to 30.01 is 0.04 pixels at scale 4. It is not a dot, as it has a direction
    // and so two shades, although it sits among dots on nearly the same spot.
    QTest::newRow("stitches on one point and one short hop")
        << patternOf("J0,0 J100,100 J30,30 S30,30 S30,30 S30.01,30 S30.01,30 S30,30 S70,70") << 10;
}

// Drawn without a pen per stitch, the picture is the plain drawing's, but
// for edge pixels that fall either way.
void TestPreviewRenderer::pictureMatchesThePlainDrawing()
{
    QFETCH(QSharedPointer<EmbPattern>, pattern);
    QFETCH(int, differingPercent);
    const QImage picture = PreviewRenderer().render(pattern, 400.0);
    const QImage reference = referenceRender(pattern, 400.0);
    QCOMPARE(picture.size(), reference.size());
    const PictureDifference difference = compare(picture, reference);
    // Two blank pictures would meet both limits below, as 0 is not above 0. The first limit is a
    // whole-number division: under 500 drawn pixels, no pixel inside a stitch may differ.
    QVERIFY(difference.drawn > 0);
    // Inside a stitch only where translucent lines cross a little differently.
    QVERIFY2(difference.differingInside <= difference.drawn / 500
                 && difference.differing <= difference.drawn * differingPercent / 100,
             qPrintable(QStringLiteral("%1 of %2 drawn pixels differ, %3 of them inside a stitch")
                            .arg(difference.differing)
                            .arg(difference.drawn)
                            .arg(difference.differingInside)));
}

// Thousands of stitches within a pixel are drawn as a few: the thread keeps
// its place and extent, and its colours stay the thread's shades.
void TestPreviewRenderer::stitchesFarBelowAPixelKeepTheShape()
{
    // At scale 0.1 a stitch is 0.05 pixels long and the pen 0.4 wide. A random walk of 20000 such
    // steps strays about 70 units, or 7 pixels, from the centre, so the whole thread covers a
    // small patch.
    const QSharedPointer<EmbPattern> pattern = walkingDesign(20000, 4000, 0.5, 1, 5);
    const QImage picture = PreviewRenderer().render(pattern, 400.0);
    const QImage reference = referenceRender(pattern, 400.0);
    QCOMPARE(picture.size(), reference.size());
    int drawn = 0;
    int coverageDiffers = 0;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            // Any alpha above zero counts, since a pen thinner than a pixel may leave translucent
            // pixels that isDrawn would miss. Colour is not compared here.
            const bool inReference = qAlpha(reference.pixel(x, y)) != 0;
            drawn += inReference;
            coverageDiffers += inReference != (qAlpha(picture.pixel(x, y)) != 0);
        }
    }
    // Makes sure there is a patch to compare; the limit of a fifth then allows at least 4 pixels
    // to differ.
    QVERIFY(drawn > 20);
    QVERIFY2(coverageDiffers <= drawn / 5, qPrintable(QStringLiteral("%1 of %2").arg(coverageDiffers).arg(drawn)));
}

void TestPreviewRenderer::everyFormatRendersToItsBoundingBox_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    const QList<DesignSamples::Sample> samples = DesignSamples::allFormats();
    for (const DesignSamples::Sample &sample : samples)
        QTest::newRow(qPrintable(sample.suffix)) << QStringLiteral("sample.") + sample.suffix << sample.bytes;
}

void TestPreviewRenderer::everyFormatRendersToItsBoundingBox()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    const QSharedPointer<EmbPattern> pattern = Embroidery::EmbroideryIO::readByteArray(fileName, bytes);
    QVERIFY(pattern);
    const QRectF box = pattern->boundingRect();
    // Both sides have to be above zero: the longer one divides below, and the shorter one is then
    // checked against its scaled length and not the one-pixel minimum.
    QVERIFY(box.width() > 0 && box.height() > 0);
    const double scale = 400.0 / std::max(box.width(), box.height());

    const QImage image = PreviewRenderer().render(pattern, 400.0);
    QCOMPARE(std::max(image.width(), image.height()), 400);
    const double shorter = std::min(box.width(), box.height()) * scale;
    // One pixel of play, because rounding up can go either way when the scaled side lies next to a
    // whole number. The longer side gets none.
    QVERIFY(std::abs(std::min(image.width(), image.height()) - std::ceil(shorter)) <= 1);
}

// Runs without a GUI application, which painting lines into a QImage doesn't need.
QTEST_GUILESS_MAIN(TestPreviewRenderer)
#include "tst_previewrenderer.moc"
