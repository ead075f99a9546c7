/*
 * Operates a PropertyPointFEdit through its two spin boxes, as a user would, and checks the
 * points, the field texts and the undo stack. The fixture owns a project, a panel, a description,
 * the editor and the selected points; addPoint() and points() build a selection that
 * setProperties() then hands over. Each coordinate is shown by itself and left blank where the
 * selected points differ. Refreshes after a change wait for the event loop, so tests process
 * events before they read a field again.
 */
#include "framework/gui/propertypointfedit.h"

#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertypointf.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

class tst_PropertyPointFEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsEachCoordinateOfTheSelection_data();
    void showsEachCoordinateOfTheSelection();
    void enteringACoordinateKeepsTheOtherInOneStep();
    void eachStepOnOnePointIsItsOwnUndoStep();
    void resolvedDifferenceShowsTheValueAgain();
    void decimalsDecideTheStep_data();
    void decimalsDecideTheStep();
    void wheelDoesNotChangeTheValue();
    void numbersFollowTheUsersLocale_data();
    void numbersFollowTheUsersLocale();
    void destroyedPointIsDropped();

private:
    void makeEditor(int decimals);
    PropertyPointF *addPoint(const QPointF &value);
    // Gives bare pointers into m_points, which remains the owner; a list taken earlier is out of
    // date once a point is removed.
    QList<Property *> points() const;
    QDoubleSpinBox *field(int coordinate) const;
    void enter(int coordinate, const QString &text);

    std::unique_ptr<GProject> m_project;
    std::unique_ptr<PropertyDescriptionPointF> m_description;
    std::unique_ptr<QWidget> m_panel;
    std::unique_ptr<PropertyPointFEdit> m_edit;
    std::vector<std::unique_ptr<PropertyPointF>> m_points;
};

void tst_PropertyPointFEdit::init()
{
    m_project = std::make_unique<GProject>();
    m_panel = std::make_unique<QWidget>();
    // Comes last because the editor is built on the panel and the project.
    makeEditor(2);
}

void tst_PropertyPointFEdit::makeEditor(int decimals)
{
    // The old editor goes first, since it was given the description that the next statement
    // replaces.
    m_edit.reset();
    m_description = std::make_unique<PropertyDescriptionPointF>(
        QStringLiteral("origin"), QStringLiteral("Origin"), QStringLiteral("Where the hoop starts"),
        QPointF(-100, -50), QPointF(100, 50), decimals);
    m_edit = std::make_unique<PropertyPointFEdit>(m_panel.get(), m_description.get(), m_project.get());
}

void tst_PropertyPointFEdit::cleanup()
{
    // Takes things down from user to used: the editor before its panel and points, and the points
    // before the project they were made with.
    m_edit.reset();
    m_panel.reset();
    m_points.clear();
    m_project.reset();
    m_description.reset();
}

PropertyPointF *tst_PropertyPointFEdit::addPoint(const QPointF &value)
{
    m_points.push_back(std::make_unique<PropertyPointF>(m_project.get(), value));
    return m_points.back().get();
}

QList<Property *> tst_PropertyPointFEdit::points() const
{
    QList<Property *> list;
    for (const auto &point : m_points)
        list.append(point.get());
    return list;
}

QDoubleSpinBox *tst_PropertyPointFEdit::field(int coordinate) const
{
    // Relies on the x field being made before the y field, so that 0 means x and 1 means y.
    return m_edit->widget()->findChildren<QDoubleSpinBox *>().at(coordinate);
}

void tst_PropertyPointFEdit::enter(int coordinate, const QString &text)
{
    QLineEdit *line = field(coordinate)->findChild<QLineEdit *>();
    // Selects the old text so that typing replaces it. An empty field, shown when the points
    // differ, is handled the same way.
    line->selectAll();
    QTest::keyClicks(line, text);
    QTest::keyClick(line, Qt::Key_Return);
    // Lets the refresh caused by the edit run, so callers can read the fields straight away.
    QCoreApplication::processEvents();
}

void tst_PropertyPointFEdit::showsEachCoordinateOfTheSelection_data()
{
    QTest::addColumn<QList<QPointF>>("values");
    QTest::addColumn<QString>("xText");
    QTest::addColumn<QString>("yText");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("one value") << QList<QPointF>{{1.5, -2}} << "1.50" << "-2.00" << true;
    // The x values are both 1 and stay visible, while y is 2 and 5 and is blank. A blank field
    // remains enabled, so that a common value can be entered.
    QTest::newRow("differing y") << QList<QPointF>{{1, 2}, {1, 5}} << "1.00" << "" << true;
    QTest::newRow("differing both") << QList<QPointF>{{1, 2}, {3, 5}} << "" << "" << true;
    // The two NaN values for x never compare equal, so x is blank although both points were made
    // alike; y is still shown.
    QTest::newRow("a NaN coordinate never equals") << QList<QPointF>{{qQNaN(), 2}, {qQNaN(), 2}} << "" << "2.00"
                                                   << true;
    QTest::newRow("no value") << QList<QPointF>{} << "" << "" << false;
}

void tst_PropertyPointFEdit::showsEachCoordinateOfTheSelection()
{
    QFETCH(QList<QPointF>, values);
    QFETCH(QString, xText);
    QFETCH(QString, yText);
    QFETCH(bool, enabled);

    QCOMPARE(m_edit->widget()->toolTip(), QStringLiteral("Where the hoop starts"));
    // Before a first selection there is nothing to edit, so the field must be disabled.
    QVERIFY(!field(0)->isEnabled());
    // Start from another state so that each row really changes the fields.
    addPoint(QPointF(9, 9));
    m_edit->setProperties(points());
    m_points.clear();
    for (const QPointF &value : values)
        addPoint(value);
    m_edit->setProperties(points());

    QCOMPARE(field(0)->text(), xText);
    QCOMPARE(field(1)->text(), yText);
    QCOMPARE(field(0)->isEnabled(), enabled);
    QCOMPARE(field(1)->isEnabled(), enabled);
    QCoreApplication::processEvents();
    // Filling the fields must not be mistaken for user input, which would record an undo step for
    // merely selecting points.
    QCOMPARE(m_project->undoStack()->count(), 0);
}

void tst_PropertyPointFEdit::enteringACoordinateKeepsTheOtherInOneStep()
{
    PropertyPointF *first = addPoint(QPointF(1, 2));
    PropertyPointF *second = addPoint(QPointF(1, 5));
    m_edit->setProperties(points());

    // Turns (1, 2) and (1, 5) into (1, 3) twice. Both points change, hence "(2x)", but in a single
    // undo step.
    enter(1, QStringLiteral("3"));
    QCOMPARE(first->value(), QPointF(1, 3));
    QCOMPARE(second->value(), QPointF(1, 3));
    QCOMPARE(m_project->undoStack()->count(), 1);
    QCOMPARE(m_project->undoStack()->text(0), QStringLiteral("'Origin' change (2x)"));
    QCOMPARE(field(1)->text(), QStringLiteral("3.00"));
    // Enter on the value shown records no step that would undo nothing.
    QTest::keyClick(field(1)->findChild<QLineEdit *>(), Qt::Key_Return);
    QCOMPARE(m_project->undoStack()->count(), 1);

    m_project->undoStack()->undo();
    QCOMPARE(first->value(), QPointF(1, 2));
    QCOMPARE(second->value(), QPointF(1, 5));
    // The undo restores y to 2 and 5, and the field goes blank only once the pending refresh has
    // run.
    QCoreApplication::processEvents();
    QCOMPARE(field(1)->text(), QString());
}

void tst_PropertyPointFEdit::eachStepOnOnePointIsItsOwnUndoStep()
{
    PropertyPointF *point = addPoint(QPointF(1, 2));
    m_edit->setProperties(points());

    // Goes from 1 to 2 to 3 with the default step of 1. The two steps must not merge, so one undo
    // leads back to 2 and not to 1.
    field(0)->stepUp();
    field(0)->stepUp();
    QCOMPARE(point->value(), QPointF(3, 2));
    QCOMPARE(m_project->undoStack()->count(), 2);
    QCOMPARE(m_project->undoStack()->text(1), QStringLiteral("'Origin' change"));

    m_project->undoStack()->undo();
    QCOMPARE(point->value(), QPointF(2, 2));
    QCoreApplication::processEvents();
    QCOMPARE(field(0)->value(), 2.0);
}

void tst_PropertyPointFEdit::resolvedDifferenceShowsTheValueAgain()
{
    PropertyPointF *first = addPoint(QPointF(1, 2));
    PropertyPointF *second = addPoint(QPointF(1, 2));
    m_edit->setProperties(points());
    QCOMPARE(field(1)->text(), QStringLiteral("2.00"));

    // Changes the point behind the editor's back, so the field has to follow the property and not
    // its own input.
    second->setValue(QPointF(1, 7), QString());
    QCoreApplication::processEvents();
    QCOMPARE(field(1)->text(), QString());
    // Both get the y the field held before it was emptied.
    second->setValue(QPointF(1, 2), QString());
    QCoreApplication::processEvents();
    // The number is the same as before the field went blank, so a refresh that skipped unchanged
    // numbers would leave it empty.
    QCOMPARE(field(1)->text(), QStringLiteral("2.00"));
    QCOMPARE(first->value(), QPointF(1, 2));
}

void tst_PropertyPointFEdit::decimalsDecideTheStep_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::newRow("three decimals keep the default step") << 3 << 1.0;
    QTest::newRow("four decimals step by a tenth") << 4 << 0.1;
}

void tst_PropertyPointFEdit::decimalsDecideTheStep()
{
    QFETCH(int, decimals);
    QFETCH(double, step);
    // Replaces the editor from init(), which was made with two decimals.
    makeEditor(decimals);
    QCOMPARE(field(0)->singleStep(), step);
    QCOMPARE(field(1)->decimals(), decimals);
    // The y limit is 50 and the x limit is 100, so this also catches limits taken from the wrong
    // coordinate.
    QCOMPARE(field(1)->maximum(), 50.0);
}

void tst_PropertyPointFEdit::wheelDoesNotChangeTheValue()
{
    PropertyPointF *point = addPoint(QPointF(1, 2));
    m_edit->setProperties(points());
    // An angle delta of 120 is one notch of a common mouse wheel, enough to make an ordinary spin
    // box step.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(field(0), &wheel);
    QCOMPARE(point->value(), QPointF(1, 2));
    QCOMPARE(m_project->undoStack()->count(), 0);
}

void tst_PropertyPointFEdit::numbersFollowTheUsersLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");

    QTest::newRow("C locale") << QLocale::c() << "1.50" << "3.25";
    QTest::newRow("decimal comma") << QLocale(QLocale::German, QLocale::Germany) << "1,50" << "3,25";
}

void tst_PropertyPointFEdit::numbersFollowTheUsersLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QFETCH(QString, typed);

    // A default-constructed QLocale is a copy of the current default, so this must come before
    // setDefault().
    const QLocale previous;
    QLocale::setDefault(locale);
    // Restores the default even when a failed comparison leaves the function early; otherwise
    // later tests would run in the wrong locale.
    const auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    // Widgets take the locale when they are made.
    m_edit.reset();
    m_panel = std::make_unique<QWidget>();
    makeEditor(2);
    PropertyPointF *point = addPoint(QPointF(1.5, 2));
    m_edit->setProperties(points());
    QCOMPARE(field(0)->text(), shown);

    // Typing must accept the same decimal sign as the display: "3,25" has to arrive as 3.25.
    enter(0, typed);
    QCOMPARE(point->value(), QPointF(3.25, 2));
}

void tst_PropertyPointFEdit::destroyedPointIsDropped()
{
    addPoint(QPointF(1, 2));
    addPoint(QPointF(4, 2));
    m_edit->setProperties(points());
    QCOMPARE(field(0)->text(), QString());

    // Destroys the point (4, 2) while it is selected. Only (1, 2) is left, so x is uniform again
    // and shows 1.00 after the refresh.
    m_points.pop_back();
    QCoreApplication::processEvents();
    QCOMPARE(field(0)->text(), QStringLiteral("1.00"));
    // Entering a value afterwards must reach the remaining point alone and keep its x, giving (1,
    // 6).
    enter(1, QStringLiteral("6"));
    QCOMPARE(m_points.front()->value(), QPointF(1, 6));
}

QTEST_MAIN(tst_PropertyPointFEdit)
#include "tst_propertypointfedit.moc"
