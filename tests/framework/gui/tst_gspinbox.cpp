/*
 * Binds spin boxes and a slider to int and unsigned properties and checks that values travel both
 * ways. Changes made in a widget are read from the object's member, and changes of the object are
 * imitated by emitting its notify signal by hand. Other cases cover which texts the int box
 * accepts, how it shows an error, and that the wheel alters nothing. The text cases run a second
 * time in a child process under a German locale.
 */
#include "framework/gui/gpopupicon.h"
#include "framework/gui/gslideruint.h"
#include "framework/gui/gspinboxint.h"
#include "framework/gui/gspinboxuint.h"
#include "tests/support/localerun.h"

#include <QLineEdit>
#include <QWheelEvent>
#include <QtTest>

namespace {

// MEMBER properties have no setter. A write through the property system stores the value and emits
// the notify signal if it changed, while a direct write to the member emits nothing.
class Machine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(unsigned int speed MEMBER m_speed NOTIFY speedChanged)
    Q_PROPERTY(int offset MEMBER m_offset NOTIFY offsetChanged)

public:
    unsigned int m_speed = 5;
    int m_offset = -3;

Q_SIGNALS:
    void speedChanged(unsigned int speed);
    void offsetChanged(int offset);
};

// Sends one wheel notch and reports whether the widget left the event unaccepted.
bool wheelIsIgnored(QWidget *widget)
{
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
    return !wheel.isAccepted();
}

}

// The spin boxes and the slider that bind to int and unsigned properties.
class tst_GSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void typedTexts_data();
    void typedTexts();
    void typedTextsUnderDecimalCommaLocale();
    void errorsColourAndMakeRoom();
    void unsignedBoxBothWays();
    void intBoxBothWays();
    void sliderFollowsAndWrites();
    void wheelChangesNothing();
};

void tst_GSpinBox::typedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::newRow("whole number") << "15" << int(QValidator::Acceptable);
    QTest::newRow("point") << "1.5" << int(QValidator::Invalid);
    QTest::newRow("comma") << "1,5" << int(QValidator::Invalid);
}

void tst_GSpinBox::typedTexts()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    GSpinBoxInt box(nullptr);
    int position = 0;
    // validate() is protected in QSpinBox but public in QAbstractSpinBox, hence the cast to the
    // base class.
    QCOMPARE(int(static_cast<QAbstractSpinBox &>(box).validate(text, position)), state);
}

void tst_GSpinBox::errorsColourAndMakeRoom()
{
    GSpinBoxInt box(nullptr);
    QLineEdit *edit = box.findChild<QLineEdit *>();
    box.setError(GValidationState::errorList(QStringLiteral("Too fast.")));
    QVERIFY(!box.isValid());
    QCOMPARE(edit->styleSheet(), QStringLiteral("color:red"));
    // The right margin keeps the text clear of the icon and goes back to 0 with the error.
    QCOMPARE(edit->textMargins().right(), 24);
    QCOMPARE(box.icon()->worstLevel(), 3);
    box.setError();
    QVERIFY(box.isValid());
    QCOMPARE(edit->styleSheet(), QString());
    QCOMPARE(edit->textMargins().right(), 0);
    QVERIFY(!box.icon()->hasValidationStates());
}

void tst_GSpinBox::unsignedBoxBothWays()
{
    Machine machine;
    GSpinBoxUInt box(nullptr);
    box.bindProperty(&machine, "speed", false);
    QCOMPARE(box.value(), 5);
    box.setValue(7);
    QCOMPARE(machine.m_speed, 7u);
    // The member still holds 7 here, so a 9 in the box must come from the signal's argument.
    emit machine.speedChanged(9);
    QCOMPARE(box.value(), 9);
    // Above the int range the value reads negative and shows the minimum.
    emit machine.speedChanged(3000000000u);
    // Read as a 32-bit int, 3000000000 becomes -1294967296, which the box raises to its minimum of
    // 0.
    QCOMPARE(box.value(), 0);
}

void tst_GSpinBox::intBoxBothWays()
{
    Machine machine;
    GSpinBoxInt box(nullptr);
    box.bindProperty(&machine, "offset", false);
    QCOMPARE(box.value(), -3);
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int.
    // Reaching it shows the box spans the range down to that end.
    box.setValue(-2147483647 - 1);
    QCOMPARE(machine.m_offset, -2147483647 - 1);
}

void tst_GSpinBox::sliderFollowsAndWrites()
{
    Machine machine;
    GSliderUInt slider(nullptr);
    slider.setRange(0, 50);
    slider.bindProperty(&machine, "speed", false);
    QCOMPARE(slider.value(), 5);
    emit machine.speedChanged(30);
    QCOMPARE(slider.value(), 30);
    slider.setValue(12);
    QCOMPARE(machine.m_speed, 12u);
}

void tst_GSpinBox::wheelChangesNothing()
{
    GSpinBoxInt box(nullptr);
    GSliderUInt slider(nullptr);
    QVERIFY(wheelIsIgnored(&box));
    QVERIFY(wheelIsIgnored(&slider));
    QCOMPARE(box.value(), 0);
    QCOMPARE(slider.value(), 0);
}

void tst_GSpinBox::typedTextsUnderDecimalCommaLocale()
{
    // When the test program itself already runs under a requested locale, this case must not start
    // another process.
    if (!requestedTestLocale().isEmpty())
        QSKIP("already the child run");
    const LocaleRun child = rerunInLocale(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("typedTexts")});
    QVERIFY2(child.exitCode == 0, child.output.constData());
    // Exit code 0 does not prove that the rows ran, so the total is checked too: three rows plus
    // initTestCase and cleanupTestCase make 5. Adding a row to typedTexts means raising this
    // number.
    QVERIFY2(child.output.contains("Totals: 5 passed"), child.output.constData());
}

QTEST_MAIN(tst_GSpinBox)
#include "tst_gspinbox.moc"
