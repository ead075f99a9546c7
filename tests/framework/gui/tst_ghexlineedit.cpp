/*
 * Checks a line edit for hexadecimal text at two levels. The data-driven test passes a text
 * straight to validationStates and compares the messages and the number of times the owner's
 * validator ran. The remaining tests bind the edit to a small object and follow a text from
 * setText through validation to the property and the stringValueChanged signal.
 */
#include "framework/gui/ghexlineedit.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The property writes straight to the member. With MEMBER and NOTIFY together, a write through the
// property system emits digitsChanged when the value differs, while assigning m_digits directly
// emits nothing.
class Key : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString digits MEMBER m_digits NOTIFY digitsChanged)

public:
    QString m_digits;

Q_SIGNALS:
    void digitsChanged(const QString &digits);
};

class Checks : public QObject
{
public:
    QList<GValidationState> notZero(QObject *, QString value)
    {
        // Counted before the decision, so calls that find nothing wrong are included.
        ++runs;
        return value == QLatin1String("00000000") ? GValidationState::errorList(QStringLiteral("Zero key."))
                                                  : QList<GValidationState>{};
    }
    int runs = 0;
};

// Reduces the states to their texts in the same order, so one comparison covers both the number of
// messages and their sequence.
QStringList texts(const QList<GValidationState> &states)
{
    QStringList result;
    for (const GValidationState &state : states)
        result.append(state.text());
    return result;
}

const QString patternError = QStringLiteral("Not a valid hexadecimal value. Allowed characters are 0-9 a-f.");

}

class tst_GHexLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void validValueIsWrittenTrimmedInLowerCase();
    void invalidTextWritesNothing();
    void echoOfTheBoundPropertyKeepsTheTypedText();
};

void tst_GHexLineEdit::messages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("ownerChecks");
    QTest::newRow("mixed case digits") << "0A1f" << 1 << 100000 << QStringList{} << 1;
    // An empty text is no error even when at least 4 characters are required, and the owner's
    // validator isn't asked. Text made only of spaces is treated the same way.
    QTest::newRow("empty") << "" << 4 << 8 << QStringList{} << 0;
    QTest::newRow("only spaces") << "   " << 4 << 4 << QStringList{} << 0;
    QTest::newRow("leading space") << " 0A1f" << 1 << 100000 << QStringList{patternError} << 1;
    // A pattern error alone doesn't stop the owner's check, so it still runs once. In the next row
    // a length error is added and the owner's check is left out.
    QTest::newRow("not hex") << "xyz" << 1 << 100000 << QStringList{patternError} << 1;
    QTest::newRow("not hex and too short") << "xyz" << 4 << 100000
        << QStringList{patternError, QStringLiteral("Minimum length: 4 hex characters (currently: 3)")} << 0;
    // Equal limits give a single message about the exact length, here 8, instead of the one about
    // the minimum.
    QTest::newRow("exact length") << "abcdef" << 8 << 8
        << QStringList{QStringLiteral("The value must consist of 8 hex characters (currently: 6)")} << 0;
    QTest::newRow("too long") << QString(100001, QLatin1Char('a')) << 1 << 100000
        << QStringList{QStringLiteral("Maximum length: 100000 hex characters (currently: 100001")} << 0;
    // Eight valid digits pass the pattern and both limits, so the only message comes from the
    // owner.
    QTest::newRow("owner's check") << "00000000" << 8 << 8 << QStringList{QStringLiteral("Zero key.")} << 1;
}

void tst_GHexLineEdit::messages()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QStringList, expected);
    QFETCH(int, ownerChecks);
    Checks checks;
    GHexLineEdit edit(nullptr);
    edit.addValidator(&checks, &Checks::notZero);
    edit.setMinimumLength(minimum);
    edit.setMaximumLength(maximum);
    // The text is handed in directly and the edit itself stays empty, so this one call is what
    // should reach the owner's check.
    QCOMPARE(texts(edit.validationStates(text)), expected);
    QCOMPARE(checks.runs, ownerChecks);
}

void tst_GHexLineEdit::validValueIsWrittenTrimmedInLowerCase()
{
    Key key;
    GHexLineEdit edit(nullptr);
    edit.bindProperty(&key, "digits", false);
    // Created after bindProperty, so a signal sent while binding would not be counted.
    QSignalSpy announced(&edit, &GHexLineEdit::stringValueChanged);
    edit.setText(QStringLiteral("0A1f"));
    QCOMPARE(key.m_digits, QStringLiteral("0a1f"));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toString(), QStringLiteral("0a1f"));
}

// The leading space makes the text invalid although the rest is hexadecimal: it is not cut off and
// written as "0a1f". The property keeps "ff" and nothing is announced.
void tst_GHexLineEdit::invalidTextWritesNothing()
{
    Key key;
    key.m_digits = QStringLiteral("ff");
    GHexLineEdit edit(nullptr);
    edit.bindProperty(&key, "digits", false);
    QSignalSpy announced(&edit, &GHexLineEdit::stringValueChanged);
    edit.setText(QStringLiteral(" 0A1f"));
    QCOMPARE(edit.validity(), GBaseValidatingLineEdit::Invalid);
    QCOMPARE(key.m_digits, QStringLiteral("ff"));
    QCOMPARE(announced.count(), 0);
}

// Setting "AB" announces "ab", which comes back through digitsChanged while the edit is still
// handling its own change. If the edit showed that echo, the typed capitals would be replaced
// under the user's cursor.
void tst_GHexLineEdit::echoOfTheBoundPropertyKeepsTheTypedText()
{
    Key key;
    GHexLineEdit edit(nullptr);
    edit.bindProperty(&key, "digits", false);
    // The property echoes every write back through its notify signal.
    connect(&edit, &GHexLineEdit::stringValueChanged, &key, &Key::digitsChanged);
    edit.setText(QStringLiteral("AB"));
    QCOMPARE(edit.text(), QStringLiteral("AB"));
    QCOMPARE(key.m_digits, QStringLiteral("ab"));
    // Outside the widget's own change the property's value is shown.
    edit.setValue(QStringLiteral("cd"));
    QCOMPARE(edit.text(), QStringLiteral("cd"));
}

QTEST_MAIN(tst_GHexLineEdit)
#include "tst_ghexlineedit.moc"
