/*
 * Checks the application's style sheets in the light and dark schemes, first as exact text and
 * then as measured contrast. The tests force a scheme through the ColorSchemeSource singleton, and
 * a sheet built afterwards carries that scheme's colours. The override is shared by the whole
 * process, so it goes back to light after each test. Contrast is measured in two ways: from
 * colours parsed out of the sheet text, and from pixels grabbed off a window that is really on
 * screen.
 */
#include "ui/stylesheets/appstylesheets.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "tests/support/contrast.h"
#include "tests/support/contrastsurface.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <QtTest>

// Qt Test calls the private slots by name: a slot with a partner ending in _data runs once per row
// of that partner, and cleanup() follows each of those runs.
class TestAppStyleSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void gridSheetsInTheLightScheme();
    void tagChipValues_data();
    void tagChipValues();
    void registeredWidgetsFollowTheDarkScheme();
    void textsAreReadableInBothSchemes_data();
    void textsAreReadableInBothSchemes();
    void controlsAndLinksStandOutWhereTheySit_data();
    void controlsAndLinksStandOutWhereTheySit();
};

void TestAppStyleSheets::initTestCase()
{
    // The scheme is fixed before the style is installed, so the results do not depend on the
    // desktop's own light or dark setting.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    installApplicationStyle(qApp, toolTipStyleSheet);
}

void TestAppStyleSheets::cleanup()
{
    // Runs after a failed test too, so a test that stopped in the dark scheme does not pass it on
    // to the next one.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
}

void TestAppStyleSheets::gridSheetsInTheLightScheme()
{
    // The border follows the palette instead of being a fixed colour, so the expected value is
    // derived here: darker(150) divides the brightness by 1.5, which turns a window of #f0f0f0
    // into #a0a0a0.
    const QString border = QApplication::palette().color(QPalette::Window).darker(150).name();
    QCOMPARE(gridViewStyleSheet(),
             QStringLiteral("QListView { border: solid %1; border-width: 1px 0px 0px 0px; background:#c0c0c0; }")
                 .arg(border));
    QCOMPARE(gridHintStyleSheet(),
             QStringLiteral("QListView { border: solid %1; border-width: 1px 0px 0px 0px; background:#ffffff; }")
                 .arg(border));
    QCOMPARE(hintLabelStyleSheet(), QStringLiteral("QLabel { color:#464b59; }"));
}

void TestAppStyleSheets::tagChipValues_data()
{
    // The rows cover both schemes for both kinds of tag; the colours are spelled as the sheet
    // spells them, since the test compares text and "#fff" would not match "#ffffff".
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("regular");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("hover");
    QTest::newRow("regular, light") << false << true << "#fff" << "#eee";
    QTest::newRow("regular, dark") << true << true << "#666" << "#888";
    QTest::newRow("muted, light") << false << false << "#eee" << "#ddd";
    QTest::newRow("muted, dark") << true << false << "#555" << "#4a4a4a";
}

void TestAppStyleSheets::tagChipValues()
{
    QFETCH(bool, dark);
    QFETCH(bool, regular);
    QFETCH(QString, background);
    QFETCH(QString, hover);
    ColorSchemeSource::instance().setOverride(dark ? ColorScheme::Dark : ColorScheme::Light);
    QFont font = QApplication::font();
    // The sheet is expected to take its size from the application font, so a known size is set
    // before the sheet is built; the count of two below then pins both places that state it.
    font.setPointSize(9);
    QApplication::setFont(font);
    const QString sheet = tagLabelStyleSheet(regular);
    QVERIFY(sheet.contains(QStringLiteral("background-color:%1; border-radius: 5px").arg(background)));
    QVERIFY(sheet.contains(QStringLiteral("QToolButton:hover {background-color:%1}").arg(hover)));
    QCOMPARE(sheet.count(QStringLiteral("font-size:9pt")), 2);
    // Only the muted tag has its text colour checked.
    if (!regular)
        QVERIFY(sheet.contains(QStringLiteral("color:%1;").arg(dark ? "#ccc" : "#595959")));
}

void TestAppStyleSheets::registeredWidgetsFollowTheDarkScheme()
{
    QListView grid;
    QLabel footnote;
    QPushButton button;
    QLabel box;
    // These three pass true and must get a new sheet when the scheme changes; the box below leaves
    // the argument out and must keep the sheet it has.
    setThemedStyleSheet(&grid, gridViewStyleSheet, true);
    setThemedStyleSheet(&footnote, hintLabelStyleSheet, true);
    setThemedStyleSheet(&button, roundedButtonStyleSheet, true);
    setThemedStyleSheet(&box, dottedHintBoxStyleSheet);
    // Kept from before the switch, so that the comparison under the dark scheme shows the box was
    // left alone.
    const QString boxSheet = box.styleSheet();

    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    QVERIFY(ThemeColors::isDark);
    // Only the end of the sheet is compared, because its border colour depends on the palette.
    QVERIFY(grid.styleSheet().endsWith(QStringLiteral("background:%1; }").arg(ThemeColors::soft)));
    QCOMPARE(footnote.styleSheet(), QStringLiteral("QLabel { color:#c3c8d4; }"));
    QVERIFY(button.styleSheet().startsWith(QStringLiteral("QPushButton { background:#35469c; color:#e0e8f9;")));
    QCOMPARE(box.styleSheet(), boxSheet);
    // The function itself must also return the same fixed text in the dark scheme, apart from what
    // the widget kept.
    QCOMPARE(dottedHintBoxStyleSheet(),
             QStringLiteral("background: white; border: 1px dotted gray; padding: 10px; margin: 20px; margin-bottom: 0"));
}

namespace {

// The value of the first declaration of the property in the sheet's rule
// for the selector.
QColor declared(const QString &sheet, const QString &selector, const QString &property)
{
    // The space after the selector keeps "QPushButton" from matching the rule of
    // "QPushButton:hover", where a colon follows the name.
    const qsizetype rule = sheet.indexOf(selector + QLatin1Char(' '));
    const qsizetype end = sheet.indexOf(QLatin1Char('}'), rule);
    const QString body = sheet.mid(rule, end - rule);
    // The property has to follow the start, a semicolon, a brace or white space, so "color" is not
    // found inside "background-color"; the colon required after it keeps "background" from
    // matching "background-color" as well. Only hexadecimal colours are captured.
    const QRegularExpression declaration(QStringLiteral("(?:^|[;{\\s])%1\\s*:\\s*(#[0-9a-fA-F]+)")
                                             .arg(QRegularExpression::escape(property)));
    // A rule without such a declaration captures nothing and gives an invalid QColor, which the
    // caller has to check for.
    return QColor(declaration.match(body).captured(1));
}

} // namespace

void TestAppStyleSheets::textsAreReadableInBothSchemes_data()
{
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true})
        QTest::newRow(dark ? "dark" : "light") << dark;
}

void TestAppStyleSheets::textsAreReadableInBothSchemes()
{
    QFETCH(bool, dark);
    ColorSchemeSource::instance().setOverride(dark ? ColorScheme::Dark : ColorScheme::Light);
    // Read after the override is set, because the theme's colours change with the scheme.
    const QColor window = ThemeColors::window;
    const QColor gridBackground = declared(gridViewStyleSheet(), QStringLiteral("QListView"), QStringLiteral("background"));
    const QColor hintPage = declared(gridHintStyleSheet(), QStringLiteral("QListView"), QStringLiteral("background"));
    const QColor hint(hintTextColor());
    // Ties the label's sheet to hintTextColor(), so the three hint pairs below hold for the label
    // too.
    QCOMPARE(declared(hintLabelStyleSheet(), QStringLiteral("QLabel"), QStringLiteral("color")), hint);

    struct Pair
    {
        const char *what;
        QColor text;
        QColor background;
    };
    const QString rounded = roundedButtonStyleSheet();
    const QString checkable = checkableButtonStyleSheet();
    const QString muted = tagLabelStyleSheet(false);
    // The hovered pairs take the text colour from the plain rule and only the background from the
    // hover rule. For the tag these even belong to different selectors: the text is the
    // ElidedLabel's, the hover background the QToolButton's.
    const QList<Pair> pairs = {
        {"hint on the window", hint, window},
        {"hint on the grid", hint, gridBackground},
        {"hint on the hint page", hint, hintPage},
        {"call-to-action button", declared(rounded, "QPushButton", "color"), declared(rounded, "QPushButton", "background")},
        {"call-to-action button hovered", declared(rounded, "QPushButton", "color"),
         declared(rounded, "QPushButton:hover", "background")},
        {"checked size filter", declared(checkable, "QPushButton:checked", "color"),
         declared(checkable, "QPushButton:checked", "background")},
        {"muted tag", declared(muted, "ElidedLabel", "color"), declared(muted, "ElidedLabel", "background-color")},
        {"muted tag hovered", declared(muted, "ElidedLabel", "color"), declared(muted, "QToolButton:hover", "background-color")},
    };
    for (const Pair &pair : pairs) {
        // Checked before the ratio, since an invalid colour has zero components and would be
        // measured as if it were black.
        QVERIFY2(pair.text.isValid() && pair.background.isValid(), pair.what);
        const double ratio = Contrast::ratio(pair.text, pair.background);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                                              .arg(QLatin1String(pair.what), pair.text.name(), pair.background.name())
                                              .arg(ratio, 0, 'f', 2)));
    }
}

void TestAppStyleSheets::controlsAndLinksStandOutWhereTheySit_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("onTabPage");
    for (const bool dark : {false, true}) {
        QTest::newRow(dark ? "dark, on the window" : "light, on the window") << dark << false;
        QTest::newRow(dark ? "dark, on a tab page" : "light, on a tab page") << dark << true;
    }
}

// An unchecked radio button was a dark disc on the dark window, 1.3:1; on a
// tab page, which the style paints a shade lighter than the window, check
// boxes stood out 2.5:1 and links 3.3:1. Measured against the colour around
// them: an indicator's strongest pixel 3:1, a link's 4.5:1.
void TestAppStyleSheets::controlsAndLinksStandOutWhereTheySit()
{
    QFETCH(bool, dark);
    QFETCH(bool, onTabPage);
    ColorSchemeSource::instance().setOverride(dark ? ColorScheme::Dark : ColorScheme::Light);
    QWidget window;
    // The controls become children of this surface, so they are painted on the background that the
    // row asks for.
    QWidget *surface = surfaceOnWindowOrTabPage(window, onTabPage);
    auto *layout = new QVBoxLayout(surface);
    auto *radio = new QRadioButton(QStringLiteral("All designs"), surface);
    auto *check = new QCheckBox(QStringLiteral("Include beta updates"), surface);
    auto *link = new QLabel(QStringLiteral("<a href=\"https://example.org/privacy\">Privacy policy</a>"), surface);
    layout->addWidget(radio);
    layout->addWidget(check);
    layout->addWidget(link);
    window.show();
    // The grab needs painted pixels, so the test waits until the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const WindowGrab grab(window);
    const QImage &shown = grab.image;
    // The reference colour is taken from the grabbed picture, not from the palette, because the
    // style may paint a tab page in another shade than the window.
    const QColor background = Contrast::surface(shown, grab.area(surface, surface->rect()));

    struct Indicator
    {
        const char *what;
        QAbstractButton *button;
        QStyle::SubElement element;
    };
    for (const Indicator &indicator : {Indicator{"radio button", radio, QStyle::SE_RadioButtonIndicator},
                                       Indicator{"check box", check, QStyle::SE_CheckBoxIndicator}}) {
        QStyleOptionButton option;
        // Copies the button's rectangle, state and palette into the option, from which the style
        // works out where the indicator sits.
        option.initFrom(indicator.button);
        const QRect area = indicator.button->style()->subElementRect(indicator.element, &option, indicator.button);
        // Only the indicator's rectangle is searched; over the whole button the caption's text
        // would count as well and could hide a faint indicator.
        const double strongest = Contrast::strongest(shown, grab.area(indicator.button, area), background);
        QVERIFY2(strongest >= 3.0, qPrintable(QStringLiteral("%1 on %2 is %3:1")
                                                  .arg(QLatin1String(indicator.what), background.name())
                                                  .arg(strongest, 0, 'f', 2)));
    }
    // The label holds nothing but the link, so its whole rectangle can be searched.
    const double linkContrast = Contrast::strongest(shown, grab.area(link, link->rect()), background);
    QVERIFY2(linkContrast >= 4.5, qPrintable(QStringLiteral("link on %1 is %2:1")
                                                 .arg(background.name())
                                                 .arg(linkContrast, 0, 'f', 2)));
}

// Supplies main() with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAppStyleSheets)
#include "tst_appstylesheets.moc"
