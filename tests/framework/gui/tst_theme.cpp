/*
 * Checks that the palette, the shared theme colours and the registered style sheets follow a
 * switch between light and dark, and that text stays readable in the result. The theme is
 * installed once in initTestCase; the tests then switch through the ColorSchemeSource override,
 * and cleanup puts the light scheme back. Widgets take part by registering a function that builds
 * their sheet, which runs at registration and again on a scheme switch. Palette, theme colours and
 * build counter are shared by the whole process, so tests compare against values noted beforehand
 * and restore a palette they replace. The readability tests measure contrast ratios, the last of
 * them on the pixels of a shown window.
 */
#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "tests/support/contrast.h"
#include "tests/support/contrastsurface.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QtTest>

// The theme is installed once per process: this test installs it in the
// light scheme and then switches schemes through the override.
class tst_Theme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void lightInstallOnlyGivesTooltipsTheBaseColour();
    void secondInstallChangesNothing();
    void schemeSwitchRebuildsEverythingOnce();
    void paletteChangeWithinTheSchemeRebuildsNothing();
    void destroyedWidgetsProviderIsNeverCalled();
    void registration_data();
    void registration();
    void laterUnqualifiedSheetKeepsTheEarlierProvider();
    void clearingAWidgetThatWasNeverRegistered();
    void darkPaletteRoles();
    void highlightedTextFollowsLuminance_data();
    void highlightedTextFollowsLuminance();
    void placeholderTextIsReadableInBothSchemes_data();
    void placeholderTextIsReadableInBothSchemes();
    void linksAreReadableInBothSchemes_data();
    void linksAreReadableInBothSchemes();
    void disabledTextReadsInTheDarkScheme_data();
    void disabledTextReadsInTheDarkScheme();

private:
    // Runs on across all tests and is not reset, so a test notes the value first and checks the
    // difference.
    int m_applicationSheetBuilds = 0;
    // The palette from before the installation, which is the reference for everything the light
    // scheme must leave alone or bring back.
    QPalette m_platformPalette;
};

void tst_Theme::initTestCase()
{
    // Fixes the scheme before the installation, so the outcome does not depend on how the desktop
    // is set.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    // Must be read before the installation, which already changes the tooltip base colour.
    m_platformPalette = QApplication::palette();
    // The function captures this and is called again on later scheme switches, not just during the
    // installation.
    installApplicationStyle(qApp, [this] {
        ++m_applicationSheetBuilds;
        return toolTipStyleSheet();
    });
    QCOMPARE(m_applicationSheetBuilds, 1);
}

void tst_Theme::cleanup()
{
    // Runs after the test's local widgets are gone, so the functions they registered, which may
    // refer to local counters, must no longer be called by this switch.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
}

void tst_Theme::lightInstallOnlyGivesTooltipsTheBaseColour()
{
    const QPalette palette = QApplication::palette();
    // The one role that differs from the platform: tooltips take the colour of text fields. The
    // loop below checks that common roles stay as they were.
    QCOMPARE(palette.color(QPalette::ToolTipBase), m_platformPalette.color(QPalette::Base));
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                           QPalette::Button, QPalette::Highlight, QPalette::ToolTipText})
        QCOMPARE(palette.color(role), m_platformPalette.color(role));
    QVERIFY(!ThemeColors::isDark);
    // darker(150) divides the brightness by 1.5; a window grey of 240 would give 160, or #a0a0a0.
    QCOMPARE(ThemeColors::strong, palette.color(QPalette::Window).darker(150).name());
    // Finding the colour in the sheet shows that the theme colours were set before the sheet was
    // built from them.
    QVERIFY(qApp->styleSheet().contains(ThemeColors::strong));
}

void tst_Theme::secondInstallChangesNothing()
{
    const QString sheet = qApp->styleSheet();
    // The odd colour serves as a marker: if this function were ever taken up, it would show in the
    // application's sheet.
    installApplicationStyle(qApp, [] { return QStringLiteral("QWidget { color: #123456; }"); });
    QCOMPARE(qApp->styleSheet(), sheet);
    // An unchanged sheet is not enough, as a replaced function would show its effect only at the
    // next rebuild. The switch forces one.
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    QVERIFY(!qApp->styleSheet().contains(QStringLiteral("#123456")));
}

void tst_Theme::schemeSwitchRebuildsEverythingOnce()
{
    QWidget first, second;
    int firstBuilds = 0, secondBuilds = 0;
    // Registering builds the sheet once, so the counter stands at 1 here, at 2 after the switch to
    // dark and at 3 after the switch back.
    setThemedStyleSheet(&first, [&firstBuilds] {
        ++firstBuilds;
        return QStringLiteral("QWidget { background: %1; }").arg(ThemeColors::soft);
    });
    setThemedStyleSheet(&second, [&secondBuilds] {
        ++secondBuilds;
        // This sheet names no hex colour and would not be kept by itself; the true argument below
        // makes it take part in rebuilds.
        return QStringLiteral("QWidget { color: palette(text); }");
    }, true);
    const int applicationBuilds = m_applicationSheetBuilds;

    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    QCOMPARE(firstBuilds, 2);
    QCOMPARE(secondBuilds, 2);
    QCOMPARE(m_applicationSheetBuilds, applicationBuilds + 1);
    QVERIFY(ThemeColors::isDark);
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(50, 50, 50));
    QCOMPARE(ThemeColors::window, QColor(50, 50, 50));
    // A factor below 100 makes darker() lighten: 50 * 100 / 70 gives about 71, a grey somewhat
    // brighter than the window.
    QCOMPARE(ThemeColors::soft, QColor(50, 50, 50).darker(70).name());
    // The widget carries the new colour, so the theme colours must be updated before the
    // registered functions run.
    QCOMPARE(first.styleSheet(), QStringLiteral("QWidget { background: %1; }").arg(ThemeColors::soft));

    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    QCOMPARE(firstBuilds, 3);
    QCOMPARE(m_applicationSheetBuilds, applicationBuilds + 2);
    QVERIFY(!ThemeColors::isDark);
    QCOMPARE(QApplication::palette().color(QPalette::Window), m_platformPalette.color(QPalette::Window));
    // The return to light restores the adjusted tooltip base too, not merely the bare platform
    // palette.
    QCOMPARE(QApplication::palette().color(QPalette::ToolTipBase), m_platformPalette.color(QPalette::Base));
}

void tst_Theme::paletteChangeWithinTheSchemeRebuildsNothing()
{
    QWidget widget;
    int builds = 0;
    setThemedStyleSheet(&widget, [&builds] {
        ++builds;
        return QStringLiteral("QWidget { border: 1px solid #e0e0e0; }");
    });
    const int applicationBuilds = m_applicationSheetBuilds;
    const QString strong = ThemeColors::strong;

    QPalette changed = QApplication::palette();
    changed.setColor(QPalette::Window, QColor(200, 220, 240));
    QApplication::setPalette(changed);
    // The scheme is still light, so this call must neither rebuild a sheet nor derive the theme
    // colours from the new window colour.
    reapplyTheme();
    QCOMPARE(builds, 1);
    QCOMPARE(m_applicationSheetBuilds, applicationBuilds);
    QCOMPARE(ThemeColors::strong, strong);

    // A round trip through dark brings back the platform's palette, not the window colour (200,
    // 220, 240) set above.
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    QCOMPARE(QApplication::palette().color(QPalette::Window), m_platformPalette.color(QPalette::Window));
}

void tst_Theme::destroyedWidgetsProviderIsNeverCalled()
{
    // Other registrations may exist already, so the count is compared with this value and not with
    // zero.
    const int registered = themedStyleSheetCount();
    // Both flags live outside the inner block, so the function's references stay valid even if it
    // were wrongly called after the widget's end.
    bool calledAfterDestruction = false;
    bool destroyed = false;
    {
        QWidget widget;
        setThemedStyleSheet(&widget, [&] {
            // The call made during registration stores false, as the widget is still alive then; a
            // call after the block would store true.
            calledAfterDestruction = destroyed;
            return QStringLiteral("QWidget { color: #0f0f0f; }");
        });
        QCOMPARE(themedStyleSheetCount(), registered + 1);
    }
    destroyed = true;
    QCOMPARE(themedStyleSheetCount(), registered);
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    QVERIFY(!calledAfterDestruction);
}

void tst_Theme::registration_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("alwaysKeep");
    QTest::addColumn<bool>("registered");

    // A sheet is kept for rebuilding when it holds a lower-case hex colour. QColor::name() writes
    // lower case, so sheets made from its result qualify, while the upper-case row below counts as
    // a fixed colour.
    QTest::newRow("lower-case hex colour") << "QLabel { color: #e0e0e0; }" << false << true;
    QTest::newRow("palette reference") << "QLabel { color: palette(text); }" << false << false;
    QTest::newRow("rgba value") << "QLabel { color: rgba(0, 0, 0, 0.04); }" << false << false;
    QTest::newRow("upper-case hex digits") << "QLabel { color: #E0E0E0; }" << false << false;
    // The same sheet as in the palette row, which is dropped there; the flag alone makes the
    // difference.
    QTest::newRow("kept on request") << "QLabel { color: palette(text); }" << true << true;
}

void tst_Theme::registration()
{
    QFETCH(QString, sheet);
    QFETCH(bool, alwaysKeep);
    QFETCH(bool, registered);

    QWidget widget;
    setThemedStyleSheet(&widget, [sheet] { return sheet; }, alwaysKeep);
    QCOMPARE(widget.styleSheet(), sheet);
    // The return value tells whether the widget was registered. The sheet itself is emptied in
    // either case.
    QCOMPARE(clearThemedStyleSheet(&widget), registered);
    QVERIFY(widget.styleSheet().isEmpty());
}

void tst_Theme::laterUnqualifiedSheetKeepsTheEarlierProvider()
{
    QWidget widget;
    setThemedStyleSheet(&widget, [] { return QStringLiteral("QWidget { color: #0f0f0f; }"); });
    // This sheet is applied to the widget but does not qualify for keeping, so the first function
    // stays registered and its sheet returns at the next switch.
    setThemedStyleSheet(&widget, [] { return QStringLiteral("QWidget { color: palette(text); }"); });
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: palette(text); }"));

    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: #0f0f0f; }"));

    // With its hex colour this one qualifies and takes the place of the first, so the switch to
    // light now yields #f7f7f7.
    setThemedStyleSheet(&widget, [] { return QStringLiteral("QWidget { color: #f7f7f7; }"); });
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: #f7f7f7; }"));
}

void tst_Theme::clearingAWidgetThatWasNeverRegistered()
{
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    // False means there was nothing to unregister, yet the sheet set by hand is removed all the
    // same.
    QVERIFY(!clearThemedStyleSheet(&widget));
    QVERIFY(widget.styleSheet().isEmpty());
}

void tst_Theme::darkPaletteRoles()
{
    const QPalette dark = darkPalette();
    QCOMPARE(dark.color(QPalette::Window), QColor(50, 50, 50));
    QCOMPARE(dark.color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(dark.color(QPalette::Base), QColor(20, 20, 20));
    QCOMPARE(dark.color(QPalette::ToolTipBase), QColor(20, 20, 20));
    // Light is darker than the window's 50 and Dark is brighter, the reverse of what the names
    // suggest.
    QCOMPARE(dark.color(QPalette::Light), QColor(34, 34, 34));
    QCOMPARE(dark.color(QPalette::Dark), QColor(114, 114, 114));
    QCOMPARE(dark.color(QPalette::Shadow), QColor(200, 200, 200));
    // Roles outside the fixed set keep the application's, except dark text,
    // which would vanish on the dark base.
    QCOMPARE(dark.color(QPalette::Highlight), QApplication::palette().color(QPalette::Highlight));
    // Guards the checks below: with light platform text, white would not show that dark text gets
    // replaced.
    QVERIFY(QApplication::palette().color(QPalette::Text).lightness() < 128);
    QCOMPARE(dark.color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(dark.color(QPalette::ButtonText), QColor(Qt::white));
}

void tst_Theme::highlightedTextFollowsLuminance_data()
{
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("text");
    // Yellow adds red and green, 0.2126 + 0.7152 = 0.9278, and gets black text. Blue weighs at
    // most 0.0722, so the next row gets white.
    QTest::newRow("light highlight") << QColor(255, 255, 0) << QColor(Qt::black);
    QTest::newRow("dark highlight") << QColor(0, 0, 160) << QColor(Qt::white);
    // Green alone at 0.7152 is above 0.5; red alone at 0.2126 is below.
    QTest::newRow("pure green") << QColor(0, 255, 0) << QColor(Qt::black);
    QTest::newRow("pure red") << QColor(255, 0, 0) << QColor(Qt::white);
}

void tst_Theme::highlightedTextFollowsLuminance()
{
    QFETCH(QColor, highlight);
    QFETCH(QColor, text);
    const QPalette saved = QApplication::palette();
    QPalette withHighlight = saved;
    withHighlight.setColor(QPalette::Highlight, highlight);
    // darkPalette() starts from the application's palette, so the highlight has to be installed
    // there to have an effect.
    QApplication::setPalette(withHighlight);
    const QColor result = darkPalette().color(QPalette::HighlightedText);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the changed palette to later tests.
    QApplication::setPalette(saved);
    QCOMPARE(result, text);
}

void tst_Theme::placeholderTextIsReadableInBothSchemes_data()
{
    QTest::addColumn<QColor>("platformPlaceholder");
    // Half-transparent text, as platforms give it; on the fixed dark base a
    // dark one all but vanishes.
    QTest::newRow("faint dark text") << QColor(35, 38, 41, 128);
    QTest::newRow("faint light text") << QColor(239, 240, 241, 128);
    // Opaque but still too dark: grey 90 on 20 reaches about 2.7:1, short of the 4.5:1 asked for
    // below.
    QTest::newRow("solid mid grey") << QColor(90, 90, 90);
}

void tst_Theme::placeholderTextIsReadableInBothSchemes()
{
    QFETCH(QColor, platformPlaceholder);
    // A contrast ratio compares two opaque colours, so the half-transparent text is first blended
    // over the base it appears on.
    const auto contrast = [](const QPalette &palette) {
        const QColor base = palette.color(QPalette::Base);
        return Contrast::ratio(Contrast::over(palette.color(QPalette::PlaceholderText), base), base);
    };
    const QPalette saved = QApplication::palette();
    QPalette platform = saved;
    platform.setColor(QPalette::PlaceholderText, platformPlaceholder);
    QApplication::setPalette(platform);
    const QPalette dark = darkPalette();
    QApplication::setPalette(saved);
    QVERIFY2(contrast(dark) >= 4.5, qPrintable(QString::number(contrast(dark))));

    // Back in the light scheme the platform's palette returns, readable.
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    QVERIFY2(contrast(QApplication::palette()) >= 4.5, qPrintable(QString::number(contrast(QApplication::palette()))));
}

void tst_Theme::linksAreReadableInBothSchemes_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("light") << ColorScheme::Light;
    QTest::newRow("dark") << ColorScheme::Dark;
}

// The links of the help boxes on each kind of box, and the palette's links
// (rich-text labels) on the window and on text fields.
void tst_Theme::linksAreReadableInBothSchemes()
{
    QFETCH(ColorScheme, scheme);
    // The switch comes first, as the link and box colours read below depend on the scheme in
    // force.
    ColorSchemeSource::instance().setOverride(scheme);
    const QColor link(linkColor());
    for (const QString &box : helpBoxColors()) {
        const double ratio = Contrast::ratio(link, QColor(box));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(link.name(), box).arg(ratio)));
        // The box's own text, white or black by the palette, stays readable too.
        const double text = Contrast::ratio(QApplication::palette().color(QPalette::WindowText), QColor(box));
        QVERIFY2(text >= 4.5, qPrintable(QStringLiteral("text on %1: %2").arg(box).arg(text)));
    }
    // The palette's own link colour is measured under the dark scheme only; the help boxes above
    // are checked in both.
    if (scheme == ColorScheme::Dark) {
        const QPalette palette = QApplication::palette();
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) {
            const double ratio = Contrast::ratio(palette.color(QPalette::Link), palette.color(role));
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        }
    }
}

void tst_Theme::disabledTextReadsInTheDarkScheme_data()
{
    QTest::addColumn<bool>("onTabPage");
    QTest::newRow("on the window") << false;
    QTest::newRow("on a tab page") << true;
}

// The dark palette kept the platform's disabled colours, or a grey meant
// for the window alone: a disabled button's text read at 1.5:1 on its face,
// a disabled label on a tab page at 2:1. Each is measured against the face
// it is drawn on, where the style puts its text.
void tst_Theme::disabledTextReadsInTheDarkScheme()
{
    QFETCH(bool, onTabPage);
    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    QWidget window;
    QWidget *surface = surfaceOnWindowOrTabPage(window, onTabPage);
    auto *layout = new QVBoxLayout(surface);
    auto *label = new QLabel(QStringLiteral("Select target:"));
    auto *check = new QCheckBox(QStringLiteral("Include beta updates"));
    auto *button = new QPushButton(QStringLiteral("Copy"));
    auto *edit = new QLineEdit(QStringLiteral("/media/stick"));
    auto *combo = new QComboBox;
    combo->addItem(QStringLiteral("STICK (980 MB)"));
    for (QWidget *widget : QList<QWidget *>{label, check, button, edit, combo}) {
        // The layout hands each widget to the surface as its parent, so they are deleted with the
        // window on the stack.
        widget->setEnabled(false);
        layout->addWidget(widget);
    }
    window.show();
    // Geometry and pixels are final only once the window is shown, so the grab and the style
    // options below must wait for this.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const WindowGrab grab(window);
    const QImage &shown = grab.image;

    QStyleOptionButton checkOption;
    // Copies the widget's rectangle and state into the option, from which the style works out
    // where the text goes.
    checkOption.initFrom(check);
    QStyleOptionComboBox comboOption;
    comboOption.initFrom(combo);
    const QStyle *style = window.style();
    // Where each draws its text: frames and indicators stay outside.
    const QList<QPair<QWidget *, QRect>> texts = {
        {label, label->rect()},
        {check, style->subElementRect(QStyle::SE_CheckBoxContents, &checkOption, check)},
        {button, button->rect().adjusted(4, 4, -4, -4)},
        {edit, edit->rect().adjusted(3, 3, -3, -3)},
        {combo, style->subControlRect(QStyle::CC_ComboBox, &comboOption, QStyle::SC_ComboBoxEditField, combo)},
    };
    QStringList faint;
    for (const auto &[widget, area] : texts) {
        // The areas are in each widget's own coordinates and have to be mapped to the grabbed
        // image.
        const QRect region = grab.area(widget, area);
        // The background is taken from the picture, not from the palette, so it is the face the
        // style really painted. The strongest contrast against it then stands for the text, as the
        // edges of letters are blended and fainter.
        const QColor face = Contrast::surface(shown, region);
        const double contrast = Contrast::strongest(shown, region, face);
        // Faint widgets are collected instead of failing at the first, so one run reports them
        // all, in lines such as "QPushButton on #323232: 1.50:1".
        if (contrast < 3.0)
            faint.append(QStringLiteral("%1 on %2: %3:1")
                             .arg(QLatin1String(widget->metaObject()->className()), face.name())
                             .arg(contrast, 0, 'f', 2));
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

// Creates the QApplication that initTestCase and the widgets rely on, then runs the test class.
QTEST_MAIN(tst_Theme)
#include "tst_theme.moc"
