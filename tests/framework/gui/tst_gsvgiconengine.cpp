/*
 * Checks how icons are drawn from SVG files: the text-level recolouring, the choice between a
 * recoloured, a separate dark and a fixed picture, and the reaction of existing icons to a new
 * scheme or accent. Many of the tests write one-colour squares into a temporary directory and read
 * a middle pixel back, so the colour found is the colour the engine chose. Scheme override, accent
 * colour and the list of live engines are shared by the whole process, which is why init() and
 * cleanup() put the first two back around every test. The resource test works on the SVG files
 * compiled in under ":/vlm_icons" instead.
 */
#include "framework/gui/colorschemesource.h"
#include "framework/gui/gsvgiconengine.h"

#include <QDirIterator>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// Icons drawn from SVG files: recolouring, dark variants, the accent colour
// and the switch between the schemes.
class tst_GSvgIconEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recolors_data();
    void recolors();
    void everyResourceIconRendersInBothSchemes_data();
    void everyResourceIconRendersInBothSchemes();
    void colorModesFollowTheFileName();
    void schemeSwitchReloadsLiveIcons();
    void accentColorReachesLiveAndLaterIcons();
    void disabledPixmapIsHalfOpaque();
    void clonesJoinAndLeaveTheLiveList();
    void missingFileDrawsNothing();

private:
    QString writeSvg(const QString &name, const QByteArray &fill);
    // The test pictures are one filled square, so the middle pixel stands for the whole icon; for
    // 16x16 that is pixel (8, 8), well away from any smoothed edge.
    static QColor centre(const QPixmap &pixmap) { return pixmap.toImage().pixelColor(pixmap.width() / 2, pixmap.height() / 2); }

    // Lives as long as the test object, so files of earlier tests are still there when later ones
    // run. File names must therefore stay distinct between tests: a left-over "x-dark.svg" would
    // turn a later "x.svg" into a DarkFile icon, and "absent.svg" must not be written by any test.
    QTemporaryDir m_dir;
};

namespace {

// The fill goes into the markup unescaped, so it has to be a plain colour value. Width and height
// give the picture its natural size of 16x16, which the clone test expects from availableSizes().
QByteArray squareSvg(const QByteArray &fill)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
           "<rect width=\"16\" height=\"16\" fill=\"" + fill + "\"/></svg>";
}

} // namespace

// QtTest runs this before every test function and every data row. Forcing the light scheme keeps
// the expected colours independent of the desktop's own setting.
void tst_GSvgIconEngine::init()
{
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    GSvgIconEngine::setAccentColor("#301466");
}

void tst_GSvgIconEngine::cleanup()
{
    // An empty optional removes the override rather than choosing a scheme. The accent has no such
    // empty state here, so it goes back to the value that init() sets as well.
    ColorSchemeSource::instance().setOverride(std::nullopt);
    GSvgIconEngine::setAccentColor("#301466");
}

// The file is closed when the local QFile goes out of scope, so its content is on disk before a
// caller hands the path to an engine. A failure ends the program through qFatal(), because QVERIFY
// contains a plain return and does not compile in a function that returns a value.
QString tst_GSvgIconEngine::writeSvg(const QString &name, const QByteArray &fill)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(squareSvg(fill)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_GSvgIconEngine::recolors_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QByteArray>("accent");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray swap = "a=\"#0f0f0f\" b=\"#f7f7f7\"";
    QTest::newRow("light with the default accent leaves the text as it is")
        << QByteArray("#301466 #444 #3e6989") << false << QByteArray("#301466") << QByteArray("#301466 #444 #3e6989");
    // Only "#301466" gives way to the accent; "#3e6989" stays, although the dark scheme treats it
    // as a table colour elsewhere.
    QTest::newRow("light accent replaces the accent artwork only")
        << QByteArray("#301466 #3e6989") << false << QByteArray("#003d7b") << QByteArray("#003d7b #3e6989");
    QTest::newRow("dark ignores the accent") << QByteArray("#301466") << true << QByteArray("#003d7b")
                                             << QByteArray("#e0e0e0");
    // Both colours stand in one text because replacing them one after the other would fail here:
    // "#0f0f0f" would first become "#f7f7f7" and then, with the second replacement, "#0f0f0f"
    // again. Each place in the text may be replaced once.
    QTest::newRow("dark swaps near-black and near-white once")
        << swap << true << QByteArray() << QByteArray("a=\"#f7f7f7\" b=\"#0f0f0f\"");
    QTest::newRow("dark maps the short forms") << QByteArray("#fff;#444;") << true << QByteArray()
                                               << QByteArray("#494949;#58595b;");
    // "#ffffff" and "#fff0" begin with "#fff", and "#4444ff" begins with "#444". A match therefore
    // has to check that no further hex digit follows the short form.
    QTest::newRow("short form does not match inside a longer colour")
        << QByteArray("#ffffff #4444ff #fff0") << true << QByteArray() << QByteArray("#ffffff #4444ff #fff0");
    QTest::newRow("upper-case digits are another colour") << QByteArray("#3E6989") << true << QByteArray()
                                                          << QByteArray("#3E6989");
    // Nothing follows the last digit here, so the check for a longer colour must cope with the end
    // of the text.
    QTest::newRow("colour at the end of the text") << QByteArray("fill:#a798d9") << true << QByteArray()
                                                   << QByteArray("fill:#beb2df");
    // The two keys differ in their last digit alone and lead to different results, "#beb2df" and
    // "#7762b8", so a lookup has to compare the full key.
    QTest::newRow("neighbouring table entries stay apart")
        << QByteArray("#5333b5 #5333b6") << true << QByteArray() << QByteArray("#beb2df #7762b8");
    QTest::newRow("text in angle brackets is untouched")
        << QByteArray("<1> <10> <ACCENT-COLOR>") << false << QByteArray("#003d7b")
        << QByteArray("<1> <10> <ACCENT-COLOR>");
}

void tst_GSvgIconEngine::recolors()
{
    QFETCH(QByteArray, svg);
    QFETCH(bool, dark);
    QFETCH(QByteArray, accent);
    QFETCH(QByteArray, expected);
    // The function gets text, scheme and accent as arguments, so these rows need neither a file
    // nor an engine, and the scheme set by init() plays no part.
    QCOMPARE(GSvgIconEngine::recolored(svg, dark, accent), expected);
}

// Makes one row per icon, named after its path, so that a failure names the icon and the remaining
// icons are still checked.
void tst_GSvgIconEngine::everyResourceIconRendersInBothSchemes_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator icons(QStringLiteral(":/vlm_icons"), {QStringLiteral("*.svg")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int found = 0;
    while (icons.hasNext()) {
        const QString path = icons.next();
        QTest::newRow(qPrintable(path)) << path;
        ++found;
    }
    // Without this row an empty resource directory would leave nothing to test. The empty path
    // makes the test itself fail with a message about the missing resources.
    if (found == 0)
        QTest::newRow("no icons compiled in") << QString();
}

void tst_GSvgIconEngine::everyResourceIconRendersInBothSchemes()
{
    QFETCH(QString, path);
    QVERIFY2(!path.isEmpty(), "the icon resources are not linked");
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        // Set before the icon is created, so this covers loading under each scheme; switching
        // underneath a living icon is the subject of schemeSwitchReloadsLiveIcons().
        ColorSchemeSource::instance().setOverride(scheme);
        const QIcon icon = createSvgIcon(path);
        // value(0) yields a default QSize when the list is empty, and that is invalid, so an icon
        // that did not load is caught by the next check.
        const QSize natural = icon.availableSizes().value(0);
        QVERIFY2(natural.isValid(), "the SVG does not load");
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = icon.pixmap(natural, ratio);
            // The requested size is in device-independent pixels: a natural size of 16x16 at ratio
            // 2 has to give a pixmap of 32x32 real pixels.
            QCOMPARE(pixmap.size(), natural * ratio);
            const QImage image = pixmap.toImage();
            bool painted = false;
            // Both loops stop at the first pixel that is not fully transparent; one such pixel is
            // enough to prove that something was drawn.
            for (int y = 0; y < image.height() && !painted; ++y)
                for (int x = 0; x < image.width() && !painted; ++x)
                    painted = qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(painted, "the icon draws nothing");
        }
    }
}

// Three names lead to three modes: a "-colored" ending gives Fixed, a "-dark" file next to the
// icon gives DarkFile, and anything else here gives Recolor. The dark scheme then shows what each
// mode does with its picture.
void tst_GSvgIconEngine::colorModesFollowTheFileName()
{
    // "#0f0f0f" would become "#f7f7f7" if recoloured in the dark scheme.
    const QString colored = writeSvg(QStringLiteral("badge-colored.svg"), "#0f0f0f");
    // A "-dark" neighbour exists for the fixed icon too, and in green, so it would show if it were
    // used. The "-colored" ending has to win over it.
    writeSvg(QStringLiteral("badge-colored-dark.svg"), "#00ff00");
    const QString withDark = writeSvg(QStringLiteral("folder.svg"), "#0f0f0f");
    writeSvg(QStringLiteral("folder-dark.svg"), "#ff0000");
    const QString plain = writeSvg(QStringLiteral("plain.svg"), "#0f0f0f");

    GSvgIconEngine fixed(colored), darkFile(withDark), recolor(plain);
    QCOMPARE(fixed.colorMode(), GSvgIconEngine::Fixed);
    QCOMPARE(darkFile.colorMode(), GSvgIconEngine::DarkFile);
    QCOMPARE(recolor.colorMode(), GSvgIconEngine::Recolor);

    // The engines already exist and have been asked for their mode in the light scheme, so the
    // colours below also depend on them following the switch.
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    const QSize size(16, 16);
    QCOMPARE(centre(fixed.pixmap(size, QIcon::Normal, QIcon::Off)), QColor(0x0f, 0x0f, 0x0f));
    // The dark file is shown as drawn, not recoloured.
    QCOMPARE(centre(darkFile.pixmap(size, QIcon::Normal, QIcon::Off)), QColor(0xff, 0, 0));
    QCOMPARE(centre(recolor.pixmap(size, QIcon::Normal, QIcon::Off)), QColor(0xf7, 0xf7, 0xf7));
}

// Keeps the same two QIcon objects through light, dark and light again, one with a dark file and
// one that is recoloured. A pixmap drawn for the previous scheme must not be handed out after a
// switch.
void tst_GSvgIconEngine::schemeSwitchReloadsLiveIcons()
{
    const QString withDark = writeSvg(QStringLiteral("swap.svg"), "#0000ff");
    writeSvg(QStringLiteral("swap-dark.svg"), "#ffff00");
    const QIcon swapped = createSvgIcon(withDark);
    const QIcon recolored = createSvgIcon(writeSvg(QStringLiteral("grey.svg"), "#58595b"));
    const QSize size(16, 16);
    QCOMPARE(centre(swapped.pixmap(size)), QColor(0, 0, 0xff));

    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    QCOMPARE(centre(swapped.pixmap(size)), QColor(0xff, 0xff, 0));
    QCOMPARE(centre(recolored.pixmap(size)), QColor(0xbc, 0xbe, 0xc0));

    // The way back matters for the recoloured icon: "#58595b" became "#bcbec0", and getting the
    // first colour again requires starting from the file's own colours, not from the dark result.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    QCOMPARE(centre(swapped.pixmap(size)), QColor(0, 0, 0xff));
    QCOMPARE(centre(recolored.pixmap(size)), QColor(0x58, 0x59, 0x5b));
}

void tst_GSvgIconEngine::accentColorReachesLiveAndLaterIcons()
{
    const QString path = writeSvg(QStringLiteral("accent.svg"), "#301466");
    const QIcon before = createSvgIcon(path);
    const QSize size(16, 16);
    QCOMPARE(centre(before.pixmap(size)), QColor(0x30, 0x14, 0x66));

    // Reaches the icon created before the call as well as the one created after it; both must show
    // the new colour without the caller doing anything to the older icon.
    GSvgIconEngine::setAccentColor("#003d7b");
    QCOMPARE(centre(before.pixmap(size)), QColor(0x00, 0x3d, 0x7b));
    QCOMPARE(centre(createSvgIcon(path).pixmap(size)), QColor(0x00, 0x3d, 0x7b));

    // The dark scheme has its own replacement for "#301466", so the icon turns "#e0e0e0" although
    // the accent is still "#003d7b".
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    QCOMPARE(centre(before.pixmap(size)), QColor(0xe0, 0xe0, 0xe0));
}

void tst_GSvgIconEngine::disabledPixmapIsHalfOpaque()
{
    GSvgIconEngine engine(writeSvg(QStringLiteral("opaque.svg"), "#3b9544"));
    const QSize size(16, 16);
    QCOMPARE(qAlpha(engine.pixmap(size, QIcon::Normal, QIcon::Off).toImage().pixel(8, 8)), 255);
    const int faded = qAlpha(engine.pixmap(size, QIcon::Disabled, QIcon::Off).toImage().pixel(8, 8));
    // Half of 255 is 127.5, so 127, 128 and 129 are accepted to leave room for rounding during the
    // blending.
    QVERIFY2(qAbs(faded - 128) <= 1, qPrintable(QString::number(faded)));

    // Painting directly ignores the mode.
    QImage direct(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined content, so without this the alpha read below could come from old
    // memory instead of the engine.
    direct.fill(Qt::transparent);
    QPainter painter(&direct);
    engine.paint(&painter, QRect(QPoint(0, 0), size), QIcon::Disabled, QIcon::Off);
    // The painter has to finish before the image is read, so that everything drawn has arrived in
    // it.
    painter.end();
    QCOMPARE(qAlpha(direct.pixel(8, 8)), 255);
}

void tst_GSvgIconEngine::clonesJoinAndLeaveTheLiveList()
{
    // Counts are compared with this starting value, so engines that happen to be alive from
    // elsewhere do not disturb the test.
    const qsizetype before = GSvgIconEngine::liveEngines().size();
    auto engine = std::make_unique<GSvgIconEngine>(writeSvg(QStringLiteral("clone.svg"), "#444"));
    QCOMPARE(GSvgIconEngine::liveEngines().size(), before + 1);
    // QIconEngine::clone() hands ownership to the caller, so the raw pointer goes straight into a
    // unique_ptr.
    std::unique_ptr<QIconEngine> clone(engine->clone());
    QCOMPARE(GSvgIconEngine::liveEngines().size(), before + 2);
    QCOMPARE(clone->availableSizes(QIcon::Disabled, QIcon::On), QList<QSize>{QSize(16, 16)});

    // A destroyed clone no longer hears about scheme switches.
    clone.reset();
    QCOMPARE(GSvgIconEngine::liveEngines().size(), before + 1);
    // This switch goes through the live list right after the clone has died. An entry left behind
    // would be a dangling pointer at this point.
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    // New engines are appended, so with the clone gone the original is the last entry again.
    QCOMPARE(GSvgIconEngine::liveEngines().last(), engine.get());
    engine.reset();
    QCOMPARE(GSvgIconEngine::liveEngines().size(), before);
}

// An icon whose file does not exist must remain usable: it reports no valid natural size and
// yields nothing opaque, and the caller needs no check of its own beforehand.
void tst_GSvgIconEngine::missingFileDrawsNothing()
{
    const QIcon icon = createSvgIcon(m_dir.filePath(QStringLiteral("absent.svg")));
    QVERIFY(!icon.availableSizes().value(0).isValid());
    const QPixmap pixmap = icon.pixmap(QSize(8, 8));
    QCOMPARE(qAlpha(pixmap.toImage().pixel(4, 4)), 0);
    // A null pixmap and one with an empty size are both accepted; callers should test for
    // emptiness, not for one of the two forms.
    QVERIFY(bestIconPixmap(icon).isNull() || bestIconPixmap(icon).size().isEmpty());
}

QTEST_MAIN(tst_GSvgIconEngine)
#include "tst_gsvgiconengine.moc"
