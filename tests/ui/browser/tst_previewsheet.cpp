/*
 * Tests the sheet that shows one design enlarged, and the folder illustrations drawn from SVG for
 * the browser's hint pages. The sheets are built straight from an image and a name, so no library
 * or browser is needed. The illustrations depend on state of the whole application: colour scheme,
 * installed translator and font. Tests set what they need before they ask for a picture, and
 * cleanup() takes the scheme override off again after each.
 */
#include "ui/browser/previewsheet.h"

#include "framework/gui/colorschemesource.h"
#include "ui/browser/folderhintimage.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTranslator>
#include <QtTest>

namespace {

// Gives the callout a translation that would break the markup unescaped.
class HostileTranslator : public QTranslator
{
public:
    // A translator without a loaded file counts as empty; this tells Qt that there is something to
    // translate.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Only this one text is replaced. It holds the characters that are special in XML, and a
        // %1 that a later arg() call would swallow.
        if (QByteArray(context) == "FolderHintImage" && QByteArray(source) == "Select this folder")
            return QStringLiteral("Pick <this> & \"that\" %1");
        // A null string means "not translated", so Qt goes on to the source text.
        return QString();
    }
};

} // namespace

class TestPreviewSheet : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void showsThePreviewOneAndAHalfTimes();
    void unreadableDesignSaysWhy();
    void anyKeyOrClickCloses_data();
    void anyKeyOrClickCloses();
    void illustrationsHaveTheirSizeAtTheRatio_data();
    void illustrationsHaveTheirSizeAtTheRatio();
    void translatedWordsCannotBreakTheMarkup();
    void darkSchemeTakesTheDarkArtwork();
};

void TestPreviewSheet::cleanup()
{
    // An empty optional lifts the override, so a test that ends or fails in the dark scheme does
    // not affect the next.
    ColorSchemeSource::instance().setOverride(std::nullopt);
}

void TestPreviewSheet::showsThePreviewOneAndAHalfTimes()
{
    QImage preview(400, 200, QImage::Format_RGB32);
    preview.fill(Qt::red);
    PreviewSheet sheet(nullptr, preview, QStringLiteral("rose.pes"));
    auto *picture = sheet.findChild<QLabel *>(QStringLiteral("previewSheetImage"));
    // One and a half times each side: 400 x 200 becomes 600 x 300.
    QCOMPARE(picture->pixmap().size(), QSize(600, 300));
    QVERIFY(picture->styleSheet().startsWith(QStringLiteral("background: white; border: 1px dotted gray")));
    QVERIFY(sheet.windowFlags().testFlag(Qt::Sheet));
    auto *close = sheet.findChild<QPushButton *>();
    QCOMPARE(close->text(), QStringLiteral("Close"));
    // A button with the focus would take key presses for itself, while here the sheet has to get
    // them in order to close.
    QCOMPARE(close->focusPolicy(), Qt::NoFocus);

    QCOMPARE(sheet.windowTitle(), QStringLiteral("rose.pes"));
    // Without a problem text the label is not created at all, not just hidden.
    QVERIFY(!sheet.findChild<QLabel *>(QStringLiteral("previewSheetProblem")));

    // A null image is accepted: the picture label exists but stays without a pixmap.
    PreviewSheet empty(nullptr, QImage(), QStringLiteral("empty.dst"));
    QVERIFY(empty.findChild<QLabel *>(QStringLiteral("previewSheetImage"))->pixmap().isNull());
}

// The error tile shown large is titled with the design and says why.
void TestPreviewSheet::unreadableDesignSaysWhy()
{
    PreviewSheet sheet(nullptr, QImage(), QStringLiteral("zeros.dst"),
                       QStringLiteral("The design has nothing to draw."));
    QCOMPARE(sheet.windowTitle(), QStringLiteral("zeros.dst"));
    auto *problem = sheet.findChild<QLabel *>(QStringLiteral("previewSheetProblem"));
    QVERIFY(problem);
    QCOMPARE(problem->text(), QStringLiteral("The design has nothing to draw."));
    // Plain text keeps a message with angle brackets from being read as markup.
    QCOMPARE(problem->textFormat(), Qt::PlainText);
}

void TestPreviewSheet::anyKeyOrClickCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("A") << int(Qt::Key_A);
    // No key has the value 0, so it marks the row that clicks instead.
    QTest::newRow("click on the picture") << 0;
}

void TestPreviewSheet::anyKeyOrClickCloses()
{
    QFETCH(int, key);
    // Enlarged to 60 x 60, the picture is still small enough for a quick test.
    QImage preview(40, 40, QImage::Format_RGB32);
    preview.fill(Qt::red);
    PreviewSheet sheet(nullptr, preview, QStringLiteral("rose.pes"));
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    if (key)
        QTest::keyClick(&sheet, Qt::Key(key));
    else
        QTest::mouseClick(&sheet, Qt::LeftButton, {}, QPoint(30, 30));
    // Checked without waiting, so the sheet must be closed by the time the event has been handled.
    QVERIFY(!sheet.isVisible());
}

void TestPreviewSheet::illustrationsHaveTheirSizeAtTheRatio_data()
{
    QTest::addColumn<bool>("firstStart");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("devicePixels");
    QTest::newRow("first start at 1") << true << 460 << 1.0 << QSize(460, 175);
    // Sizes are rounded to whole pixels: 460 x 1.5 is 690, and 175 x 1.5 is 262.5, which becomes
    // 263.
    QTest::newRow("first start at 1.5") << true << 460 << 1.5 << QSize(690, 263);
    QTest::newRow("missing folder at 1") << false << 220 << 1.0 << QSize(220, 86);
    QTest::newRow("missing folder at 2") << false << 220 << 2.0 << QSize(440, 172);
}

void TestPreviewSheet::illustrationsHaveTheirSizeAtTheRatio()
{
    QFETCH(bool, firstStart);
    QFETCH(int, width);
    QFETCH(double, ratio);
    const QPixmap pixmap = firstStart ? FolderHintImage::folderHintPixmap(width, ratio)
                                      : FolderHintImage::missingFolderPixmap(width, ratio);
    // The width passed in is in logical pixels, while size() counts device pixels; at ratio 2 a
    // width of 220 gives 440.
    QTEST(pixmap.size(), "devicePixels");
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    // Something is drawn, and the corners stay transparent.
    const QImage image = pixmap.toImage();
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    bool drawn = false;
    // Looks at each third pixel in both directions and stops at the first that is not transparent,
    // which is enough to tell a drawing from an empty image.
    for (int y = 0; y < image.height() && !drawn; y += 3)
        for (int x = 0; x < image.width() && !drawn; x += 3)
            drawn = image.pixelColor(x, y).alpha() > 0;
    QVERIFY(drawn);

    // Markup that cannot be parsed gives a null result, not a blank picture of the requested size.
    QVERIFY(FolderHintImage::renderSvg("<svg", 100, 1.0).isNull());
}

void TestPreviewSheet::translatedWordsCannotBreakTheMarkup()
{
    HostileTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QFont font = QApplication::font();
    // The family name ends up in the markup as well, where a bare quote would end the attribute
    // early.
    font.setFamily(QStringLiteral("My \"Quoted\" Sans"));
    QApplication::setFont(font);
    const QString svg = FolderHintImage::folderHintSvg();
    // The markup is complete by now, so the translator is removed before the checks and later
    // texts are the source texts again.
    QCoreApplication::removeTranslator(&translator);

    // All four special characters must be escaped, and %1 must still be there, which shows that no
    // later replacement touched the translated text.
    QVERIFY(svg.contains(QStringLiteral("Pick &lt;this&gt; &amp; &quot;that&quot; %1")));
    QVERIFY(svg.contains(QStringLiteral("My &quot;Quoted&quot; Sans")));
    // The other label has no translation here and must appear in its source wording.
    QVERIFY(svg.contains(QStringLiteral(">My Embroidery Files<")));
    // Finding the escaped parts does not prove the rest is well formed, so a real SVG parser has
    // the last word.
    QVERIFY(QSvgRenderer(svg.toUtf8()).isValid());
}

void TestPreviewSheet::darkSchemeTakesTheDarkArtwork()
{
    // Set explicitly, so the result does not depend on the scheme of the desktop the test runs on.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    const QString light = FolderHintImage::folderHintSvg();
    // Rendered before the switch, since the picture follows the scheme in force at the time of the
    // call.
    const QImage lightMissing = FolderHintImage::missingFolderPixmap(220, 1.0).toImage();
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    const QString dark = FolderHintImage::folderHintSvg();
    QVERIFY(light.contains(QStringLiteral("#2d3a8c")));
    QVERIFY(dark.contains(QStringLiteral("#e0e8f9")));
    // The light colour must be gone, not merely joined by the dark one.
    QVERIFY(!dark.contains(QStringLiteral("#2d3a8c")));
    // The other illustration is available here as pixels, so it is enough that the two images
    // differ.
    QVERIFY(FolderHintImage::missingFolderPixmap(220, 1.0).toImage() != lightMissing);
}

QTEST_MAIN(TestPreviewSheet)
#include "tst_previewsheet.moc"
