/*
 * Checks number editors that join a slider with a line edit, and the text rules of a spin box for
 * fractions. IntegerEdit supplies the value logic and records what the base class calls: a slider
 * move or finished text goes through setValue, which brings value, text and slider into line
 * again. The key, wheel and typing tests send real events to a shown widget, so focus and window
 * activation have to be in place first. The two input tests run a second time in a child process
 * under a locale with a decimal comma, to show that the results do not depend on it.
 */
#include "framework/gui/gdoublespinbox.h"
#include "framework/gui/gintvalidator.h"
#include "framework/gui/gnumberedit.h"
#include "framework/gui/gsliderscale.h"
#include "tests/support/localerun.h"

#include <QLineEdit>
#include <QSlider>
#include <QtTest>

namespace {

// An integer editor built the way the framework's property editors build
// one: the slider and the text set the value through the scale, Up and Down
// step by 1, Page Up and Page Down by 10, leaving the field shows the value.
class IntegerEdit : public GNumberEdit
{
public:
    // The range must be set before the value, because a slider cuts an index beyond its current
    // maximum.
    explicit IntegerEdit(QWidget *parent = nullptr)
        : GNumberEdit(parent)
        , m_validator(new GIntValidator(false, false))
    {
        m_validator->setRange(m_scale.minimum(), m_scale.maximum());
        m_lineEdit->setValidator(m_validator);
        setSliderRange(m_scale.count());
        setValue(50);
    }

    void bindProperty(QObject *, const char *, bool) override {}

    int value() const { return m_value; }
    // The one place that brings the three into agreement: the value is clamped first, then text
    // and slider are derived from it. The slider is set by index, which must not be reported back,
    // or sliderIndexChanged would call this again.
    void setValue(int value)
    {
        m_value = m_scale.clamp(value);
        m_lineEdit->setText(QString::number(m_value));
        setSliderIndex(m_scale.indexOf(m_value));
    }

    QLineEdit *lineEdit() const { return m_lineEdit; }
    QSlider *slider() const { return m_slider; }

    QList<int> reportedIndices;
    QStringList calls;

protected:
    // Records the index as the slider reached it, before setValue moves the slider to the first
    // index of that value.
    void sliderIndexChanged(int index) override
    {
        reportedIndices.append(index);
        setValue(m_scale.valueAt(index));
    }
    // Takes over the value only while the text is acceptable and leaves the text alone, so typing
    // is not disturbed. Text outside the range waits for lineEditFinished.
    void lineEditTextEdited(const QString &text) override
    {
        calls.append(QStringLiteral("edited ") + text);
        if (m_lineEdit->hasAcceptableInput())
            m_value = m_validator->valueOf(text);
    }
    // Reads the text even if it is not acceptable and lets setValue clamp it, so 250 becomes 100
    // and the field shows the corrected number.
    void lineEditFinished() override
    {
        calls.append(QStringLiteral("finished"));
        setValue(m_validator->valueOf(m_lineEdit->text()));
    }
    // The four step operations only record their name, so a key test sees which was called while
    // the value stays as it was.
    void stepUp() override { calls.append(QStringLiteral("stepUp")); }
    void stepDown() override { calls.append(QStringLiteral("stepDown")); }
    void pageUp() override { calls.append(QStringLiteral("pageUp")); }
    void pageDown() override { calls.append(QStringLiteral("pageDown")); }

private:
    GSliderScale<int> m_scale;
    GIntValidator *m_validator;
    int m_value = 0;
};

// These are compared with the style sheet as exact text. The margin of 1px takes up the room of
// the 1px border in the other two, so the text need not shift when the look changes.
const QString unfocusedLook = QStringLiteral("border:none; margin:1px; background:rgba(0,0,0,0)");
const QString focusedLook = QStringLiteral("border:1px solid palette(shadow); background:palette(base)");
const QString refusedLook = QStringLiteral("border:1px solid palette(shadow); background:#e0a0a0");

} // namespace

class TestGNumberEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutAndNames();
    void sliderRange_data();
    void sliderRange();
    void draggingReportsEachIndexOnceSettingReportsNothing();
    void keysInTheLineEditCallTheStepOperations_data();
    void keysInTheLineEditCallTheStepOperations();
    void keysOnTheSliderMoveItByItsSteps_data();
    void keysOnTheSliderMoveItByItsSteps();
    void wheelLeavesTheSliderAlone();
    void typedInput_data();
    void typedInput();
    void typedInputUnderDecimalCommaLocale();
    void doubleInput_data();
    void doubleInput();
    void doubleInputUnderDecimalCommaLocale();

private:
    void showFocused(IntegerEdit &edit);
};

// Focus can only be gained in an active window, so activation is awaited first. A failed check
// here leaves this helper, not the calling test.
void TestGNumberEdit::showFocused(IntegerEdit &edit)
{
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.lineEdit()->setFocus();
    QTRY_VERIFY(edit.lineEdit()->hasFocus());
}

void TestGNumberEdit::layoutAndNames()
{
    IntegerEdit edit;
    QCOMPARE(edit.slider()->objectName(), QStringLiteral("GNumberEdit.slider"));
    QCOMPARE(edit.lineEdit()->objectName(), QStringLiteral("GNumberEdit.lineedit"));
    // Focus given to the editor as a whole goes to the slider.
    QCOMPARE(edit.focusProxy(), edit.slider());
    QCOMPARE(edit.lineEdit()->maximumWidth(), 50);
    QCOMPARE(edit.lineEdit()->styleSheet(), unfocusedLook);
    // Renaming the editor renames the line edit after it; the slider keeps its fixed name.
    edit.setObjectName(QStringLiteral("stitchLength"));
    QCOMPARE(edit.lineEdit()->objectName(), QStringLiteral("stitchLengthLineEdit"));
    QCOMPARE(edit.slider()->objectName(), QStringLiteral("GNumberEdit.slider"));
}

void TestGNumberEdit::sliderRange_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("single");
    QTest::addColumn<int>("page");
    // The single step is a hundredth of the count and the page step a tenth, in whole numbers:
    // 10000 gives 100 and 1000, while 50 gives 50 / 100 = 0 and 5.
    QTest::newRow("10000 steps") << 10000 << 100 << 1000;
    QTest::newRow("50 steps") << 50 << 0 << 5;
}

void TestGNumberEdit::sliderRange()
{
    QFETCH(int, count);
    QFETCH(int, single);
    QFETCH(int, page);
    IntegerEdit edit;
    edit.setSliderRange(count);
    QCOMPARE(edit.slider()->minimum(), 0);
    // Indices start at 0, so the last one is one less than the count.
    QCOMPARE(edit.slider()->maximum(), count - 1);
    QCOMPARE(edit.slider()->singleStep(), single);
    QCOMPARE(edit.slider()->pageStep(), page);
}

void TestGNumberEdit::draggingReportsEachIndexOnceSettingReportsNothing()
{
    IntegerEdit edit;
    edit.setSliderIndex(1234);
    QVERIFY(edit.reportedIndices.isEmpty());
    // Setting the slider itself acts like a drag, unlike setSliderIndex. The repeated 101 changes
    // nothing, so it is reported once.
    edit.slider()->setValue(101);
    edit.slider()->setValue(101);
    edit.slider()->setValue(9999);
    // The subclass sets the slider back to the first index of the value
    // (101 and 9999 are such indices): no echo.
    QCOMPARE(edit.reportedIndices, (QList<int>{101, 9999}));
    QCOMPARE(edit.value(), 100);
}

void TestGNumberEdit::keysInTheLineEditCallTheStepOperations_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("call");
    QTest::newRow("Up") << int(Qt::Key_Up) << "stepUp";
    QTest::newRow("Down") << int(Qt::Key_Down) << "stepDown";
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << "pageUp";
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "pageDown";
    // Return and Escape have no operation of their own: they move the focus to the slider, and
    // losing it finishes the edit.
    QTest::newRow("Return moves to the slider") << int(Qt::Key_Return) << "finished";
    QTest::newRow("Escape moves to the slider") << int(Qt::Key_Escape) << "finished";
}

void TestGNumberEdit::keysInTheLineEditCallTheStepOperations()
{
    QFETCH(int, key);
    QFETCH(QString, call);
    IntegerEdit edit;
    showFocused(edit);
    QTest::keyClick(edit.lineEdit(), Qt::Key(key));
    // The whole list is compared, so finishing twice, once for the key and once for the lost
    // focus, would fail.
    QCOMPARE(edit.calls, QStringList{call});
    QCOMPARE(edit.slider()->hasFocus(), call == QStringLiteral("finished"));
    QVERIFY(edit.reportedIndices.isEmpty());
}

void TestGNumberEdit::keysOnTheSliderMoveItByItsSteps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");
    // The start value 50 lies at index 4949. Up adds the single step of 100 and gives 5049; Page
    // Down takes off the page step of 1000 and gives 3949.
    QTest::newRow("Up") << int(Qt::Key_Up) << 5049;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 3949;
}

void TestGNumberEdit::keysOnTheSliderMoveItByItsSteps()
{
    QFETCH(int, key);
    QFETCH(int, index);
    IntegerEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.slider()->setFocus();
    QCOMPARE(edit.slider()->value(), 4949);
    QTest::keyClick(edit.slider(), Qt::Key(key));
    QCOMPARE(edit.reportedIndices, QList<int>{index});
    QVERIFY(edit.calls.isEmpty());
}

void TestGNumberEdit::wheelLeavesTheSliderAlone()
{
    IntegerEdit edit;
    edit.show();
    const QPoint centre = edit.slider()->rect().center();
    // An angle of 120 is one notch of a usual mouse wheel. It is sent straight to the slider,
    // which a plain QSlider would answer by moving.
    QWheelEvent wheel(centre, edit.slider()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit.slider(), &wheel);
    QCOMPARE(edit.slider()->value(), 4949);
    QVERIFY(edit.reportedIndices.isEmpty());
}

void TestGNumberEdit::typedInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("acceptable");
    QTest::addColumn<int>("value");

    QTest::newRow("within the range is accepted") << "75" << "75" << true << 75;
    QTest::newRow("the maximum") << "100" << "100" << true << 100;
    // Numbers above the range can be typed but are marked as refused. The value last taken over
    // while typing is 25; finishing then clamps 250 to 100.
    QTest::newRow("above the range is clamped") << "250" << "250" << false << 100;
    QTest::newRow("zero below the minimum is clamped") << "0" << "0" << false << 1;
    // Keys arrive one at a time, so a refused one is dropped alone: the minus is lost and 5 stays.
    // In the same way 7.5 turns into 75.
    QTest::newRow("minus sign refused") << "-5" << "5" << true << 5;
    // Nothing gets into the emptied field, and finishing with empty text ends at the minimum, 1.
    QTest::newRow("letters refused") << "abc" << "" << false << 1;
    QTest::newRow("decimal point refused") << "7.5" << "75" << true << 75;
    QTest::newRow("decimal comma refused") << "7,5" << "75" << true << 75;
}

void TestGNumberEdit::typedInput()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, acceptable);
    QFETCH(int, value);

    // In the child run this makes sure that the comma locale really took effect; otherwise the
    // rows would prove nothing about it.
    if (!requestedTestLocale().isEmpty())
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    IntegerEdit edit;
    showFocused(edit);
    QCOMPARE(edit.lineEdit()->styleSheet(), focusedLook);
    // The field starts with 50, which has to go first or the typed keys would be added to it.
    edit.lineEdit()->selectAll();
    QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(edit.lineEdit(), typed);
    QCOMPARE(edit.lineEdit()->text(), shown);
    QCOMPARE(edit.lineEdit()->hasAcceptableInput(), acceptable);
    QCOMPARE(edit.lineEdit()->styleSheet(), acceptable ? focusedLook : refusedLook);

    // Leaving the field finishes the edit and restores the label look.
    edit.slider()->setFocus();
    QTRY_VERIFY(edit.calls.contains(QStringLiteral("finished")));
    QCOMPARE(edit.lineEdit()->styleSheet(), unfocusedLook);
    QCOMPARE(edit.value(), value);
    QCOMPARE(edit.lineEdit()->text(), QString::number(value));
}

void TestGNumberEdit::typedInputUnderDecimalCommaLocale()
{
    // A run that already has a test locale does not start a further child.
    if (!requestedTestLocale().isEmpty())
        QSKIP("already the child run");
    const LocaleRun child = rerunInLocale(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("typedInput")});
    QVERIFY2(child.exitCode == 0, child.output.constData());
    // Ten are the eight rows of typedInput plus initTestCase and cleanupTestCase, which QtTest
    // counts as well. A new row needs a new total here. The exit code alone would not show that
    // rows were left out.
    QVERIFY2(child.output.contains("Totals: 10 passed"), child.output.constData());
}

void TestGNumberEdit::doubleInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("fixed");

    QTest::newRow("two fraction digits") << "12.34" << int(QValidator::Acceptable) << "12.34";
    // Too many digits are not refused outright but left for fixup, which rounds 12.345 to 12.35.
    QTest::newRow("three fraction digits are fixed up to two") << "12.345" << int(QValidator::Intermediate) << "12.35";
    QTest::newRow("negative") << "-0.5" << int(QValidator::Acceptable) << "-0.5";
    // Refused text passes through fixup unchanged; the comma is not turned into a point.
    QTest::newRow("decimal comma refused") << "12,34" << int(QValidator::Invalid) << "12,34";
    QTest::newRow("empty") << "" << int(QValidator::Intermediate) << "";
    QTest::newRow("lone minus") << "-" << int(QValidator::Intermediate) << "-";
    QTest::newRow("lone point") << "." << int(QValidator::Intermediate) << ".";
    QTest::newRow("group separator refused") << "1,000.5" << int(QValidator::Invalid) << "1,000.5";
}

void TestGNumberEdit::doubleInput()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(QString, fixed);

    if (!requestedTestLocale().isEmpty())
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    GDoubleSpinBox box(nullptr);
    // validate and fixup can change the text they are given, so they work on a copy.
    QString input = text;
    int pos = 0;
    QCOMPARE(int(box.validate(input, pos)), state);
    box.fixup(input);
    QCOMPARE(input, fixed);
    // The shown value is written with a point whatever the locale.
    box.setValue(1234.5);
    // Two fraction digits are shown, and no group separator comes after the thousands.
    QCOMPARE(box.text(), QStringLiteral("1234.50"));
}

void TestGNumberEdit::doubleInputUnderDecimalCommaLocale()
{
    if (!requestedTestLocale().isEmpty())
        QSKIP("already the child run");
    const LocaleRun child = rerunInLocale(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("doubleInput")});
    QVERIFY2(child.exitCode == 0, child.output.constData());
    // Again eight rows plus the two QtTest functions that run before and after them.
    QVERIFY2(child.output.contains("Totals: 10 passed"), child.output.constData());
}

QTEST_MAIN(TestGNumberEdit)
#include "tst_gnumberedit.moc"
