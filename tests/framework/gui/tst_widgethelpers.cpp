/*
 * Checks a set of small widget helpers, with widgets built afresh in each test. Most events are
 * made by hand and sent straight to their target, but the scrolling test feeds the window system
 * interface, because the event has to travel up through the parents there. Tests that depend on
 * painting or on a native window show the widget first and wait until it is exposed. The
 * table-like helpers get their input and expected result from data rows.
 */
#include "framework/gui/elidedlabel.h"
#include "framework/gui/eventeater.h"
#include "framework/gui/tooltipfilters.h"
#include "framework/gui/widgethelpers.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

// Qt Test runs the private slots as tests. A slot ending in _data is called first and fills the
// rows that its namesake is then run with.
class tst_WidgetHelpers : public QObject
{
    Q_OBJECT

private slots:
    void eatersSwallowOnlyTheirEvents();
    void wheelOverAnEatenSliderScrollsThePanel();
    void toolTipFiltersCoverTheWidgetsThatExist();
    void helpLabelTable_data();
    void helpLabelTable();
    void hiDpiPixmap_data();
    void hiDpiPixmap();
    void labelColumnsTakeTheWidestLabel();
    void tabOrderRunsThroughInputsOnly();
    void wrapToolTipText_data();
    void wrapToolTipText();
    void elidedLabelToolTipFollowsTextChanges();
};

namespace {

// Sends one made-up event and tells whether it ended up accepted. Wheel gives one notch down; any
// other type is sent as a Ctrl+A shortcut override, whatever was named.
bool deliver(QObject *target, QEvent::Type type)
{
    if (type == QEvent::Wheel) {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        return QCoreApplication::sendEvent(target, &wheel) && wheel.isAccepted();
    }
    QKeyEvent key(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
    // A filter that swallows the event makes sendEvent() return true, so the accepted flag is what
    // gets reported.
    QCoreApplication::sendEvent(target, &key);
    return key.isAccepted();
}

} // namespace

void tst_WidgetHelpers::eatersSwallowOnlyTheirEvents()
{
    // A filtered object that records what reaches it.
    struct Recorder : QObject
    {
        QList<QEvent::Type> seen;
        bool event(QEvent *e) override
        {
            // Other event types are left out, so the list holds just what deliver() got through.
            if (e->type() == QEvent::Wheel || e->type() == QEvent::ShortcutOverride)
                seen << e->type();
            return true;
        }
    };
    Recorder wheelOnly, overridesOnly;
    eatWheelEvents(&wheelOnly);
    eatShortcutOverrides(&overridesOnly);
    // Both recorders get both events, so what is left in each list shows that a filter stops its
    // own type and lets the other pass.
    for (Recorder *recorder : {&wheelOnly, &overridesOnly}) {
        deliver(recorder, QEvent::Wheel);
        deliver(recorder, QEvent::ShortcutOverride);
    }
    QCOMPARE(wheelOnly.seen, QList<QEvent::Type>{QEvent::ShortcutOverride});
    QCOMPARE(overridesOnly.seen, QList<QEvent::Type>{QEvent::Wheel});
    // The eaten event is left unaccepted so the parent or the window gets it.
    QVERIFY(!deliver(&overridesOnly, QEvent::ShortcutOverride));
}

void tst_WidgetHelpers::wheelOverAnEatenSliderScrollsThePanel()
{
    QScrollArea area;
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *slider = new QSlider(Qt::Horizontal);
    layout->addWidget(slider);
    // Makes the content far taller than the 200 pixel area, so that the vertical scroll bar has
    // somewhere to go.
    layout->addSpacing(2000);
    // Comes after the layout is filled, because the scroll area sizes the content from its size
    // hint at this point.
    area.setWidget(content);
    area.resize(200, 200);
    eatWheelEvents(slider);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // As from the mouse: only such wheel events travel on to the parents.
    const QPoint local = slider->mapTo(&area, slider->rect().center());
    // Needs the native window, which exists only once the area has been shown.
    QWindowSystemInterface::handleWheelEvent(area.windowHandle(), local, area.mapToGlobal(local), QPoint(),
                                             QPoint(0, -120));
    // Delivers the wheel event in case it is still queued.
    QCoreApplication::processEvents();
    QCOMPARE(slider->value(), 0);
    QVERIFY(area.verticalScrollBar()->value() > 0);
}

void tst_WidgetHelpers::toolTipFiltersCoverTheWidgetsThatExist()
{
    // Counts the tool-tip events that get past the filters installed after it
    // (filters run newest first).
    struct Probe : QObject
    {
        int toolTips = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // The comparison adds 1 for a tool-tip event and 0 otherwise; returning false lets the
            // event go on.
            toolTips += e->type() == QEvent::ToolTip;
            return false;
        }
    };
    QWidget root;
    auto *early = new QLabel(QStringLiteral("early"), &root);
    Probe earlyProbe, lateProbe;
    // Installed before ignoreToolTips(), so the probe runs after that filter and counts only what
    // it lets by.
    early->installEventFilter(&earlyProbe);
    ignoreToolTips(&root);
    // Created after the call, so it has no filter but its own probe and its tool tip gets through.
    auto *late = new QLabel(QStringLiteral("late"), &root);
    late->installEventFilter(&lateProbe);

    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QCoreApplication::sendEvent(early, &help);
    QCoreApplication::sendEvent(late, &help);
    QCOMPARE(earlyProbe.toolTips, 0);
    QCOMPARE(lateProbe.toolTips, 1);
}

void tst_WidgetHelpers::helpLabelTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("plain text is one cell") << "Zoom" << "<table><tr><td>Zoom</td></tr></table>";
    // A line break starts a new row and a bar a new cell. Cells after the first are set off by
    // three non-breaking spaces, so "Del|remove" gives "Del" and "&nbsp;&nbsp;&nbsp;remove".
    QTest::newRow("two rows of two cells")
        << "Ctrl+A|select all\nDel|remove"
        << "<table><tr><td>Ctrl+A</td><td>&nbsp;&nbsp;&nbsp;select all</td></tr><tr><td>Del</td><td>&nbsp;&nbsp;"
           "&nbsp;remove</td></tr></table>";
}

void tst_WidgetHelpers::helpLabelTable()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QWidget parent;
    // The label is a child of the local parent widget, which deletes it at the end of the test.
    QLabel *label = createHelpLabel(text, &parent);
    QCOMPARE(label->text(), html);
    QCOMPARE(label->parentWidget(), &parent);
    QCOMPARE(label->property("type").toString(), QStringLiteral("helpLabel"));
}

void tst_WidgetHelpers::hiDpiPixmap_data()
{
    QTest::addColumn<bool>("withPlain");
    QTest::addColumn<bool>("withHiDpi");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Expected size in device pixels. A default QSize is invalid and stands for a null pixmap.
    QTest::addColumn<QSize>("pixels");

    // The plain image is 20 × 10, the "@2x" one 40 × 20.
    QTest::newRow("ratio 1 takes the plain file") << true << true << 1.0 << 0 << 0 << QSize(20, 10);
    // The "@2x" file loads with ratio 2, so its logical size is 20 × 10.
    QTest::newRow("ratio 1 without plain file scales the @2x one") << false << true << 1.0 << 0 << 0
                                                                   << QSize(20, 10);
    // 20 × 10 logical pixels at ratio 2 need 40 × 20, exactly what the file holds.
    QTest::newRow("ratio 2 takes the @2x file as it is") << true << true << 2.0 << 20 << 10 << QSize(40, 20);
    QTest::newRow("ratio 2 without @2x file is null") << true << false << 2.0 << 20 << 10 << QSize();
    // With height 0 the width of 16 has no effect and the image keeps its 20 × 10.
    QTest::newRow("zero height ignores the width") << true << true << 1.0 << 16 << 0 << QSize(20, 10);
    // 20 × 1.5 = 30 and 10 × 1.5 = 15 device pixels.
    QTest::newRow("ratio 1.5 scales to the rounded size") << true << true << 1.5 << 20 << 10 << QSize(30, 15);
}

void tst_WidgetHelpers::hiDpiPixmap()
{
    QFETCH(bool, withPlain);
    QFETCH(bool, withHiDpi);
    QFETCH(qreal, ratio);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, pixels);

    // The directory and the images in it are removed when this goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("about.png"));
    if (withPlain)
        QVERIFY(QImage(20, 10, QImage::Format_RGB32).save(path));
    if (withHiDpi)
        QVERIFY(QImage(40, 20, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("about@2x.png"))));
    // The loader is given the plain path even when only the "@2x" file was written; finding that
    // one is its own task.
    const QPixmap pixmap = loadHiDpiPixmap(path, ratio, width, height);
    if (!pixels.isValid()) {
        QVERIFY(pixmap.isNull());
        return;
    }
    // QPixmap::size() counts device pixels and is not divided by the ratio.
    QCOMPARE(pixmap.size(), pixels);
}

void tst_WidgetHelpers::labelColumnsTakeTheWidestLabel()
{
    QWidget window;
    auto *grid = new QGridLayout;
    auto *form = new QFormLayout;
    auto *outer = new QVBoxLayout(&window);
    outer->addLayout(grid);
    outer->addLayout(form);
    auto *shortLabel = new QLabel(QStringLiteral("A"));
    auto *longLabel = new QLabel(QStringLiteral("A much longer label"));
    grid->addWidget(shortLabel, 0, 0);
    grid->addWidget(new QLineEdit, 0, 1);
    auto *formLabel = new QLabel(QStringLiteral("B"));
    form->addRow(formLabel, new QLineEdit);
    // The widest label sits in the form, so the grid can only get its width if the layouts are
    // measured together.
    form->addRow(longLabel, new QLineEdit);

    // The box layout has no label column of its own; having it in the list must not disturb the
    // other two.
    alignLabelColumns({grid, form, outer});
    const int widest = longLabel->sizeHint().width();
    // The grid takes the width as the minimum of column 0, the form as the minimum of its label
    // widget.
    QCOMPARE(grid->columnMinimumWidth(0), widest);
    QCOMPARE(formLabel->minimumWidth(), widest);
}

void tst_WidgetHelpers::tabOrderRunsThroughInputsOnly()
{
    QWidget window;
    auto *first = new QLineEdit(&window);
    new QLabel(QStringLiteral("not an input"), &window);
    auto *panel = new QWidget(&window);
    auto *second = new QSlider(panel);
    auto *third = new QLineEdit;
    third->setParent(&window);
    // The panel stands for the inputs inside it, so the slider is expected between the two line
    // edits.
    setTabOrderOfInputs({first, panel, third});
    // The focus chain is a ring that also holds the label, the panel and the window, so widgets
    // that take no focus are stepped over.
    auto nextFocusable = [](QWidget *widget) {
        do
            widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus);
        return widget;
    };
    QCOMPARE(nextFocusable(first), second);
    QCOMPARE(nextFocusable(second), third);
}

void tst_WidgetHelpers::wrapToolTipText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("expected");

    QTest::newRow("shorter than the limit") << QString(99, QLatin1Char('x')) << 100 << QString(99, QLatin1Char('x'));
    // Without a blank there is nowhere to break, so the word runs past the limit of 100.
    QTest::newRow("long word stays one line") << QString(120, QLatin1Char('x')) << 100
                                              << QString(120, QLatin1Char('x'));
    // "aaaa bbbb" has 9 characters; adding " cccc" would make 14, more than 10, so the blank turns
    // into a line break.
    QTest::newRow("breaks at blanks") << "aaaa bbbb cccc dddd" << 10 << "aaaa bbbb\ncccc dddd";
    // The line break already in the text stays, and "short" is not pulled up behind "cccc".
    QTest::newRow("each line wrapped on its own") << "aaaa bbbb cccc\nshort" << 10 << "aaaa bbbb\ncccc\nshort";
}

void tst_WidgetHelpers::wrapToolTipText()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QString, expected);
    // The leading :: picks the free function; without it the name would mean this test slot.
    QCOMPARE(::wrapToolTipText(text, maxLength), expected);
}

void tst_WidgetHelpers::elidedLabelToolTipFollowsTextChanges()
{
    ElidedLabel label(QStringLiteral("Spring flowers"), nullptr, Qt::ElideRight);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // repaint() paints at once instead of queuing, so the check below sees the state after
    // painting.
    label.repaint();
    QVERIFY(label.toolTip().isEmpty());

    // Cut by a resize alone: no tool tip until the text changes.
    label.resize(20, label.height());
    label.repaint();
    QVERIFY(label.toolTip().isEmpty());
    // The label is still 20 pixels wide, so the new text is cut as well and now turns up in full
    // as the tool tip.
    label.setText(QStringLiteral("Summer flowers"));
    label.repaint();
    QCOMPARE(label.toolTip(), QStringLiteral("Summer flowers"));

    // A tool tip set by hand wins over the cut text and outlasts a change of text.
    label.setExplicitToolTip(QStringLiteral("3 designs"));
    label.setText(QStringLiteral("Autumn leaves"));
    label.repaint();
    QCOMPARE(label.toolTip(), QStringLiteral("3 designs"));

    // An empty string hands the tool tip back to the automatic one.
    label.setExplicitToolTip(QString());
    label.setText(QStringLiteral("Winter snow"));
    label.repaint();
    QCOMPARE(label.toolTip(), QStringLiteral("Winter snow"));
}

QTEST_MAIN(tst_WidgetHelpers)
#include "tst_widgethelpers.moc"
