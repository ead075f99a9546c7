/*
 * Runs the double, int, unsigned and enum combo boxes through typed texts, values set by code and
 * bound properties. A typed text first passes the box's own format check, then the validators
 * added by the owner; errors stop the valueChanged signal and the write, while warnings are shown
 * and let the value through. Messages set from outside are shown with the others but do not block.
 * The table of typed texts is run a second time in a child process under a locale with a decimal
 * comma. An ignore list shared by the boxes is installed around each test and taken out
 * afterwards.
 */
#include "memoryignorelist.h"

#include "framework/gui/gdoublecombobox.h"
#include "framework/gui/genumcombobox.h"
#include "framework/gui/gintcombobox.h"
#include "framework/gui/gpopupicon.h"
#include "framework/gui/guintcombobox.h"
#include "framework/gui/validationignorelist.h"
#include "framework/properties/propertydescriptionenum.h"
#include "tests/support/localerun.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// The starting values name the second item in the tests that bind them, so a box left at its first
// item would be noticed.
class Settings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double density MEMBER m_density NOTIFY densityChanged)
    Q_PROPERTY(QString hoop MEMBER m_hoop NOTIFY hoopChanged)

public:
    double m_density = 0.4;
    QString m_hoop = QStringLiteral("large");

Q_SIGNALS:
    void densityChanged(double density);
    void hoopChanged(const QString &hoop);
};

// The screen's checks: 13 is an error, anything above 100 a warning.
class Checks : public QObject
{
public:
    template<typename T>
    QList<GValidationState> check(QObject *, T value)
    {
        // 13 gives the error and 101 or more the warning. Being a template, the check is
        // instantiated with the value type of the box it is added to.
        if (value == T(13))
            return GValidationState::errorList(QStringLiteral("Unlucky."));
        if (value > T(100))
            return GValidationState::warningList(QStringLiteral("large"), QStringLiteral("Large."));
        return {};
    }
};

QStringList texts(const QList<GValidationState> &states)
{
    QStringList result;
    for (const GValidationState &state : states)
        result.append(state.text());
    return result;
}

// Lets one data table and one test body cover three box classes that share the base GComboBox.
enum BoxKind { DoubleBox, IntBox, UIntBox };

// A box of a kind, editable, with the screen's checks.
std::unique_ptr<GComboBox> makeBox(BoxKind kind, Checks *checks)
{
    switch (kind) {
    case DoubleBox: {
        auto box = std::make_unique<GDoubleComboBox>(nullptr);
        // The double box has to be made editable here; the int and unsigned boxes accept typed
        // text as built.
        box->setEditable(true);
        box->addValidator(checks, &Checks::check<double>);
        return box;
    }
    case IntBox: {
        auto box = std::make_unique<GIntComboBox>(nullptr);
        box->addValidator(checks, &Checks::check<int>);
        return box;
    }
    case UIntBox: {
        auto box = std::make_unique<GUIntComboBox>(nullptr);
        box->addValidator(checks, &Checks::check<unsigned int>);
        return box;
    }
    }
    // Reached just for a value outside the enum.
    return nullptr;
}

}

// QFETCH and addColumn carry the kind as a meta type. The macro specialises a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(BoxKind)

class tst_GComboBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedTexts_data();
    void typedTexts();
    void typedTextsUnderDecimalCommaLocale();
    void outsideMessagesStayAndDoNotBlock();
    void emptyErrorTextIsOneMessage();
    void multiStateClearsAndEndsOnTyping();
    void wheelLeavesTheValue();
    void intBoxEmptyValue();
    void uintBoxSetValueOnlyPicksTheIndexForTheLastValue();
    void doubleBoxWritesItsProperty();
    void enumBoxShowsAndWritesTheKey();

private:
    MemoryIgnoreList m_ignored;
};

void tst_GComboBox::init()
{
    // The list is installed for the whole process, not for one box, so it has to be in place
    // before a test builds its boxes.
    ValidationIgnoreList::install(&m_ignored);
}

void tst_GComboBox::cleanup()
{
    ValidationIgnoreList::install(nullptr);
}

void tst_GComboBox::typedTexts_data()
{
    QTest::addColumn<BoxKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowEmpty");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("announced");
    const QString empty = QStringLiteral("Value must not be empty");
    const QStringList notDouble{QStringLiteral("Value must be an floating point number")};
    const QStringList notInt{QStringLiteral("Value must be an integer number")};
    const QStringList notUInt{QStringLiteral("Value must be a positive integer number")};
    const QStringList unlucky{QStringLiteral("Unlucky.")};
    const QStringList large{QStringLiteral("Large.")};

    QTest::newRow("double: empty") << DoubleBox << "" << false << QStringList{empty} << false;
    // A single blank counts as empty. When empty is allowed, this is a value like others and is
    // announced.
    QTest::newRow("double: empty allowed") << DoubleBox << " " << true << QStringList{} << true;
    // The text is read as 1000, which is above 100: a warning, yet still announced.
    QTest::newRow("double: exponent") << DoubleBox << "1e3" << false << large << true;
    QTest::newRow("double: point") << DoubleBox << "1.5" << false << QStringList{} << true;
    // The comma is refused whatever the locale, which the child run below confirms for one where
    // it is the decimal sign.
    QTest::newRow("double: comma refused") << DoubleBox << "1,5" << false << notDouble << false;
    QTest::newRow("double: owner's error") << DoubleBox << "13" << false << unlucky << false;
    QTest::newRow("int: negative") << IntBox << "-5" << false << QStringList{} << true;
    QTest::newRow("int: fraction refused") << IntBox << "2.5" << false << notInt << false;
    QTest::newRow("int: owner's warning still announces") << IntBox << "200" << false << large << true;
    QTest::newRow("int: owner's error") << IntBox << "13" << false << unlucky << false;
    QTest::newRow("uint: negative refused") << UIntBox << "-5" << false << notUInt << false;
    QTest::newRow("uint: empty") << UIntBox << "" << false << QStringList{empty} << false;
    QTest::newRow("uint: number") << UIntBox << "42" << false << QStringList{} << true;
}

void tst_GComboBox::typedTexts()
{
    QFETCH(BoxKind, kind);
    QFETCH(QString, text);
    QFETCH(bool, allowEmpty);
    QFETCH(QStringList, messages);
    QFETCH(bool, announced);
    Checks checks;
    std::unique_ptr<GComboBox> box = makeBox(kind, &checks);
    box->setAllowEmpty(allowEmpty);
    // A valid text to start from makes the row's text a real change, even an empty one. The spy
    // comes after it, so this step is not counted.
    box->setEditText(QStringLiteral("7"));
    QSignalSpy valueChanged(box.get(), qOverload<>(&GComboBox::valueChanged));
    box->setEditText(text);
    QCOMPARE(texts(box->icon()->validationStates()), messages);
    // A warning makes the box invalid as well: "200" is announced although isValid() is false.
    // Callers can't use isValid() to tell whether a value was let through.
    QCOMPARE(box->isValid(), messages.isEmpty());
    // The box is not shown in this test, so isVisible() would be false in either case;
    // isVisibleTo() asks whether the icon would appear with its box.
    QCOMPARE(box->icon()->isVisibleTo(box.get()), !messages.isEmpty());
    QCOMPARE(box->lineEdit()->palette().color(QPalette::Text),
             messages.isEmpty() ? box->palette().color(QPalette::Text) : QColor(Qt::red));
    // The right margin of the text comes and goes with the icon, for warnings and errors alike.
    QCOMPARE(box->lineEdit()->textMargins().right(), messages.isEmpty() ? 0 : 24);
    QCOMPARE(valueChanged.count(), announced ? 1 : 0);
}

void tst_GComboBox::typedTextsUnderDecimalCommaLocale()
{
    // The child runs this same program. Without this exit it could start a child of its own again.
    if (!requestedTestLocale().isEmpty())
        QSKIP("already the child run");
    const LocaleRun child = rerunInLocale(QStringLiteral("de_DE.UTF-8"), {QStringLiteral("typedTexts")});
    QVERIFY2(child.exitCode == 0, child.output.constData());
    // The 13 rows plus initTestCase and cleanupTestCase make 15. Checking the total catches a
    // child that ran too little and still exited with 0, and it has to change whenever a row is
    // added.
    QVERIFY2(child.output.contains("Totals: 15 passed"), child.output.constData());
}

void tst_GComboBox::outsideMessagesStayAndDoNotBlock()
{
    GIntComboBox box(nullptr);
    // Set from outside, so the box's own check of the text neither produced this error nor removes
    // it.
    box.setValidationStates(GValidationState::errorList(QStringLiteral("Checked by the screen.")));
    QSignalSpy announced(&box, qOverload<int>(&GIntComboBox::valueChanged));
    box.setEditText(QStringLiteral("5"));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().first().toInt(), 5);
    QCOMPARE(texts(box.icon()->validationStates()), QStringList{QStringLiteral("Checked by the screen.")});
    // The value 5 was announced, yet the box stays invalid until the outside error is withdrawn.
    QVERIFY(!box.isValid());
    // A null string withdraws the outside error.
    box.setError(QString());
    QVERIFY(box.isValid());
}

void tst_GComboBox::emptyErrorTextIsOneMessage()
{
    GIntComboBox box(nullptr);
    box.setEditText(QStringLiteral("5"));
    // Empty but not null, so this counts as one error without text, in contrast to the null string
    // that withdraws one.
    box.setError(QLatin1String(""));
    QCOMPARE(texts(box.icon()->validationStates()), QStringList{QString()});
    QCOMPARE(box.icon()->worstLevel(), 3);
}

void tst_GComboBox::multiStateClearsAndEndsOnTyping()
{
    GIntComboBox box(nullptr);
    box.setEditText(QStringLiteral("5"));
    box.setError(QStringLiteral("Outside."));
    QSignalSpy announced(&box, qOverload<>(&GComboBox::valueChanged));
    // Entering the state empties the text and drops the outside error in silence; an announcement
    // here could overwrite the differing values with one.
    box.setMultiState(true, QStringLiteral("several values"));
    QVERIFY(box.isMultiState());
    QCOMPARE(box.currentText(), QString());
    QCOMPARE(box.lineEdit()->placeholderText(), QStringLiteral("several values"));
    QVERIFY(box.isValid());
    QVERIFY(!box.icon()->isVisibleTo(&box));
    QCOMPARE(announced.count(), 0);
    // The first typed key ends the state, removes the placeholder and is announced as an ordinary
    // value.
    QTest::keyClicks(box.lineEdit(), QStringLiteral("7"));
    QVERIFY(!box.isMultiState());
    QCOMPARE(box.lineEdit()->placeholderText(), QString());
    QCOMPARE(announced.count(), 1);
}

void tst_GComboBox::wheelLeavesTheValue()
{
    GEnumComboBox box(nullptr);
    box.addItem(QStringLiteral("Small"), QStringLiteral("small"));
    box.addItem(QStringLiteral("Large"), QStringLiteral("large"));
    // One notch downward, which would move a plain QComboBox from index 0 to 1.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&box, &wheel);
    QVERIFY(!wheel.isAccepted());
    QCOMPARE(box.currentIndex(), 0);
}

void tst_GComboBox::intBoxEmptyValue()
{
    GIntComboBox box(nullptr);
    // Built with an empty text that its own check holds against it.
    QCOMPARE(texts(box.icon()->validationStates()), QStringList{QStringLiteral("Value must not be empty")});
    QSignalSpy announced(&box, qOverload<int>(&GIntComboBox::valueChanged));
    // The second argument is the value that the empty text stands for. Allowing it does not
    // announce anything, although value() now gives -1.
    box.setAllowEmpty(true, -1);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(box.currentText(), QString());
    QCOMPARE(box.value(), -1);
    // Moves away from the empty value first, so that setting -1 again is a change.
    box.setValue(4);
    box.setValue(-1);
    QCOMPARE(box.currentText(), QString());
    QCOMPARE(announced.constLast().first().toInt(), -1);
}

void tst_GComboBox::uintBoxSetValueOnlyPicksTheIndexForTheLastValue()
{
    GUIntComboBox box(nullptr);
    box.setValue(8);
    box.setEditText(QStringLiteral("9"));
    QSignalSpy announced(&box, qOverload<unsigned int>(&GUIntComboBox::valueChanged));
    // Compared with the last value given to setValue(), which is still 8, not with the text. The
    // typed 9 therefore stays and no signal is sent.
    box.setValue(8);
    QCOMPARE(box.currentText(), QStringLiteral("9"));
    QCOMPARE(announced.count(), 0);
}

void tst_GComboBox::doubleBoxWritesItsProperty()
{
    Settings settings;
    GDoubleComboBox box(nullptr);
    box.addItem(QStringLiteral("fine"), 0.2);
    box.addItem(QStringLiteral("normal"), 0.4);
    box.setEditable(true);
    box.bindProperty(&settings, "density", false);
    QCOMPARE(box.currentIndex(), 1);
    // The item is found by its data, 0.4, and an editable box shows that value rather than the
    // label "normal".
    QCOMPARE(box.currentText(), QStringLiteral("0.4"));
    box.setCurrentIndex(0);
    QCOMPARE(settings.m_density, 0.2);
    // No item has this value; a typed number is written without one.
    box.setEditText(QStringLiteral("0.35"));
    QCOMPARE(settings.m_density, 0.35);
    // Disabled boxes keep their hands off the property.
    box.setEnabled(false);
    box.setEditText(QStringLiteral("0.5"));
    QCOMPARE(settings.m_density, 0.35);
    // Enabling the box reads the property again, so the 0.5 typed meanwhile gives way to 0.35.
    box.setEnabled(true);
    QCOMPARE(box.currentText(), QStringLiteral("0.35"));
}

void tst_GComboBox::enumBoxShowsAndWritesTheKey()
{
    // The constructor already takes the first element, so with the one added below there are two.
    PropertyDescriptionEnum hoops(QStringLiteral("hoop"), QStringLiteral("Hoop"), QString(),
                                  PropertyEnumElement(QStringLiteral("Small hoop"), QStringLiteral("small")));
    hoops.addElement(QStringLiteral("Large hoop"), QStringLiteral("large"));
    Settings settings;
    GEnumComboBox box(nullptr);
    box.setEnumeration(hoops);
    QCOMPARE(box.count(), hoops.elements().size());
    box.bindProperty(&settings, "hoop", false);
    // The property holds the key "large"; the box shows the label that belongs to it.
    QCOMPARE(box.currentText(), QStringLiteral("Large hoop"));
    QSignalSpy announced(&box, qOverload<const QString &>(&GEnumComboBox::valueChanged));
    box.setCurrentIndex(0);
    QCOMPARE(settings.m_hoop, QStringLiteral("small"));
    QCOMPARE(announced.constLast().first().toString(), QStringLiteral("small"));
    box.setItemEnabled("large", false);
    auto *model = qobject_cast<QStandardItemModel *>(box.model());
    // The item is addressed by its key and stays in the list at index 1, greyed out.
    QVERIFY(!model->item(1)->isEnabled());
    // A key without an item clears the selection, and the property keeps its last valid key.
    box.setValue(QStringLiteral("unknown"));
    QCOMPARE(box.currentIndex(), -1);
    QCOMPARE(settings.m_hoop, QStringLiteral("small"));
}

QTEST_MAIN(tst_GComboBox)
#include "tst_gcombobox.moc"
