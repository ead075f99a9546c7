/*
 * Checks an integer validator through two tables, one for the state of a text and one for the
 * number read from it. Each row builds its own validator from the percent and power-of-two
 * options, so no state passes between rows. In power-of-two mode the range applies to the rounded
 * number and not to the typed one.
 */
#include "framework/gui/gintvalidator.h"

#include <QtTest>

class TestGIntValidator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validate_data();
    void validate();
    void valueOfPowerOfTwo_data();
    void valueOfPowerOfTwo();
};

void TestGIntValidator::validate_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<bool>("powerOfTwo");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    const int invalid = QValidator::Invalid;
    const int intermediate = QValidator::Intermediate;
    const int acceptable = QValidator::Acceptable;
    QTest::newRow("plain number in range") << false << false << 0 << 1000 << "500" << acceptable;
    // Too large a number is only Intermediate, so the user can still edit it. Invalid is kept for
    // texts such as "12a" that a line edit should refuse to take.
    QTest::newRow("above the top") << false << false << 0 << 1000 << "1001" << intermediate;
    QTest::newRow("empty") << false << false << 0 << 1000 << "" << intermediate;
    // With a bottom of 0 no negative number can become acceptable, so the minus is refused at
    // once. With a bottom of -10 even a lone minus is a possible beginning.
    QTest::newRow("leading minus with bottom 0") << false << false << 0 << 1000 << "-5" << invalid;
    QTest::newRow("letters") << false << false << 0 << 1000 << "12a" << invalid;
    QTest::newRow("blank inside") << false << false << 0 << 1000 << "1 2" << invalid;
    QTest::newRow("negative range: -5") << false << false << -10 << 10 << "-5" << acceptable;
    QTest::newRow("negative range: -20") << false << false << -10 << 10 << "-20" << intermediate;
    QTest::newRow("negative range: lone minus") << false << false << -10 << 10 << "-" << intermediate;
    QTest::newRow("percent: blank and sign") << true << false << 0 << 1000 << "50 %" << acceptable;
    QTest::newRow("percent: sign") << true << false << 0 << 1000 << "50%" << acceptable;
    QTest::newRow("percent: plain") << true << false << 0 << 1000 << "50" << acceptable;
    QTest::newRow("percent: lone sign") << true << false << 0 << 1000 << "%" << intermediate;
    QTest::newRow("percent: two signs") << true << false << 0 << 1000 << "50%%" << invalid;
    QTest::newRow("percent not allowed without the option") << false << false << 0 << 1000 << "50%" << invalid;
    // 1000 lies within the range, but it rounds to 1024, which is above the top of 1000. In the
    // next row 600 is 88 away from 512 and 424 from 1024, so it counts as 512 and is accepted.
    QTest::newRow("power of two: 1000 stands for 1024") << false << true << 0 << 1000 << "1000" << intermediate;
    QTest::newRow("power of two: 600 stands for 512") << false << true << 0 << 1000 << "600" << acceptable;
}

void TestGIntValidator::validate()
{
    QFETCH(bool, percent);
    QFETCH(bool, powerOfTwo);
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, text);
    QFETCH(int, state);

    GIntValidator validator(percent, powerOfTwo);
    // Rows with 0 and 1000 skip setRange, so they test the range a new validator starts with.
    if (bottom != 0 || top != 1000)
        validator.setRange(bottom, top);
    // validate takes the text and the cursor position by reference, so both have to be variables.
    int pos = 0;
    QCOMPARE(int(validator.validate(text, pos)), state);
}

void TestGIntValidator::valueOfPowerOfTwo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("5") << "5" << 4;
    QTest::newRow("6, a tie, goes up") << "6" << 8;
    QTest::newRow("7") << "7" << 8;
    QTest::newRow("12, a tie, goes up") << "12" << 16;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("1") << "1" << 1;
    // Negative numbers give the lowest power, 1, whereas 0 stays 0.
    QTest::newRow("-3") << "-3" << 1;
    QTest::newRow("a power itself") << "64" << 64;
    // The nearest power would be 2147483648, one more than an int can hold, so the result is the
    // power below it.
    QTest::newRow("near the top of int stays in range") << "2147483647" << 1073741824;
    QTest::newRow("no number") << "x" << 0;
}

void TestGIntValidator::valueOfPowerOfTwo()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(GIntValidator(false, true).valueOf(text), value);
    // Percent texts read their number.
    QCOMPARE(GIntValidator(true, false).valueOf(QStringLiteral(" 42 % ")), 42);
}

// The tests run without an application object, as no widget is created here.
QTEST_APPLESS_MAIN(TestGIntValidator)
#include "tst_gintvalidator.moc"
