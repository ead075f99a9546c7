/*
 * Checks how a line edit with pluggable validators turns its text into validation states and then
 * into visible feedback. Checks supplies member functions that are registered with addValidator;
 * validationStates runs them on a given text and returns their joined results. The first tests
 * call validationStates directly, while the last goes through setText and reads validity, icon,
 * margin, colour and signal. The Checks object must outlive the use of the edit it is registered
 * with, so each test that needs one declares it first.
 */
#include "framework/gui/gpluggablevalidatinglineedit.h"
#include "framework/gui/gpopupicon.h"

#include <QSignalSpy>
#include <QtTest>

// The screen that owns the checks.
class Checks : public QObject
{
public:
    // Yields one error for an empty value and nothing otherwise. It also records the source it was
    // called with, so a test can see which object the edit passes to its checks.
    QList<GValidationState> notEmpty(QObject *source, QString value)
    {
        sources.append(source);
        return value.isEmpty() ? GValidationState::errorList(QStringLiteral("A name is needed.")) : QList<GValidationState>{};
    }
    QList<GValidationState> shortName(QObject *, QString value)
    {
        return value.size() < 3 ? GValidationState::warningList(QStringLiteral("short"), QStringLiteral("Short name."))
                                : QList<GValidationState>{};
    }
    // Registers a further check from inside a running pass and reports nothing itself. The cast
    // relies on the source being the edit that runs the check; registered on another type it would
    // be undefined behaviour.
    QList<GValidationState> addsAnother(QObject *source, QString)
    {
        static_cast<GPluggableValidatingLineEdit *>(source)->addValidator(this, &Checks::notEmpty);
        return {};
    }

    QList<QObject *> sources;
};

class TestGPluggableValidatingLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutValidatorsEverythingIsValid();
    void statesOfAllChecksInOrder_data();
    void statesOfAllChecksInOrder();
    void checkAddedWhileRunningWaitsForTheNextPass();
    void validityFollowsTheText();
};

void TestGPluggableValidatingLineEdit::withoutValidatorsEverythingIsValid()
{
    GPluggableValidatingLineEdit edit(nullptr);
    QVERIFY(edit.validationStates(QString()).isEmpty());
    QVERIFY(edit.validationStates(QStringLiteral("anything")).isEmpty());
}

void TestGPluggableValidatingLineEdit::statesOfAllChecksInOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("levels");
    // The empty text has length 0, so it fails notEmpty (level 3) and is also below the 3
    // characters of shortName (level 2). The order is that of registration, not a sort by level.
    QTest::newRow("empty: error first, then the warning") << "" << QList<int>{3, 2};
    QTest::newRow("short: only the warning") << "ab" << QList<int>{2};
    QTest::newRow("fine") << "abcd" << QList<int>{};
}

void TestGPluggableValidatingLineEdit::statesOfAllChecksInOrder()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, levels);
    Checks checks;
    GPluggableValidatingLineEdit edit(nullptr);
    edit.addValidator(&checks, &Checks::notEmpty);
    edit.addValidator(&checks, &Checks::shortName);
    QList<int> found;
    for (const GValidationState &state : edit.validationStates(text))
        found.append(state.level());
    QCOMPARE(found, levels);
    // The edit hands itself to the check as the source.
    QCOMPARE(checks.sources.constLast(), &edit);
}

void TestGPluggableValidatingLineEdit::checkAddedWhileRunningWaitsForTheNextPass()
{
    Checks checks;
    GPluggableValidatingLineEdit edit(nullptr);
    edit.addValidator(&checks, &Checks::addsAnother);
    QVERIFY(edit.validationStates(QString()).isEmpty());
    // The first pass only registers notEmpty, so it finds nothing. The second runs addsAnother and
    // that one notEmpty, giving 1 state; the notEmpty added during this pass must not run yet, or
    // there would be 2.
    QCOMPARE(edit.validationStates(QString()).size(), 1);
}

void TestGPluggableValidatingLineEdit::validityFollowsTheText()
{
    Checks checks;
    GPluggableValidatingLineEdit edit(nullptr);
    edit.addValidator(&checks, &Checks::notEmpty);
    edit.addValidator(&checks, &Checks::shortName);
    // Created after the validators are added, so it counts just what the three setText calls
    // cause.
    QSignalSpy valid(&edit, qOverload<bool>(&GBaseValidatingLineEdit::validChanged));
    edit.setText(QStringLiteral("ab"));
    QCOMPARE(edit.validity(), GBaseValidatingLineEdit::ValidWithWarnings);
    QCOMPARE(edit.icon()->worstLevel(), 2);
    // The right margin keeps the text clear of the icon; it returns to 0 once the icon has no
    // states.
    QCOMPARE(edit.textMargins().right(), 30);
    edit.setText(QString());
    QCOMPARE(edit.validity(), GBaseValidatingLineEdit::Invalid);
    QCOMPARE(edit.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    edit.setText(QStringLiteral("abcd"));
    QCOMPARE(edit.validity(), GBaseValidatingLineEdit::Valid);
    QVERIFY(!edit.icon()->hasValidationStates());
    QCOMPARE(edit.textMargins().right(), 0);
    // Three texts, three signals, although "ab" and "abcd" both count as usable input.
    QCOMPARE(valid.count(), 3);
    QCOMPARE(valid.constLast().constFirst().toBool(), true);
}

QTEST_MAIN(TestGPluggableValidatingLineEdit)
#include "tst_gpluggablevalidatinglineedit.moc"
