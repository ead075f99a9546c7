#include "ui/stylesheets/appstylesheets.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QtTest>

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
};

void TestAppStyleSheets::initTestCase()
{
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    installApplicationStyle(qApp, toolTipStyleSheet);
}

void TestAppStyleSheets::cleanup()
{
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
}

void TestAppStyleSheets::gridSheetsInTheLightScheme()
{
    const QString border = QApplication::palette().color(QPalette::Window).darker(150).name();
    QCOMPARE(gridViewStyleSheet(),
             QStringLiteral("QListView { border: solid %1; border-width: 1px 0px 0px 0px; background:#c0c0c0; }")
                 .arg(border));
    QCOMPARE(gridHintStyleSheet(),
             QStringLiteral("QListView { border: solid %1; border-width: 1px 0px 0px 0px; background:#ffffff; }")
                 .arg(border));
    QCOMPARE(hintLabelStyleSheet(), QStringLiteral("QLabel { color:#6e7589; }"));
}

void TestAppStyleSheets::tagChipValues_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("regular");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("hover");
    QTest::newRow("regular, light") << false << true << "#fff" << "#eee";
    QTest::newRow("regular, dark") << true << true << "#666" << "#888";
    QTest::newRow("muted, light") << false << false << "#eee" << "#ddd";
    QTest::newRow("muted, dark") << true << false << "#888" << "#aaa";
}

void TestAppStyleSheets::tagChipValues()
{
    QFETCH(bool, dark);
    QFETCH(bool, regular);
    QFETCH(QString, background);
    QFETCH(QString, hover);
    ColorSchemeSource::instance().setOverride(dark ? ColorScheme::Dark : ColorScheme::Light);
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
    const QString sheet = tagLabelStyleSheet(regular);
    QVERIFY(sheet.contains(QStringLiteral("background-color:%1; border-radius: 5px").arg(background)));
    QVERIFY(sheet.contains(QStringLiteral("QToolButton:hover {background-color:%1}").arg(hover)));
    QCOMPARE(sheet.count(QStringLiteral("font-size:9pt")), 2);
    if (!regular)
        QVERIFY(sheet.contains(QStringLiteral("color:%1;").arg(dark ? "#ccc" : "#666")));
}

void TestAppStyleSheets::registeredWidgetsFollowTheDarkScheme()
{
    QListView grid;
    QLabel footnote;
    QPushButton button;
    QLabel box;
    setThemedStyleSheet(&grid, gridViewStyleSheet, true);
    setThemedStyleSheet(&footnote, hintLabelStyleSheet, true);
    setThemedStyleSheet(&button, roundedButtonStyleSheet, true);
    setThemedStyleSheet(&box, dottedHintBoxStyleSheet);
    const QString boxSheet = box.styleSheet();

    ColorSchemeSource::instance().setOverride(ColorScheme::Dark);
    QVERIFY(ThemeColors::isDark);
    QVERIFY(grid.styleSheet().endsWith(QStringLiteral("background:%1; }").arg(ThemeColors::soft)));
    QCOMPARE(footnote.styleSheet(), QStringLiteral("QLabel { color:#a2a9bd; }"));
    QVERIFY(button.styleSheet().startsWith(QStringLiteral("QPushButton { background:#35469c; color:#e0e8f9;")));
    QCOMPARE(box.styleSheet(), boxSheet);
    QCOMPARE(dottedHintBoxStyleSheet(),
             QStringLiteral("background: white; border: 1px dotted gray; padding: 10px; margin: 20px; margin-bottom: 0"));
}

QTEST_MAIN(TestAppStyleSheets)
#include "tst_appstylesheets.moc"
