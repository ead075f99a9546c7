#include "framework/properties/ptflinewriter.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

// The writer's own number and quoting rules must give exactly what the
// general Qt conversions give: stored library files are compared byte for
// byte, and the reader takes bare texts that convert as numbers.

namespace {

// The value is written as a list item, and the list is never ended, so no "]" follows it. flush()
// is needed because the output is read while the writer still exists.
QByteArray writtenDouble(double value)
{
    QByteArray output;
    PtfLineWriter writer(&output);
    writer.beginList(PtfLineWriter::Inline);
    writer.beginItem();
    writer.writeDouble(value);
    writer.flush();
    return output.mid(1); // after the list's "["
}

// Copying the bytes is the defined way to reinterpret them; reading through a cast pointer would
// break the aliasing rules.
double fromBits(quint64 bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

class TestPtfLineWriter : public QObject
{
    Q_OBJECT

private slots:
    void doublesAsQtWritesThem_data();
    void doublesAsQtWritesThem();
    void doublesOfEveryMagnitudeAsQtWritesThem();
    void doublesRepeatedInOneDocument();
    void integersAsQtWritesThem();
    void numberTextsAsQtReadsThem_data();
    void numberTextsAsQtReadsThem();
    void quotedTextsEscaped_data();
    void quotedTextsEscaped();
};

void TestPtfLineWriter::doublesAsQtWritesThem_data()
{
    QTest::addColumn<double>("value");
    // With seventeen digits the 'g' format switches notation within this list: 1e16 is written as
    // plain digits but 1e17 as 1e+17, and 1e-4 as 0.0001 but 1e-5 with an exponent. -0.0 must keep
    // its sign. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the value under test
    // is ...992. At a tie the exact value ends in a 5 right behind the seventeenth digit, so the
    // rounding rule alone decides.
    const double values[] = {0.0, -0.0, 1.0, -1.0, 12.7, 0.1, 1.0 / 3, 100, 123456789012345678.0, 1e16, 1e17, 1e-4,
                             1e-5, 0.00012345678901234567, 5e-324, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(), 9007199254740993.0, 1e21, 1.5e300, -2.5e-300,
                             2105494186079723.25 /* a tie at the 18th digit */,
                             154320986265432.125 /* ties with eighths and sixteenths */, -77160493132716.0625,
                             38580246566358.03125 /* 19 digits: no tie */};
    for (const double value : values)
        QTest::addRow("%s", QByteArray::number(value, 'g', 17).constData()) << value;
}

void TestPtfLineWriter::doublesAsQtWritesThem()
{
    QFETCH(double, value);
    QCOMPARE(writtenDouble(value), QByteArray::number(value, 'g', 17));
}

// Bit patterns drawn over the whole range, plus values of design sizes
// (millimetres with few decimals), where the last digits are most at stake.
void TestPtfLineWriter::doublesOfEveryMagnitudeAsQtWritesThem()
{
    // The fixed seed gives the same numbers in each run, so a failure can be repeated.
    QRandomGenerator random(35);
    for (int i = 0; i < 20000; ++i) {
        double value = fromBits(random.generate64());
        // An exponent of all ones means infinity or NaN, about one pattern in 2048. Such a round
        // is skipped as a whole, the two smaller values included.
        if (!std::isfinite(value))
            continue;
        QCOMPARE(writtenDouble(value), QByteArray::number(value, 'g', 17));
        // Gives 0 to 999.99 in steps of a hundredth.
        value = double(random.bounded(100000)) / 100.0;
        QCOMPARE(writtenDouble(value), QByteArray::number(value, 'g', 17));
        // Unless the number divides by three, thirds have no end in decimal, so all seventeen
        // digits are in use and the last one is rounded.
        value = double(random.bounded(3000)) / 3.0;
        QCOMPARE(writtenDouble(value), QByteArray::number(value, 'g', 17));
    }
}

// One writer remembers the texts of the doubles it wrote: values that come
// back, and values that share a memory slot, must each keep their own text.
void TestPtfLineWriter::doublesRepeatedInOneDocument()
{
    // The values run from 0 to 1999.9 in tenths, with a third added to every other one. That mixes
    // short texts with full-length ones, so a text taken from the wrong slot is easy to tell
    // apart.
    QRandomGenerator random(7);
    QList<double> values;
    for (int i = 0; i < 3000; ++i)
        values.append(double(random.bounded(20000)) / 10.0 + (i % 2 ? 0.0 : 1.0 / 3));
    // The repeats come 3000 values after their first use, with many others written in between.
    values += values; // every value a second time
    QByteArray output;
    QByteArray expected("[");
    {
        // The inner block ends the writer's life before the output is compared, which takes the
        // place of the flush() that the other tests call.
        PtfLineWriter writer(&output);
        writer.beginList(PtfLineWriter::Inline);
        for (const double value : std::as_const(values)) {
            writer.beginItem();
            writer.writeDouble(value);
            // The separator goes in front of each item but the first: while expected holds just
            // the bracket, its size is 1.
            expected += (expected.size() > 1 ? " " : "") + QByteArray::number(value, 'g', 17);
        }
        writer.endList();
    }
    QCOMPARE(output, expected + "]");
}

void TestPtfLineWriter::integersAsQtWritesThem()
{
    // A generic lambda, so that value reaches writeInteger with its own type. Were the parameter
    // an int, the largest uint, 4294967295, would arrive as -1.
    const auto written = [](auto value) {
        QByteArray output;
        PtfLineWriter writer(&output);
        writer.beginList(PtfLineWriter::Inline);
        writer.beginItem();
        writer.writeInteger(value);
        writer.flush();
        return output.mid(1);
    };
    // The smallest int, -2147483648, has no positive counterpart in its type, so it cannot be
    // written by negating it first.
    for (const int value : {0, 7, -7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        QCOMPARE(written(value), QByteArray::number(value));
    // 5000000000 does not fit into 32 bits, and the maximum does not fit into a signed 64-bit
    // number.
    for (const quint64 value : {quint64(0), quint64(5000000000), std::numeric_limits<quint64>::max()})
        QCOMPARE(written(value), QByteArray::number(value));
    QCOMPARE(written(std::numeric_limits<uint>::max()), QByteArray::number(std::numeric_limits<uint>::max()));
}

void TestPtfLineWriter::numberTextsAsQtReadsThem_data()
{
    QTest::addColumn<QString>("text");
    // The table has no column for the expected result, as the test asks Qt itself. The entries sit
    // close to the border: signs and points without digits, half an exponent, words that begin
    // like inf or nan, and two long hex texts of which one happens to be digits throughout.
    const char *const texts[] = {"0", "7", "-7", "+7", "+", "-", ".", "-.", "+.5", ".5", "5.", "1e5", "1E5", "1e",
                                 "e5", "1e+5", "1e-5", "1e5.5", "1.2.3", "--1", "1-", "12abc", "0x10", "1,000",
                                 "1e999", "1e-999", "00012", "inf", "-inf", "+inf", "Infinity", "nan", "NaN", "nano",
                                 "info", "31353535340202020202020202020202", "3135353534020202020202020202020a",
                                 "1.7976931348623157e308", "12:30", "5%"};
    for (const char *text : texts)
        QTest::addRow("%s", text) << QString::fromLatin1(text);
    // 400 digits go far beyond the largest double, which is about 1.8e308.
    QTest::addRow("long digits") << QString(400, u'9');
    // Digits outside ASCII count as digits in Unicode, so a test by character class could judge
    // them differently from the conversion.
    QTest::addRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662");
    QTest::addRow("fullwidth digit") << QString::fromUtf8("1\uff12");
}

void TestPtfLineWriter::numberTextsAsQtReadsThem()
{
    QFETCH(QString, text);
    bool converts = false;
    text.toDouble(&converts);
    QCOMPARE(PtfLineWriter::readsAsNumber(text), converts);
    // None of these texts has a blank or another cause for quotes, so here needsQuotes() must
    // agree with the number test alone.
    QCOMPARE(PtfLineWriter::needsQuotes(text), converts);
}

void TestPtfLineWriter::quotedTextsEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("empty") << QString() << QByteArray("\"\"");
    QTest::newRow("space") << QString("a b") << QByteArray("\"a b\"");
    QTest::newRow("escapes") << QString("a\\b\"c\nd\re\tf") << QByteArray("\"a\\\\b\\\"c\\nd\\re\\tf\"");
    QTest::newRow("escape first and last") << QString("\"x y\"") << QByteArray("\"\\\"x y\\\"\"");
    // The last character lies outside the basic plane: two UTF-16 units in the QString, which have
    // to become one sequence of four UTF-8 bytes.
    QTest::newRow("non-ASCII around escapes") << QString::fromUtf8("Ros\u00e9\n\U0001F9F5 x")
                                              << QByteArray("\"Ros\xc3\xa9\\n\xf0\x9f\xa7\xb5 x\"");
    QTest::newRow("number") << QString("42") << QByteArray("\"42\"");
    QTest::newRow("bare") << QString("plain") << QByteArray("plain");
    // Long texts go eight characters at a time; what decides may stand anywhere.
    QTest::newRow("long bare path") << QString("/home/user/Designs/rose.pes") << QByteArray("/home/user/Designs/rose.pes");
    // The blank has index 13 and so falls into the second group of eight. A check of the first
    // group alone would leave the path bare.
    QTest::newRow("space in a later block") << QString("/home/user/My Designs/rose.pes")
                                            << QByteArray("\"/home/user/My Designs/rose.pes\"");
    // A quote within a text does not call for quotes by itself. It is escaped only in a text that
    // is quoted for another reason, as in the rows above.
    QTest::newRow("quote inside stays bare") << QString("/home/user/\"x\"/rose.pes")
                                             << QByteArray("/home/user/\"x\"/rose.pes");
    // The blank causes the quotes, and the backslash after it must then be doubled.
    QTest::newRow("escape in a later block") << QString("/home/user/x y\\rose.pes")
                                             << QByteArray("\"/home/user/x y\\\\rose.pes\"");
    // Fifteen letters and the brace make sixteen characters, so the brace is the very last one of
    // the second group.
    QTest::newRow("closing brace last") << QString("abcdefghijklmno}") << QByteArray("\"abcdefghijklmno}\"");
    // Counts as white space and so forces quotes, but has no escape of its own and goes out as the
    // raw byte. The control character in the next row is no white space and leaves the text bare.
    QTest::newRow("vertical tab quoted, not escaped") << QString("abcdefgh\vijk") << QByteArray("\"abcdefgh\vijk\"");
    QTest::newRow("other control bare") << QString("abcdefgh\x01ijk") << QByteArray("abcdefgh\x01ijk");
    QTest::newRow("non-ASCII in a later block") << QString::fromUtf8("/home/user/Stickmuster \u00e4")
                                                << QByteArray("\"/home/user/Stickmuster \xc3\xa4\"");
    // The ninth character, left over after one full group. It is white space outside ASCII and is
    // written as the two bytes c2 a0.
    QTest::newRow("no-break space") << QString::fromUtf8("abcdefgh\u00a0") << QByteArray("\"abcdefgh\xc2\xa0\"");
    QTest::newRow("long number") << QString("31353535340202020202020202020202")
                                 << QByteArray("\"31353535340202020202020202020202\"");
}

void TestPtfLineWriter::quotedTextsEscaped()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    // Set up like writtenDouble(): one item in an open list, flushed, with the bracket cut off.
    QByteArray output;
    PtfLineWriter writer(&output);
    writer.beginList(PtfLineWriter::Inline);
    writer.beginItem();
    writer.writeString(text);
    writer.flush();
    QCOMPARE(output.mid(1), written);
}

QTEST_GUILESS_MAIN(TestPtfLineWriter)
#include "tst_ptflinewriter.moc"
