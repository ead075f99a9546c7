/*
 * Builds the About dialog and checks its layout, fixed size, link handling, link contrast and
 * translated page. The application name, the colour scheme and the installed translations are
 * process-wide, so a test that changes the scheme or the language resets it before its final
 * checks. Most tests build a dialog of their own after setting up that state, and those that click
 * or grab pixels wait until the window is exposed.
 */
#include "framework/app/about.h"
#include "framework/app/translations.h"
#include "framework/gui/colorschemesource.h"
#include "framework/gui/glinkdispatcher.h"
#include "framework/gui/theme.h"

#include "tests/support/contrast.h"
#include "tests/support/openedlinks.h"
#include "tests/support/textbrowserlinks.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsNameAndVersionOnThePicture();
    void cannotBeResized();
    void acknowledgementsLinkRunsTheRegisteredActionAndDialogStays();
    void acknowledgementsLinkReadsOnTheWhitePage_data();
    void acknowledgementsLinkReadsOnTheWhitePage();
    void versionPlaceOfUnknownProducts();
    void pageIsInTheInterfaceLanguage_data();
    void pageIsInTheInterfaceLanguage();
};

// The title, version and page text compared in later tests expect these two values, so they are
// set before any dialog is built.
void TestAbout::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
}

void TestAbout::showsNameAndVersionOnThePicture()
{
    About about(nullptr);
    QCOMPARE(about.windowTitle(), QStringLiteral("About hemloomZidididaz"));
    QCOMPARE(about.versionLabel()->text(), QStringLiteral("2.4.0"));
    QCOMPARE(about.versionLabel()->pos(), QPoint(510, 57));
    QCOMPARE(about.textBrowser()->geometry(), QRect(200, 145, 381, 144));
    QVERIFY(about.textBrowser()->toPlainText().contains(QStringLiteral("hemloomZidididaz")));
    QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));

    // The picture fills the dialog behind the widgets.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage shown = about.grab().toImage();
    // The grabbed image is measured in device pixels; at a ratio of 2 it is 1200 by 740, which
    // divides back to 600 by 370.
    QCOMPARE(shown.size() / shown.devicePixelRatio(), QSize(600, 370));
    // This point lies left of and above the text browser and the version label, so it shows the
    // background. A plain grey has equal red and blue and would fail the next check.
    const QColor band = shown.pixelColor(10, 10);
    QVERIFY2(band.blue() > band.red() + 30, qPrintable(band.name()));
}

void TestAbout::cannotBeResized()
{
    About about(nullptr);
    QCOMPARE(about.minimumSize(), QSize(600, 370));
    QCOMPARE(about.maximumSize(), QSize(600, 370));
    // With equal minimum and maximum sizes, Qt clamps this request back to 600 by 370.
    about.resize(900, 700);
    QCOMPARE(about.size(), QSize(600, 370));
}

// The link went to a web address, while Help opens the local document: the
// page's link runs the action its opener registered, and nothing goes to
// the browser.
void TestAbout::acknowledgementsLinkRunsTheRegisteredActionAndDialogStays()
{
    // Has to exist before the click, so that an address opened by it would be recorded in
    // links.urls.
    OpenedLinks links({QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file")});
    About about(nullptr);
    QAction acknowledgements;
    QSignalSpy triggered(&acknowledgements, &QAction::triggered);
    about.links()->registerLink(About::acknowledgementsLink(), &acknowledgements);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(clickShownText(about.textBrowser(), QStringLiteral("acknowledgements")));
    // Keeps processing events until the action has fired or the time runs out, so the checks below
    // see the state after the click.
    QTRY_COMPARE(triggered.size(), 1);
    QCOMPARE(links.urls, QList<QUrl>());
    QVERIFY(about.isVisible());
}

void TestAbout::acknowledgementsLinkReadsOnTheWhitePage_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("light") << ColorScheme::Light;
    QTest::newRow("dark") << ColorScheme::Dark;
}

// The dark scheme's light blue link sat on the page, white in every scheme,
// at 2.46:1.
void TestAbout::acknowledgementsLinkReadsOnTheWhitePage()
{
    QFETCH(ColorScheme, scheme);
    installApplicationStyle(qApp, [] { return QString(); });
    // Set before the dialog is built, so that it is created under the scheme being tested.
    ColorSchemeSource::instance().setOverride(scheme);
    About about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTextBrowser *browser = about.textBrowser();
    const QRect link = shownTextRect(browser, QStringLiteral("acknowledgements"));
    QVERIFY(!link.isEmpty());
    const QImage page = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = page.devicePixelRatio();
    // The link's rectangle is in logical pixels and the image in device pixels: at a scale of 2, a
    // link at (10, 20) sized 30 by 8 becomes (20, 40) sized 60 by 16.
    const QRect inImage(link.topLeft() * scale, link.size() * scale);
    const QColor white(Qt::white);
    // A pixel near the top right corner confirms that the page is white, on which the contrast
    // measured below depends.
    QCOMPARE(QColor(page.pixel(page.width() - 2, 1)), white);
    // Smoothed glyph edges blend into the page, so the pixel with the highest contrast comes
    // closest to the link's real colour. White against itself is 1.0; if no ink is found, that
    // value stays and the last check fails.
    double strongest = 1.0;
    QColor ink = white;
    for (int y = inImage.top(); y <= inImage.bottom(); ++y) {
        for (int x = inImage.left(); x <= inImage.right(); ++x) {
            const QColor pixel(page.pixel(x, y));
            if (Contrast::ratio(pixel, white) > strongest) {
                strongest = Contrast::ratio(pixel, white);
                ink = pixel;
            }
        }
    }
    // Reset before the two checks below, since a failing QVERIFY2 returns immediately.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    QVERIFY2(ink != QColor(Qt::black), "the page's text, not its link, was measured");
    // 4.5:1 is the WCAG AA minimum for text of normal size.
    QVERIFY2(strongest >= 4.5, qPrintable(QStringLiteral("%1 on white is %2:1").arg(ink.name()).arg(strongest, 0, 'f', 2)));
}

void TestAbout::versionPlaceOfUnknownProducts()
{
    // The known name gives the same 510 at which the label was found in the dialog; a name it does
    // not know falls back to 470.
    QCOMPARE(About::versionLabelX(QStringLiteral("hemloomZidididaz")), 510);
    QCOMPARE(About::versionLabelX(QStringLiteral("someOtherProduct")), 470);
}

void TestAbout::pageIsInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "es", "fr", "it", "ja", "nl", "pt_BR"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The title was translated while the page stayed English.
void TestAbout::pageIsInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    // Read before the language is installed, as the basis for the comparisons below.
    const QString english = About(nullptr).textBrowser()->toPlainText();
    installTranslations(translationState(), language);
    About about(nullptr);
    // All three texts are read before the second installTranslations call, and the checks come
    // after it, so a failure cannot carry this language into the next row.
    const QString title = about.windowTitle();
    const QString page = about.textBrowser()->toPlainText();
    const QString html = about.textBrowser()->toHtml();
    installTranslations(translationState(), QString());

    QVERIFY2(title != QStringLiteral("About hemloomZidididaz"), qPrintable(title));
    QVERIFY2(page != english, qPrintable(page));
    // Every English sentence is gone; names and addresses stay.
    for (const QString &line : english.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Two or more spaces mark a line as a sentence; a lone address has none and is passed
        // over. Lines beginning with "Qt 6" may read the same in every language.
        if (line.count(QLatin1Char(' ')) >= 2 && !line.startsWith(QStringLiteral("Qt 6")))
            QVERIFY2(!page.contains(line), qPrintable(line));
    }
    QVERIFY(page.contains(QStringLiteral("hemloomZidididaz")));
    QVERIFY(page.contains(QStringLiteral("support@hemloom.example")));
    // Only the HTML carries the link's target. It must survive translation, because actions are
    // registered under that exact address.
    QVERIFY(html.contains(QStringLiteral("href=\"%1\"").arg(About::acknowledgementsLink())));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
