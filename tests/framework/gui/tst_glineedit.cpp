/*
 * Tests how a validating line edit turns the results of a validator into its validity, color,
 * margin, icon and signals. Each test gets a new edit from init, connected to a shared validator
 * that counts its runs and to an in-memory list of ignored warnings. Setting a text runs the
 * validator, and the tests then look at the edit and at spies created at the point from which
 * signals should count. Further tests cover the bound property, updateText and the handling of
 * Return.
 */
#include "memoryignorelist.h"

#include "framework/gui/glineedit.h"
#include "framework/gui/gpopupicon.h"
#include "framework/gui/validationignorelist.h"
#include "framework/gui/validationignorenotifier.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The screen's checks: "bad" is an error, anything shorter than 3 a warning.
class Checks : public QObject
{
public:
    QList<GValidationState> check(QObject *, QString value)
    {
        ++runs;
        // The three conditions don't overlap: "bad" has exactly three characters and so gets no
        // warning, while an empty text does count as short.
        if (value == QLatin1String("bad"))
            return GValidationState::errorList(QStringLiteral("Bad."));
        if (value.size() < 3)
            return GValidationState::warningList(QStringLiteral("short"), QStringLiteral("Short."));
        // Two errors, so that a change from "bad" to "bigger" alters the messages but leaves the
        // validity at Invalid.
        if (value == QLatin1String("bigger"))
            return {GValidationState::errorState(QStringLiteral("Too big.")), GValidationState::errorState(QStringLiteral("Bigger."))};
        return {};
    }
    int runs = 0;
};

class Document : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY titleChanged)

public:
    QString m_title = QStringLiteral("first");

Q_SIGNALS:
    void titleChanged(const QString &title);
};

}

class tst_GLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void validityOfTexts_data();
    void validityOfTexts();
    void initialTextIsGreyAndNeitherValidNorInvalid();
    void sameValidityUpdatesMessagesWithoutSignal();
    void warningsKeepTheTextValid();
    void ignoringGloballyRevalidates();
    void errorColorWaitsForAValidityChange();
    void boundPropertyGetsOnlyValidTexts();
    void updateTextValidates_data();
    void updateTextValidates();
    void returnReportsOnlyValidTexts();

private:
    MemoryIgnoreList m_ignored;
    Checks m_checks;
    std::unique_ptr<GLineEdit> m_edit;
};

void tst_GLineEdit::init()
{
    m_ignored.keys.clear();
    // The list is installed before the edit is created, so the edit never works with one left from
    // elsewhere.
    ValidationIgnoreList::install(&m_ignored);
    // The validator object lives as long as the whole test class, so its count has to start again
    // for each test and each data row.
    m_checks.runs = 0;
    m_edit = std::make_unique<GLineEdit>(nullptr);
    m_edit->addValidator(&m_checks, &Checks::check);
    m_edit->resize(200, 24);
}

void tst_GLineEdit::cleanup()
{
    // The edit goes first, while the list is still installed. The list is a member of this object,
    // and passing null afterwards withdraws its address.
    m_edit.reset();
    ValidationIgnoreList::install(nullptr);
}

void tst_GLineEdit::validityOfTexts_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("validity");
    QTest::addColumn<int>("margin");
    QTest::newRow("plain") << QString() << "long enough" << int(GBaseValidatingLineEdit::Valid) << 0;
    // "ab" has two characters and gets a warning. Any message, warning or error, reserves 30
    // pixels on the right; without messages the margin is 0.
    QTest::newRow("warning") << QString() << "ab" << int(GBaseValidatingLineEdit::ValidWithWarnings) << 30;
    QTest::newRow("error") << QString() << "bad" << int(GBaseValidatingLineEdit::Invalid) << 30;
    // A text equal to the initial text is Initial whatever the validator would say, so neither the
    // error nor the margin appears.
    QTest::newRow("initial text even with an error") << "bad" << "bad" << int(GBaseValidatingLineEdit::Initial) << 0;
    // An empty initial text doesn't count as one, so the empty text is validated like any other
    // and gets the warning for being short.
    QTest::newRow("empty initial text never matches") << QString() << QString()
                                                        << int(GBaseValidatingLineEdit::ValidWithWarnings) << 30;
}

void tst_GLineEdit::validityOfTexts()
{
    QFETCH(QString, initial);
    QFETCH(QString, text);
    QFETCH(int, validity);
    QFETCH(int, margin);
    m_edit->setInitialText(initial);
    // Goes through another text first, because setting the text that is already shown would change
    // nothing. The initial text is thereby left and then entered again.
    m_edit->setText(QStringLiteral("something else"));
    m_edit->setText(text);
    QCOMPARE(int(m_edit->validity()), validity);
    QCOMPARE(m_edit->textMargins().right(), margin);
    // A fresh QLineEdit supplies the normal color, so the test doesn't depend on the platform's
    // palette. The row that returns to the initial text expects this color too; the grey is
    // expected right after setInitialText.
    const QColor expected = validity == GBaseValidatingLineEdit::Invalid ? QColor(Qt::red)
                                                                          : QLineEdit().palette().color(QPalette::Active, QPalette::Text);
    QCOMPARE(m_edit->palette().color(QPalette::Active, QPalette::Text), expected);
}

void tst_GLineEdit::initialTextIsGreyAndNeitherValidNorInvalid()
{
    // validChanged exists both without arguments and with a bool, so qOverload has to name the one
    // that is meant.
    QSignalSpy valid(m_edit.get(), qOverload<>(&GBaseValidatingLineEdit::validChanged));
    m_edit->setInitialText(QStringLiteral("bad"));
    QCOMPARE(m_edit->text(), QStringLiteral("bad"));
    QCOMPARE(m_edit->validity(), GBaseValidatingLineEdit::Initial);
    // Initial is neither state: isValid() is false, yet the text isn't shown as an error and no
    // change is signalled.
    QVERIFY(!m_edit->isValid());
    QCOMPARE(m_edit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::gray));
    QCOMPARE(valid.count(), 0);
    // Leaving the initial text validates it like any other.
    m_edit->setText(QStringLiteral("good one"));
    QCOMPARE(m_edit->validity(), GBaseValidatingLineEdit::Valid);
    QCOMPARE(valid.count(), 1);
}

void tst_GLineEdit::sameValidityUpdatesMessagesWithoutSignal()
{
    m_edit->setText(QStringLiteral("bad"));
    // Created after the first text, so the change to Invalid isn't counted.
    QSignalSpy valid(m_edit.get(), qOverload<bool>(&GBaseValidatingLineEdit::validChanged));
    m_edit->setText(QStringLiteral("bigger"));
    QCOMPARE(valid.count(), 0);
    // The messages and the icon must follow the new text even though no signal is sent, so
    // validChanged is not enough for a listener that wants to track the messages.
    QCOMPARE(m_edit->currentValidationStates().size(), 2);
    QCOMPARE(m_edit->icon()->validationStates().size(), 2);
}

void tst_GLineEdit::warningsKeepTheTextValid()
{
    m_edit->setText(QStringLiteral("valid"));
    QSignalSpy valid(m_edit.get(), qOverload<bool>(&GBaseValidatingLineEdit::validChanged));
    QSignalSpy plain(m_edit.get(), qOverload<>(&GBaseValidatingLineEdit::validChanged));
    m_edit->setText(QStringLiteral("ab"));
    QCOMPARE(valid.count(), 1);
    // The bool signal carries false as soon as there is a warning, while isValid() remains true.
    // Code that must accept texts with warnings has to ask isValid() and not rely on the argument.
    QCOMPARE(valid.first().first().toBool(), false);
    QCOMPARE(plain.count(), 1);
    QVERIFY(m_edit->isValid());
    QVERIFY(m_edit->icon()->hasValidationStates());
}

void tst_GLineEdit::ignoringGloballyRevalidates()
{
    m_edit->setText(QStringLiteral("ab"));
    QSignalSpy valid(m_edit.get(), qOverload<bool>(&GBaseValidatingLineEdit::validChanged));
    m_ignored.keys.append(QStringLiteral("short"));
    // Adding the key to the list directly tells nobody. This signal makes the edit validate its
    // unchanged text again, and with the warning ignored it becomes Valid.
    emit ValidationIgnoreNotifier::instance()->ignoredWarningsChanged();
    QCOMPARE(m_edit->validity(), GBaseValidatingLineEdit::Valid);
    QCOMPARE(valid.count(), 1);
    QCOMPARE(valid.first().first().toBool(), true);
    QCOMPARE(m_edit->textMargins().right(), 0);
    QVERIFY(!m_edit->icon()->hasValidationStates());
}

void tst_GLineEdit::errorColorWaitsForAValidityChange()
{
    m_edit->setText(QStringLiteral("bad"));
    // The color is only taken up when the validity changes. "bad" to "bigger" stays Invalid and
    // therefore red; passing through "fine" makes the next error magenta.
    m_edit->setProperty("errorColor", QColor(Qt::magenta));
    m_edit->setText(QStringLiteral("bigger"));
    QCOMPARE(m_edit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    m_edit->setText(QStringLiteral("fine"));
    m_edit->setText(QStringLiteral("bad"));
    QCOMPARE(m_edit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::magenta));
}

void tst_GLineEdit::boundPropertyGetsOnlyValidTexts()
{
    Document document;
    QSignalSpy announced(m_edit.get(), &GLineEdit::stringValueChanged);
    m_edit->bindProperty(&document, "title", false);
    QCOMPARE(m_edit->text(), QStringLiteral("first"));
    // An invalid text stays in the edit but isn't written, so the edit and the property differ
    // until a valid text is set.
    m_edit->setText(QStringLiteral("bad"));
    QCOMPARE(document.m_title, QStringLiteral("first"));
    m_edit->setText(QStringLiteral("second"));
    QCOMPARE(document.m_title, QStringLiteral("second"));
    // Changes of the property are shown.
    document.setProperty("title", QStringLiteral("third"));
    emit document.titleChanged(QStringLiteral("third"));
    QCOMPARE(m_edit->text(), QStringLiteral("third"));
    // A valid text is written again on every validation.
    announced.clear();
    m_edit->revalidate();
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toString(), QStringLiteral("third"));
}

// A text that differs is validated once by the change itself and once more by updateText, which
// makes two. The same text causes no change, so just the validation by updateText remains.
void tst_GLineEdit::updateTextValidates_data()
{
    QTest::addColumn<QString>("newText");
    QTest::addColumn<int>("runs");
    QTest::newRow("same text: one validation") << "shown" << 1;
    QTest::newRow("new text: two validations") << "other" << 2;
}

void tst_GLineEdit::updateTextValidates()
{
    QFETCH(QString, newText);
    QFETCH(int, runs);
    m_edit->setText(QStringLiteral("shown"));
    // Drops the validation caused by setting "shown", so that only updateText is counted.
    m_checks.runs = 0;
    m_edit->updateText(newText);
    QCOMPARE(m_checks.runs, runs);
}

void tst_GLineEdit::returnReportsOnlyValidTexts()
{
    // Return is not wired by the line edit; a caller that wires it gets the
    // signal for valid texts only.
    QSignalSpy returned(m_edit.get(), &GBaseValidatingLineEdit::validReturnPressed);
    m_edit->setText(QStringLiteral("bad"));
    QMetaObject::invokeMethod(m_edit.get(), "slotReturnPressed");
    QCOMPARE(returned.count(), 0);
    m_edit->setText(QStringLiteral("fine"));
    // invokeMethod finds the slot by name at run time and merely warns if there is none. The count
    // of 1 after this call proves that the name is right, and so that the 0 above means the signal
    // was held back.
    QMetaObject::invokeMethod(m_edit.get(), "slotReturnPressed");
    QCOMPARE(returned.count(), 1);
}

QTEST_MAIN(tst_GLineEdit)
#include "tst_glineedit.moc"
