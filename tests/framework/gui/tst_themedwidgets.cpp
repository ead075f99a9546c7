/*
 * Opens one small main window per data row, with a tool bar, two side-bar boxes and an empty tree,
 * and then sets the colour scheme while the window is showing. The widgets are then grabbed as
 * images, and single pixels are compared with expected colours. Those come from the light palette
 * recorded once at the start or from fixed dark values, with the border shades derived from the
 * window colour. The scheme override is shared by the whole process, so it carries over from one
 * row to the next until the cleanup lifts it.
 */
#include "framework/gui/colorschemesource.h"
#include "framework/gui/gexpandingtitle.h"
#include "framework/gui/gsidebar.h"
#include "framework/gui/gsidebarbox.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/gtoolbar.h"
#include "framework/gui/gtreeview.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QToolBar>
#include <QtTest>

// Screenshots of the framework's panels in both schemes, checked at chosen
// pixels against the theme's colours: the title shade, the border lines, the
// dark palette and the empty-state hint.
class tst_ThemedWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void panelsFollowTheScheme_data();
    void panelsFollowTheScheme();

private:
    QColor m_lightWindow;
    QColor m_lightBase;
};

void tst_ThemedWidgets::initTestCase()
{
    // Set before the style is installed, so that the colours recorded below are the light ones
    // whatever scheme the desktop uses.
    ColorSchemeSource::instance().setOverride(ColorScheme::Light);
    installApplicationStyle(qApp, toolTipStyleSheet);
    m_lightWindow = QApplication::palette().color(QPalette::Window);
    m_lightBase = QApplication::palette().color(QPalette::Base);
}

void tst_ThemedWidgets::cleanupTestCase()
{
    ColorSchemeSource::instance().setOverride(std::nullopt);
}

void tst_ThemedWidgets::panelsFollowTheScheme_data()
{
    QTest::addColumn<bool>("dark");
    // The order matters: the light row finds the light override already in place, while the dark
    // row builds its window in light and is the one that really switches live widgets.
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_ThemedWidgets::panelsFollowTheScheme()
{
    QFETCH(bool, dark);

    // Locals are destroyed in reverse order, so the action and the tool bar go before the window
    // they were added to.
    QMainWindow window;
    GToolBar toolBar(QStringLiteral("Toolbar"), &window);
    QAction open(QStringLiteral("Open"));
    toolBar.addToolAction(&open);
    toolBar.addFixedSpacer(true);
    toolBar.addToMainWindow(&window);

    auto *central = new QWidget;
    auto *row = new QHBoxLayout(central);
    auto *sideBar = new GSideBar(central, true);
    sideBar->setObjectName(QStringLiteral("leftSidebar"));
    auto *upper = new GSideBarBox(QStringLiteral("Folders"), nullptr, 0);
    auto *lower = new GSideBarBox(QStringLiteral("Tags"), nullptr, 1);
    // The two boxes differ on purpose: only the upper one keeps the triangle that is sampled
    // further down.
    lower->setCollapsible(false);
    sideBar->addBox(upper);
    sideBar->addBox(lower);
    auto *tree = new GTreeView(central);
    tree->setEmptyIcon(createSvgIcon(QStringLiteral(":vlm_icons/messagebox/info.svg")));
    tree->setEmptyText(QStringLiteral("No folders yet"));
    row->addWidget(sideBar);
    row->addWidget(tree, 1);
    window.setCentralWidget(central);
    window.resize(700, 450);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Switched while the widgets live, as the desktop would.
    ColorSchemeSource::instance().setOverride(dark ? ColorScheme::Dark : ColorScheme::Light);
    // Lets events posted by the switch be handled before any widget is grabbed.
    QCoreApplication::processEvents();

    const QColor window_ = dark ? QColor(50, 50, 50) : m_lightWindow;
    // A factor below 100 makes darker() brighten. Dark window value 50 becomes about 71 with 70
    // and about 125 with 40, whereas 105 and 150 darken the light window.
    const QColor soft = window_.darker(dark ? 70 : 105);
    const QColor strong = window_.darker(dark ? 40 : 150);
    const QColor base = dark ? QColor(20, 20, 20) : m_lightBase;
    const QColor text = dark ? QColor(Qt::white) : QColor(Qt::black);
    // The accent artwork of the icon: as drawn in light, recoloured in dark.
    const QColor iconFill = dark ? QColor(0xe0, 0xe0, 0xe0) : QColor(0x3e, 0x69, 0x89);

    for (GSideBarBox *box : {upper, lower}) {
        const QImage title = box->title()->grab().toImage();
        const int w = title.width();
        const int h = title.height();
        // name() gives #rrggbb, so alpha plays no part. The three samples are the middle near the
        // right edge, the bottom line and the top line, which is strong in the lower box only.
        QCOMPARE(title.pixelColor(w - 3, h / 2).name(), soft.name());
        QCOMPARE(title.pixelColor(w / 2, h - 1).name(), strong.name());
        QCOMPARE(title.pixelColor(w - 3, 0).name(), (box == lower ? strong : soft).name());
    }
    // The collapsible title's triangle is drawn in the text colour.
    {
        const QImage title = upper->title()->grab().toImage();
        const int h = title.height();
        // Centre of a square at the left end, as wide as the title is high.
        QCOMPARE(title.pixelColor(h / 2, h / 2).name(), text.name());
    }

    const QImage bar = toolBar.toolBar()->grab().toImage();
    QCOMPARE(bar.pixelColor(bar.width() - 5, bar.height() / 2).name(), window_.name());

    const QImage view = tree->viewport()->grab().toImage();
    QCOMPARE(view.pixelColor(2, 2).name(), base.name());
    int textPixels = 0;
    int iconPixels = 0;
    // The icon is counted along this single line, eight pixels left of the centre, the text over
    // the whole view.
    const int column = view.width() / 2 - 8;
    for (int y = 0; y < view.height(); ++y) {
        iconPixels += view.pixelColor(column, y).rgb() == iconFill.rgb();
        for (int x = 0; x < view.width(); ++x)
            textPixels += view.pixelColor(x, y).rgb() == text.rgb();
    }
    // Only exact matches count, so pixels blended at glyph edges are left out and a minimum is
    // asked for instead of a fixed number.
    QVERIFY2(textPixels > 10, "the hint text is not drawn in the text colour");
    QVERIFY2(iconPixels > 10, "the hint icon is not drawn in the scheme's colours");
}

QTEST_MAIN(tst_ThemedWidgets)
#include "tst_themedwidgets.moc"
