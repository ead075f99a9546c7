/*
 * Checks the size a list dialog takes as lines are added and the number exec returns. The growth
 * test computes its expected size from the list's own font, since text metrics differ between
 * machines. The exec tests queue the closing action first, because exec blocks until the dialog
 * ends.
 */
#include "framework/gui/glistdialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

int lineHeight(GListDialog &dialog)
{
    return QFontMetrics(dialog.findChild<QListWidget *>()->font()).height();
}

int advance(GListDialog &dialog, const QString &text)
{
    return QFontMetrics(dialog.findChild<QListWidget *>()->font()).horizontalAdvance(text);
}

} // namespace

class TestGListDialog : public QObject
{
    Q_OBJECT

private slots:
    void growsWithItsLines();
    void stopsGrowingAtTheActiveWindow();
    void execReturnsThePressedButtonsId_data();
    void execReturnsThePressedButtonsId();
    void closingWithoutAButtonGivesZero();
};

void TestGListDialog::growsWithItsLines()
{
    GListDialog dialog(nullptr, QStringLiteral("Missing files"), QStringLiteral("These could not be read:"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Missing files"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("mLabel"))->text(), QStringLiteral("These could not be read:"));
    QCOMPARE(dialog.findChild<QListWidget *>()->selectionMode(), QAbstractItemView::NoSelection);

    const QStringList lines{QStringLiteral("rose.pes"), QStringLiteral("a much longer name of a design.dst"),
                            QStringLiteral("tulip.jef")};
    // Expected width is the widest line plus 100, at most 640; expected height is the line height
    // plus 3 for each line, plus 149. With a line height of 16, three lines give 3 * 19 + 149 =
    // 206.
    int widest = 0;
    for (const QString &line : lines) {
        widest = std::max(widest, advance(dialog, line));
        // Comparing addresses picks out the second element, so both forms of addItem are used; the
        // icon is null.
        if (&line == &lines[1])
            dialog.addItem(QIcon(), line);
        else
            dialog.addItem(line);
    }
    QCOMPARE(dialog.findChild<QListWidget *>()->count(), 3);
    // No window is active here, so the bound is 640 x 480.
    QCOMPARE(dialog.size(), QSize(std::min(widest + 100, 640), 3 * (lineHeight(dialog) + 3) + 149));
}

void TestGListDialog::stopsGrowingAtTheActiveWindow()
{
    QWidget window;
    // By the growth test's formula forty lines need at least 40 * 3 + 149 = 269 in height even
    // before the font's share, so 260 is bound to be the limit.
    window.resize(300, 260);
    window.show();
    QApplication::setActiveWindow(&window);
    // The limit comes from the active window, so activation must be complete before the dialog is
    // filled.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    GListDialog dialog(&window, QStringLiteral("Title"), QStringLiteral("Text"));
    for (int i = 0; i < 40; ++i)
        dialog.addItem(QStringLiteral("a line that is long enough to pass the window's width %1").arg(i));
    QCOMPARE(dialog.size(), window.size());
}

void TestGListDialog::execReturnsThePressedButtonsId_data()
{
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("result");
    // The ids 7 and 3 differ from the positions 0 and 1, so returning a position would fail.
    QTest::newRow("first button") << 0 << 7;
    QTest::newRow("second button") << 1 << 3;
}

void TestGListDialog::execReturnsThePressedButtonsId()
{
    QFETCH(int, pressed);
    QFETCH(int, result);

    GListDialog dialog(nullptr, QStringLiteral("Title"), QStringLiteral("Text"));
    dialog.addButton(QStringLiteral("Keep"), 7);
    dialog.addButton(QStringLiteral("Remove"), 3);
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 2);
    // Call order, left to right.
    QCOMPARE(buttons[0]->text(), QStringLiteral("Keep"));

    // Fires once exec runs its event loop; the captured references stay valid because exec returns
    // before the locals go.
    QTimer::singleShot(0, buttons[pressed], [&] { buttons[pressed]->click(); });
    QCOMPARE(dialog.exec(), result);
}

void TestGListDialog::closingWithoutAButtonGivesZero()
{
    GListDialog dialog(nullptr, QStringLiteral("Title"), QStringLiteral("Text"));
    dialog.addItem(QStringLiteral("line"));
    // No button was added, so the 0 comes from closing alone.
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    QCOMPARE(dialog.exec(), 0);
}

QTEST_MAIN(TestGListDialog)
#include "tst_glistdialog.moc"
