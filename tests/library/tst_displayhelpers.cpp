/*
 * Checks the display text of a design size and the masking of letters and digits, by tables of
 * input and expected text. The size table is run a second time in a child process under a German
 * locale, to show that the decimal point stays a point.
 */
#include "library/displayhelpers.h"
#include "tests/support/localerun.h"

#include <QtTest>

class TestDisplayHelpers : public QObject
{
    Q_OBJECT

private slots:
    void formatDesignSize_data();
    void formatDesignSize();
    void decimalPointIgnoresLocale();
    void maskLettersAndDigits_data();
    void maskLettersAndDigits();
};

void TestDisplayHelpers::formatDesignSize_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("inches");
    QTest::addColumn<QString>("expected");

    QTest::newRow("millimetres") << QSizeF(100, 80) << false << "100mm x 80mm";
    QTest::newRow("millimetres rounded") << QSizeF(12.6, 7.4) << false << "13mm x 7mm";
    // At 25.4 mm to the inch, 100 gives 3.937 and 80 gives 3.1496, rounded to 3.9 and 3.1.
    QTest::newRow("inches") << QSizeF(100, 80) << true << "3.9\" x 3.1\"";
    QTest::newRow("inches one decimal") << QSizeF(12.34, 12.34) << true << "0.5\" x 0.5\"";
    QTest::newRow("zero size") << QSizeF(0, 0) << false << "0mm x 0mm";
    // A default QSizeF is -1 by -1, which is invalid and gives no text, unlike 0 by 0.
    QTest::newRow("invalid size") << QSizeF() << false << "";
    QTest::newRow("negative height") << QSizeF(10, -1) << true << "";
}

void TestDisplayHelpers::formatDesignSize()
{
    QFETCH(QSizeF, size);
    QFETCH(bool, inches);
    QFETCH(QString, expected);
    QCOMPARE(::formatDesignSize(size, inches), expected);
}

// A comma-decimal locale must not change the text.
void TestDisplayHelpers::decimalPointIgnoresLocale()
{
    // Keeps a run made for one locale from starting another.
    if (!requestedTestLocale().isEmpty())
        QSKIP("already a child run");
    const LocaleRun run = rerunInLocale(QStringLiteral("de_DE.UTF-8"), {"formatDesignSize"});
    if (run.exitCode != 0)
        qWarning().noquote() << run.output;
    QCOMPARE(run.exitCode, 0);
}

void TestDisplayHelpers::maskLettersAndDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("words and digits") << "Rose 2024!" << "xxxx xxxx!";
    QTest::newRow("accented letters") << QString::fromUtf8("Blüte-3") << "xxxxx-x";
    QTest::newRow("empty") << "" << "";
    // This character takes two UTF-16 units; neither is a letter or digit, so both stay.
    QTest::newRow("surrogate pair stays") << QString::fromUtf8("a\U0001F339b") << QString::fromUtf8("x\U0001F339x");
}

void TestDisplayHelpers::maskLettersAndDigits()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(::maskLettersAndDigits(text), expected);
}

QTEST_GUILESS_MAIN(TestDisplayHelpers)
#include "tst_displayhelpers.moc"
