/*
 * Drives a GBitEditor the way a user does, by clicking its boxes and buttons and typing into its
 * hex field, and then compares the signals, the value read from the boxes and the hex text.
 * Widgets are found by their cell in the editor's grid, so the helpers depend on the order of rows
 * in that layout. Grid column 0 holds the bit names, which puts value column n in grid column n +
 * 1. Signal spies are attached after the starting state is set, so that just the step under test
 * is counted.
 */
#include "framework/gui/gbiteditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The widget of the editor's grid at a row and grid column.
template<typename W>
W *at(GBitEditor &editor, int row, int gridColumn)
{
    auto *grid = static_cast<QGridLayout *>(editor.layout());
    // An empty cell has no item, and a widget of another type fails the cast; both give null.
    QLayoutItem *item = grid->itemAtPosition(row, gridColumn);
    return item ? qobject_cast<W *>(item->widget()) : nullptr;
}

QLineEdit *hexEdit(GBitEditor &editor, int column)
{
    // With 16 bits the boxes fill rows 1 to 16 and the hex field is in row 18. The row follows the
    // current bitCount(), so this finds the field just while that equals the count the grid was
    // built with.
    return at<QLineEdit>(editor, editor.bitCount() + 2, column + 1);
}

QToolButton *button(GBitEditor &editor, int column, const QString &text)
{
    // The buttons are told apart by their text, so their order within these three rows does not
    // matter. With 16 bits the rows are 20 to 22.
    for (int row = editor.bitCount() + 4; row <= editor.bitCount() + 6; ++row) {
        auto *b = at<QToolButton>(editor, row, column + 1);
        if (b && b->text() == text)
            return b;
    }
    return nullptr;
}

QCheckBox *box(GBitEditor &editor, int column, int bit)
{
    // Row 0 holds the column titles, so bit 0 is in row 1 and bit 15 in row 16.
    return at<QCheckBox>(editor, bit + 1, column + 1);
}

} // namespace

class TestGBitEditor : public QObject
{
    Q_OBJECT

private slots:
    void buttonsSetClearAndInvert_data();
    void buttonsSetClearAndInvert();
    void clickingABoxEmitsTheColumnsValue();
    void typedHexSetsTheBoxesAndKeepsTheText_data();
    void typedHexSetsTheBoxesAndKeepsTheText();
    void setValueWithTheShownValueChangesNothing();
    void labelsAreSharedAndReported();
    void addColumnBuildsAFullColumnToTheRight();
    void largerBitCountThanBuiltIsRefused();
};

void TestGBitEditor::buttonsSetClearAndInvert_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<uint>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<uint>("emitted");
    QTest::addColumn<QString>("hex");

    QTest::newRow("all with 16 bits") << 16 << 0x0u << "All" << 0xFFFFu << "ffff";
    // Inverting stays within the bit count: 0x00F0 becomes 0xFF0F, not 0xFFFFFF0F.
    QTest::newRow("inv with 16 bits") << 16 << 0x00F0u << "Inv." << 0xFF0Fu << "ff0f";
    QTest::newRow("none with 16 bits") << 16 << 0x1234u << "None" << 0x0u << "0000";
    QTest::newRow("all with 32 bits") << 32 << 0x0u << "All" << 0xFFFFFFFFu << "ffffffff";
    QTest::newRow("inv with 32 bits") << 32 << 0x0000FFFFu << "Inv." << 0xFFFF0000u << "ffff0000";
}

void TestGBitEditor::buttonsSetClearAndInvert()
{
    QFETCH(int, bits);
    QFETCH(uint, start);
    // This local hides the helper of the same name, which is why the click below goes through
    // ::button.
    QFETCH(QString, button);
    QFETCH(uint, emitted);
    QFETCH(QString, hex);

    // Two columns, with the work done in column 1, so that column 0 can show that a button leaves
    // its neighbour alone.
    GBitEditor editor(nullptr, 2, bits);
    editor.setValue(1, start);
    QSignalSpy changed(&editor, &GBitEditor::valueChanged);
    ::button(editor, 1, button)->click();

    // One click gives one signal even though All switches 16 or 32 boxes.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toInt(), 1);
    QCOMPARE(changed[0][1].toUInt(), emitted);
    QCOMPARE(hexEdit(editor, 1)->text(), hex);
    QCOMPARE(editor.getValueFromBoxes(1), emitted);
    QCOMPARE(editor.getValueFromBoxes(0), 0u);
    // A hex digit covers four bits: 16 bits allow 4 digits and 32 bits allow 8.
    QCOMPARE(hexEdit(editor, 1)->maxLength(), bits / 4);
}

void TestGBitEditor::clickingABoxEmitsTheColumnsValue()
{
    GBitEditor editor(nullptr, 1, 16);
    editor.setValue(0, 0x0001);
    QSignalSpy changed(&editor, &GBitEditor::valueChanged);
    // Bit 4 is worth 0x10, which joins the 0x0001 already set to give 0x0011.
    box(editor, 0, 4)->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][1].toUInt(), 0x0011u);
    QCOMPARE(hexEdit(editor, 0)->text(), QStringLiteral("0011"));
}

void TestGBitEditor::typedHexSetsTheBoxesAndKeepsTheText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<uint>("value");
    QTest::newRow("upper case hex") << "A0F" << 0x0A0Fu;
    // A single letter that is no hex digit voids the whole text: the result is 0, not the 0x12
    // typed before it.
    QTest::newRow("letter after f clears every box") << "12g" << 0x0u;
}

void TestGBitEditor::typedHexSetsTheBoxesAndKeepsTheText()
{
    QFETCH(QString, typed);
    QFETCH(uint, value);

    GBitEditor editor(nullptr, 1, 16);
    // Starting with every box set makes the clearing of boxes visible too.
    editor.setValue(0, 0xFFFF);
    QSignalSpy changed(&editor, &GBitEditor::valueChanged);
    QLineEdit *edit = hexEdit(editor, 0);
    edit->selectAll();
    QTest::keyClicks(edit, typed);

    // Keys arrive one by one and may each emit, as in 0xA, 0xA0, 0xA0F, so just the last signal is
    // compared.
    QCOMPARE(changed.last()[1].toUInt(), value);
    QCOMPARE(editor.getValueFromBoxes(0), value);
    QCOMPARE(edit->text(), typed);
}

void TestGBitEditor::setValueWithTheShownValueChangesNothing()
{
    GBitEditor editor(nullptr, 1, 16);
    QLineEdit *edit = hexEdit(editor, 0);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("00FF"));

    QSignalSpy changed(&editor, &GBitEditor::valueChanged);
    editor.setValue(0, 0x00FF);
    QCOMPARE(changed.count(), 0);
    // The upper case text is the proof: a rewrite by the editor would give the lower case "00ff".
    QCOMPARE(edit->text(), QStringLiteral("00FF"));
    // None on a zero column has nothing to change either.
    editor.setValue(0, 0);
    // Going from 0xFF to 0 may emit, so the spy is emptied before the click that must stay silent.
    changed.clear();
    button(editor, 0, QStringLiteral("None"))->click();
    QCOMPARE(changed.count(), 0);
}

void TestGBitEditor::labelsAreSharedAndReported()
{
    GBitEditor editor(nullptr, 2, 16);
    QCOMPARE(at<QLineEdit>(editor, 16, 0)->text(), QStringLiteral("bit_15"));

    QSignalSpy labels(&editor, &GBitEditor::labelsChanged);
    // Two names for sixteen bits: bits 0 and 1 are renamed and the rest keep their defaults. Names
    // set by code are not reported.
    editor.setLabels({QStringLiteral("stop"), QStringLiteral("trim")});
    QCOMPARE(labels.count(), 0);
    QCOMPARE(at<QLineEdit>(editor, 2, 0)->text(), QStringLiteral("trim"));
    QCOMPARE(at<QLineEdit>(editor, 3, 0)->text(), QStringLiteral("bit_2"));

    QLineEdit *name = at<QLineEdit>(editor, 3, 0);
    name->selectAll();
    // Typing over the selected "bit_2" with one key is a single edit, hence the single signal,
    // which carries the names of all 16 bits.
    QTest::keyClick(name, Qt::Key_J);
    QCOMPARE(labels.count(), 1);
    const QStringList names = labels[0][0].toStringList();
    QCOMPARE(names.size(), 16);
    QCOMPARE(names.mid(0, 3), (QStringList{"stop", "trim", "j"}));
    QCOMPARE(names[15], QStringLiteral("bit_15"));
}

void TestGBitEditor::addColumnBuildsAFullColumnToTheRight()
{
    GBitEditor editor(nullptr, 1, 16);
    editor.addColumn();
    QCOMPARE(editor.columnCount(), 2);
    QVERIFY(at<QLabel>(editor, 0, 2));
    for (int bit = 0; bit < 16; ++bit)
        QVERIFY(box(editor, 1, bit));
    QVERIFY(hexEdit(editor, 1));
    editor.setColumnTitle(1, QStringLiteral("flags"));
    QCOMPARE(at<QLabel>(editor, 0, 2)->text(), QStringLiteral("flags"));

    QSignalSpy changed(&editor, &GBitEditor::valueChanged);
    button(editor, 1, QStringLiteral("All"))->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toInt(), 1);
}

void TestGBitEditor::largerBitCountThanBuiltIsRefused()
{
    GBitEditor editor(nullptr, 1, 16);
    // Fetched before the bit count changes, because hexEdit() would look in row 10 once bitCount()
    // is 8, while the field stays in row 18.
    QLineEdit *hex = hexEdit(editor, 0);
    editor.setBitCount(32);
    QCOMPARE(editor.bitCount(), 16);
    // A later All must not reach boxes that were never built.
    editor.allButtonPressed(0);
    QCOMPARE(editor.getValueFromBoxes(0), 0xFFFFu);

    // A smaller count is accepted without rebuilding the grid. All then reaches bits 0 to 7, and
    // the hex text shrinks to two digits.
    editor.setBitCount(8);
    editor.setValue(0, 0);
    editor.allButtonPressed(0);
    QCOMPARE(editor.getValueFromBoxes(0), 0xFFu);
    QCOMPARE(hex->text(), QStringLiteral("ff"));
}

QTEST_MAIN(TestGBitEditor)
#include "tst_gbiteditor.moc"
