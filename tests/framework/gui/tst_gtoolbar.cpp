/*
 * Exercises the tool bar wrapper and the tree view on real widgets: the short captions made from
 * action texts, the fixed look of the bar, its lifetime next to the main window, and the hint
 * painted in an empty tree. The hint is judged by counting painted pixels, the rest by reading
 * properties back.
 */
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/gtoolbar.h"
#include "framework/gui/gtreeview.h"
#include "framework/gui/tooltipfilters.h"

#include <QAction>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// The main tool bar and the tree view with its empty-state hint.
class tst_GToolBar : public QObject
{
    Q_OBJECT

private slots:
    void iconText_data();
    void iconText();
    void toolBarIsFixedAndShowsNoToolTips();
    void treeViewHintOnlyWhileEmpty();
    void windowDestroyedBeforeTheToolBar();
};

void tst_GToolBar::iconText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("iconText");
    // A null result means that the action keeps the icon text Qt derives from its text; a caption
    // of its own is made where bracketed accelerators are removed.
    QTest::newRow("plain ampersand keeps the default") << "&Open project..." << QString();
    QTest::newRow("bracketed accelerator and dots") << "Öffnen(&O)..." << "Öffnen";
    QTest::newRow("two bracketed accelerators") << "A(&A) B(&B)" << "A B";
    QTest::newRow("doubled ampersand is no accelerator") << "Save(&&)" << QString();
}

void tst_GToolBar::iconText()
{
    QFETCH(QString, text);
    QFETCH(QString, iconText);
    QCOMPARE(GToolBar::iconTextFor(text), iconText);
    // QCOMPARE treats a null and an empty string as equal, so the null state, which carries the
    // meaning "keep the default", is checked separately.
    QCOMPARE(GToolBar::iconTextFor(text).isNull(), iconText.isNull());

    GToolBar bar(QStringLiteral("Toolbar"), nullptr);
    QAction action(text);
    // Read before the action is added, because addToolAction() may replace it.
    const QString before = action.iconText();
    bar.addToolAction(&action);
    QCOMPARE(action.iconText(), iconText.isNull() ? before : iconText);
}

void tst_GToolBar::toolBarIsFixedAndShowsNoToolTips()
{
    QMainWindow window;
    GToolBar bar(QStringLiteral("Toolbar"), &window);
    QAction open(QStringLiteral("Open"));
    open.setToolTip(QStringLiteral("Open an existing project"));
    bar.addToolAction(&open);
    bar.addFixedSpacer(false);
    bar.addToMainWindow(&window);
    QVERIFY(bar.addedToWindow());

    QToolBar *toolBar = bar.toolBar();
    QVERIFY(!toolBar->isMovable());
    QCOMPARE(toolBar->objectName(), QStringLiteral("GToolBar"));
    QCOMPARE(toolBar->iconSize(), QSize(24, 24));
    QCOMPARE(toolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QWidget *button = toolBar->widgetForAction(&open);
    QVERIFY(button);
    // Exactly one filter sits directly on the button; the action keeps its tool tip text, set
    // above.
    QCOMPARE(button->findChildren<ToolTipIgnore *>(Qt::FindDirectChildrenOnly).size(), 1);
}

void tst_GToolBar::treeViewHintOnlyWhileEmpty()
{
    // Takes the top left pixel as background and counts the pixels that differ from it, so the
    // hint must not reach into that corner.
    auto paintedPixels = [](GTreeView &view) {
        const QImage image = view.viewport()->grab().toImage();
        const QRgb background = image.pixel(0, 0);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                differing += image.pixel(x, y) != background;
        return differing;
    };
    GTreeView view;
    view.setHeaderHidden(true);
    view.resize(300, 200);
    view.setEmptyText(QStringLiteral("No folders yet"));
    QVERIFY(view.sizeHint().width() > 20);
    // A view without any model counts as empty, just like the one with an empty model below.
    QVERIFY(paintedPixels(view) > 0);

    QStandardItemModel model;
    view.setModel(&model);
    QVERIFY(paintedPixels(view) > 0);
    // The item has no text and so paints nothing itself; any differing pixel left would belong to
    // the hint.
    model.appendRow(new QStandardItem());
    QCOMPARE(paintedPixels(view), 0);
}

// The window dies first here, while the wrapper is still on the stack and is destroyed at the end
// of the function. toolBar() has to turn null in between.
void tst_GToolBar::windowDestroyedBeforeTheToolBar()
{
    auto window = std::make_unique<QMainWindow>();
    GToolBar bar(QStringLiteral("Toolbar"), window.get());
    bar.addToMainWindow(window.get());
    window.reset();
    // The window took its tool bar along; the wrapper must not delete it again.
    QVERIFY(!bar.toolBar());
}

QTEST_MAIN(tst_GToolBar)
#include "tst_gtoolbar.moc"
