#include "framework/gui/colorschemesource.h"
#include "framework/gui/theme.h"
#include "framework/gui/widgethelpers.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

// The one source of light or dark.
class tst_ColorSchemeSource : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void followsThePlatformPaletteNotOurOwn();
    void overrideAnnouncesRealSwitchesOnly();
};

void tst_ColorSchemeSource::cleanup()
{
    ColorSchemeSource::instance().setOverride(std::nullopt);
}

void tst_ColorSchemeSource::followsThePlatformPaletteNotOurOwn()
{
    // The offscreen platform supplies a light palette.
    QVERIFY(!isDarkColorScheme());
    QSignalSpy switched(&ColorSchemeSource::instance(), &ColorSchemeSource::colorSchemeChanged);
    // The dark palette the theme sets must not turn the answer around, or
    // the scheme would feed on itself.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(darkPalette());
    QVERIFY(!isDarkColorScheme());
    QApplication::setPalette(saved);
    QCOMPARE(switched.size(), 0);
}

void tst_ColorSchemeSource::overrideAnnouncesRealSwitchesOnly()
{
    ColorSchemeSource &source = ColorSchemeSource::instance();
    QSignalSpy switched(&source, &ColorSchemeSource::colorSchemeChanged);
    source.setOverride(ColorScheme::Light);
    QCOMPARE(switched.size(), 0);
    source.setOverride(ColorScheme::Dark);
    QVERIFY(isDarkColorScheme());
    source.setOverride(ColorScheme::Dark);
    source.setOverride(std::nullopt);
    QVERIFY(!isDarkColorScheme());
    QCOMPARE(switched.size(), 2);
    QCOMPARE(switched.at(0).at(0).value<ColorScheme>(), ColorScheme::Dark);
    QCOMPARE(switched.at(1).at(0).value<ColorScheme>(), ColorScheme::Light);
}

QTEST_MAIN(tst_ColorSchemeSource)
#include "tst_colorschemesource.moc"
