/*
 * Checks how PNG bytes become bitmaps, how a bitmap gets a transparent border and how it is drawn
 * on a pane. Each test encodes a QImage to PNG in memory, passes it to decodePngToBitmap and
 * inspects the raw bytes that come back, so no sample files are needed. Qt Test calls a slot once
 * for each row of the slot with the same name plus _data. Bitmaps are held in an owning pointer
 * that frees them when a row ends, including when a failed check returns early.
 */
#include "shellext/designbitmap.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {

std::vector<std::uint8_t> pngOf(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {data.begin(), data.end()};
}

std::vector<std::uint8_t> pngOf(int width, int height, QColor colour = QColor(10, 200, 30))
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return pngOf(image);
}

// Bitmaps must go back through Com::deleteBitmap, so a plain unique_ptr with its default delete
// would not do.
struct BitmapDeleter
{
    void operator()(Com::Bitmap *bitmap) const { Com::deleteBitmap(bitmap); }
};
using BitmapPointer = std::unique_ptr<Com::Bitmap, BitmapDeleter>;

QColor pixel(const Com::Bitmap *bitmap, int x, int y)
{
    // Rows follow each other without padding, four bytes a pixel, stored blue, green, red, alpha.
    // At width 400, pixel (2, 1) starts at byte 1608.
    const std::uint8_t *p = bitmap->pixels + (std::size_t(y) * bitmap->width + x) * 4;
    return QColor(p[2], p[1], p[0], p[3]);
}

// Where paintPreview drew: the bounding box of pixels that are not the
// white background.
QRect paintedArea(const std::vector<std::uint8_t> &pixels, int width, int height)
{
    // Starts null, and uniting a null rectangle with another gives the other. The first painted
    // pixel therefore sets the area, and a pane with background only returns QRect().
    QRect area;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t *p = pixels.data() + (std::size_t(y) * width + x) * 4;
            if (p[0] != 0xFF || p[1] != 0xFF || p[2] != 0xFF)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

class TestDesignBitmap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesWithinTheSizeLimit_data();
    void decodesWithinTheSizeLimit();
    void decodesStraightAndPremultipliedAlpha();
    void corruptPngGivesNoBitmap_data();
    void corruptPngGivesNoBitmap();
    void padThumbnail_data();
    void padThumbnail();
    void paintPreview_data();
    void paintPreview();
};

void TestDesignBitmap::decodesWithinTheSizeLimit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("1 x 1") << 1 << 1 << true;
    // The limit is inclusive and holds for each side by itself, not for the area.
    QTest::newRow("8192 x 10") << 8192 << 10 << true;
    QTest::newRow("8193 x 10") << 8193 << 10 << false;
    QTest::newRow("10 x 8193") << 10 << 8193 << false;
}

void TestDesignBitmap::decodesWithinTheSizeLimit()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, decoded);
    const BitmapPointer bitmap(ShellExt::decodePngToBitmap(pngOf(width, height), false));
    QCOMPARE(bitmap != nullptr, decoded);
    if (bitmap) {
        QCOMPARE(bitmap->width, width);
        QCOMPARE(bitmap->height, height);
        // The last pixel comes out right only if the row length and the row count both do.
        QCOMPARE(pixel(bitmap.get(), width - 1, height - 1), QColor(10, 200, 30));
    }
}

void TestDesignBitmap::decodesStraightAndPremultipliedAlpha()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(200, 100, 50, 128));
    image.setPixelColor(1, 0, QColor(255, 255, 255, 0));
    const std::vector<std::uint8_t> png = pngOf(image);
    const BitmapPointer straight(ShellExt::decodePngToBitmap(png, false));
    const BitmapPointer premultiplied(ShellExt::decodePngToBitmap(png, true));
    QVERIFY(straight && premultiplied);
    QCOMPARE(pixel(straight.get(), 0, 0), QColor(200, 100, 50, 128));
    // Each colour is scaled by alpha / 255: 200 * 128 / 255 = 100.4, stored as 100.
    QCOMPARE(pixel(premultiplied.get(), 0, 0), QColor(100, 50, 25, 128));
    QCOMPARE(pixel(premultiplied.get(), 1, 0), QColor(0, 0, 0, 0));
}

void TestDesignBitmap::corruptPngGivesNoBitmap_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("empty") << 0;
    QTest::newRow("cut in the image data") << 1;
    QTest::newRow("header claims a huge image") << 2;
    QTest::newRow("pixel data damaged") << 3;
}

void TestDesignBitmap::corruptPngGivesNoBitmap()
{
    QFETCH(int, damage);
    std::vector<std::uint8_t> png = pngOf(64, 64);
    switch (damage) {
    case 0: png.clear(); break;
    case 1: png.resize(png.size() / 2); break;
    // The 8-byte signature and the chunk's length and type put the width at byte 16 and the height
    // at 20, high byte first. 64 becomes 2130706496.
    case 2: png[16] = 0x7f; png[20] = 0x7f; break; // width and height, CRC left wrong
    case 3:
        // Byte 41 is past the signature (8), the header chunk (25) and the next chunk's length and
        // type (8). The closing 12-byte IEND chunk stays whole.
        for (std::size_t i = 41; i < png.size() - 12; ++i)
            png[i] ^= 0x5a;
        break;
    }
    QVERIFY(!ShellExt::decodePngToBitmap(png, false));
}

void TestDesignBitmap::padThumbnail_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("border");
    // The border is a twentieth of the longer side, rounded: 30 / 20 = 1.5 gives 2, while 1 / 20
    // gives 0.
    QTest::newRow("1 x 1 gets no border") << 1 << 1 << 0;
    QTest::newRow("400 x 400") << 400 << 400 << 20;
    QTest::newRow("400 x 300") << 400 << 300 << 20;
    QTest::newRow("9 x 30") << 9 << 30 << 2;
}

void TestDesignBitmap::padThumbnail()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, border);
    const BitmapPointer source(ShellExt::decodePngToBitmap(pngOf(width, height), false));
    const BitmapPointer padded(ShellExt::padThumbnail(source.get()));
    QVERIFY(padded);
    QCOMPARE(padded->width, width + 2 * border);
    QCOMPARE(padded->height, height + 2 * border);
    QCOMPARE(pixel(padded.get(), border, border), QColor(10, 200, 30));
    QCOMPARE(pixel(padded.get(), border + width - 1, border + height - 1), QColor(10, 200, 30));
    // Without a border these coordinates would lie outside the bitmap.
    if (border > 0) {
        QCOMPARE(pixel(padded.get(), border - 1, border), QColor(0, 0, 0, 0));
        QCOMPARE(pixel(padded.get(), border + width, border + height), QColor(0, 0, 0, 0));
    }
    QVERIFY(!ShellExt::padThumbnail(nullptr));
}

void TestDesignBitmap::paintPreview_data()
{
    QTest::addColumn<QSize>("pane");
    QTest::addColumn<QRect>("drawn");
    QTest::newRow("large pane: unscaled and centred") << QSize(1000, 800) << QRect(300, 250, 400, 300);
    // 9 pixels stay free left and right, leaving 182. The height follows as 182 * 300 / 400 =
    // 136.5, drawn as 136, and (200 - 136) / 2 = 32 centres it.
    QTest::newRow("small pane: made smaller inside the margin") << QSize(200, 200) << QRect(9, 32, 182, 136);
    QTest::newRow("pane of 1 x 1000: background only") << QSize(1, 1000) << QRect();
}

void TestDesignBitmap::paintPreview()
{
    QFETCH(QSize, pane);
    QFETCH(QRect, drawn);
    const BitmapPointer bitmap(ShellExt::decodePngToBitmap(pngOf(400, 300, QColor(0, 0, 255)), true));
    // 0x33 marks bytes not yet written. The final check covers the fourth byte of each pixel too,
    // so the background must also set that one.
    std::vector<std::uint8_t> pixels(std::size_t(pane.width()) * pane.height() * 4, 0x33);
    Com::PaintSurface surface{pane.width(), pane.height(), pixels.data()};
    ShellExt::paintPreview(bitmap.get(), surface);
    QCOMPARE(paintedArea(pixels, pane.width(), pane.height()), drawn);
    // The background replaces whatever was there.
    QVERIFY(std::none_of(pixels.begin(), pixels.end(), [](std::uint8_t b) { return b == 0x33; }));
}

QTEST_APPLESS_MAIN(TestDesignBitmap)
#include "tst_designbitmap.moc"
