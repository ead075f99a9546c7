/*
 * Checks the selection logic of PropertyEditT through RecordingEdit, a subclass that notes which
 * display hook was called last instead of drawing anything. The tests hand it properties with
 * setProperties(), change them through applyValue() or directly, and compare the recorded state
 * with the properties and the project's undo stack. Changes to a property reach the editor through
 * a refresh that waits for the event loop, so tests either poll with QTRY_COMPARE or process
 * events before they look. checkKind() holds the checks common to the value types, and the
 * remaining tests cover NaN, mixed classes, bursts, destruction and merging.
 */
#include "framework/gui/propertyeditt.h"

#include "framework/core/errortypeconflict.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertybool.h"
#include "framework/properties/propertycolor.h"
#include "framework/properties/propertydescriptionstring.h"
#include "framework/properties/propertydescriptionenum.h"
#include "framework/properties/propertydouble.h"
#include "framework/properties/propertyenum.h"
#include "framework/properties/propertyfilename.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertydescriptionpreset.h"
#include "framework/properties/propertydescriptionreference.h"
#include "framework/properties/propertypreset.h"
#include "framework/properties/propertyreference.h"
#include "framework/properties/propertystring.h"
#include "framework/properties/propertyunsignedint.h"
#include "framework/properties/propertyvector3d.h"

#include <QWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The least editor of a kind: records what the base asks its widget to show.
template<typename PropertyX, typename T>
class RecordingEdit : public PropertyEditT<PropertyX, T>
{
public:
    RecordingEdit(PropertyDescription *description, GProject *project)
        : PropertyEditT<PropertyX, T>(description, project)
    {
    }

    // The base wants a mutable pointer from a const method, while the widget is a plain member
    // here, hence the cast.
    QWidget *widget() const override { return const_cast<QWidget *>(&m_widget); }
    void clearWidget() override { shown = QStringLiteral("cleared"); }
    void showMultipleValues() override { shown = QStringLiteral("multiple"); }
    void showValue() override
    {
        shown = QStringLiteral("value");
        // Keeps a copy of the common value at the moment of the refresh, so a test can tell a
        // stale display from a current one.
        value = this->currentValue();
    }
    void updateWidget() override
    {
        // Counts first and then leaves the choice between cleared, value and multiple to the base,
        // which is the logic under test.
        ++refreshes;
        PropertyEditT<PropertyX, T>::updateWidget();
    }

    QString shown;
    T value{};
    int refreshes = 0;

private:
    QWidget m_widget;
};

// NaN is unequal to itself, so two properties that both hold it can't be found equal by ==.
const double notANumber = std::nan("");

// One editor kind: makes properties holding a, a and b and runs the shared
// checks on them.
struct Kind
{
    // Hides the property and value types behind one signature, so that kinds with different
    // template arguments fit in a single data column.
    std::function<void(GProject *, PropertyDescription *)> run;
};

// Needs a and b to differ and the description to be labelled "Label", because the undo text is
// compared literally. A failed check leaves only this function, so callers run it as their last
// step.
template<typename PropertyX, typename T>
void checkKind(GProject *project, PropertyDescription *description,
               const std::function<PropertyX *(const T &)> &make, const T &a, const T &b)
{
    // Declared before the editor, so the editor is destroyed first and the properties outlive it.
    std::vector<std::unique_ptr<PropertyX>> owned;
    owned.emplace_back(make(a));
    owned.emplace_back(make(a));
    owned.emplace_back(make(b));
    QList<Property *> all{owned[0].get(), owned[1].get(), owned[2].get()};

    RecordingEdit<PropertyX, T> edit(description, project);
    // The selection grows from none to a, then a and a, then a, a and b, which gives cleared,
    // value, value and multiple. Setting a selection refreshes at once, so plain QCOMPARE is
    // enough here.
    edit.setProperties({});
    QCOMPARE(edit.shown, QStringLiteral("cleared"));
    edit.setProperties(all.mid(0, 1));
    QCOMPARE(edit.shown, QStringLiteral("value"));
    QVERIFY(edit.value == a);
    edit.setProperties(all.mid(0, 2));
    QCOMPARE(edit.shown, QStringLiteral("value"));
    edit.setProperties(all);
    QCOMPARE(edit.shown, QStringLiteral("multiple"));

    // One edit over the selection is one undo step that names the count.
    const int before = project->undoStack()->count();
    // The third property already holds b, so only two of the three change and the text says
    // "(2x)". The old count serves as the index of the new step, since the stack counts from zero.
    edit.applyValue(b);
    QCOMPARE(project->undoStack()->count(), before + 1);
    QCOMPARE(project->undoStack()->text(before), QStringLiteral("'Label' change (2x)"));
    for (const auto &property : owned)
        QVERIFY(property->value() == b);
    // The display still says "multiple" until the scheduled refresh has run, so this polls instead
    // of comparing once.
    QTRY_COMPARE(edit.shown, QStringLiteral("value"));
    QVERIFY(edit.value == b);

    // Applying the common value records nothing.
    edit.applyValue(b);
    QCOMPARE(project->undoStack()->count(), before + 1);

    // One undo must bring back a, a and b, including the difference that the edit had levelled.
    project->undoStack()->undo();
    QVERIFY(owned[0]->value() == a);
    QVERIFY(owned[1]->value() == a);
    QVERIFY(owned[2]->value() == b);
    QTRY_COMPARE(edit.shown, QStringLiteral("multiple"));
}

template<typename PropertyX, typename T>
Kind kind(const T &a, const T &b)
{
    // Captures a and b by value because the row is run long after the arguments are gone. The
    // project comes in as a parameter, since Qt Test fills the data table before init() has made
    // one.
    return {[a, b](GProject *project, PropertyDescription *description) {
        checkKind<PropertyX, T>(
            project, description, [project](const T &v) { return new PropertyX(project, v); }, a, b);
    }};
}

}

Q_DECLARE_METATYPE(Kind)

class tst_PropertyEditT : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editorKinds_data();
    void editorKinds();
    void enumEditorComparesTexts();
    void referenceEditorComparesIdentity();
    void nanIsNeverUniform_data();
    void nanIsNeverUniform();
    void mixedClassesKeepTheOldSelection();
    void burstOfChangesIsOneRefresh();
    void destroyedPropertyIsDropped();
    void destroyedEditorRunsNoScheduledRefresh();
    void singlePropertyEditsMerge();

private:
    std::unique_ptr<GProject> m_project;
    std::unique_ptr<PropertyDescriptionString> m_description;
};

void tst_PropertyEditT::init()
{
    m_project = std::make_unique<GProject>();
    m_description = std::make_unique<PropertyDescriptionString>(QStringLiteral("name"), QStringLiteral("Label"),
                                                          QStringLiteral("Tip"));
}

void tst_PropertyEditT::cleanup()
{
    // Editors and properties are locals of the test functions and are gone by now, so nothing
    // still uses the description or the project.
    m_description.reset();
    m_project.reset();
}

void tst_PropertyEditT::editorKinds_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("bool") << kind<PropertyBool, bool>(false, true);
    QTest::newRow("colour") << kind<PropertyColor, QColor>(QColor(Qt::red), QColor(Qt::blue));
    QTest::newRow("double") << kind<PropertyDouble, double>(0.5, -0.25);
    QTest::newRow("file name is case-sensitive")
        << Kind{[](GProject *project, PropertyDescription *description) {
               // Written out instead of using kind(), because this property is built from the text
               // of the name and not from a GFileName. The two names differ only in the case of
               // one letter; a comparison that ignored case would never report "multiple".
               checkKind<PropertyFilename, GFileName>(
                   project, description,
                   [project](const GFileName &v) { return new PropertyFilename(project, v.toString()); },
                   GFileName(QStringLiteral("C:/a.pes")), GFileName(QStringLiteral("C:/A.pes")));
           }};
    QTest::newRow("int") << kind<PropertyInt, int>(3, -7);
    QTest::newRow("string is case-sensitive") << kind<PropertyString, QString>(QStringLiteral("rose"), QStringLiteral("Rose"));
    // 4000000000 is above 2147483647, the largest 32-bit signed value, so a detour through int
    // would not keep it.
    QTest::newRow("unsigned int") << kind<PropertyUnsignedInt, unsigned int>(1u, 4000000000u);
    // Only the last component differs, so a comparison that stopped early would take the vectors
    // for equal.
    QTest::newRow("vector") << kind<PropertyVector3D, QVector3D>(QVector3D(1, 2, 3), QVector3D(1, 2, 4));
}

void tst_PropertyEditT::editorKinds()
{
    QFETCH(Kind, kind);
    kind.run(m_project.get(), m_description.get());
}

void tst_PropertyEditT::enumEditorComparesTexts()
{
    // Carries the label "Label" because checkKind() expects it in the undo text.
    PropertyDescriptionEnum description(QStringLiteral("hoop"), QStringLiteral("Label"), QString(),
                                        PropertyEnumElement(QStringLiteral("Small"), QStringLiteral("small"), 1));
    description.addElement(PropertyEnumElement(QStringLiteral("Small"), QStringLiteral("small"), 1));
    description.addElement(PropertyEnumElement(QStringLiteral("Large"), QStringLiteral("large"), 2));
    const PropertyEnumElement small = description.element(QStringLiteral("small"));
    const PropertyEnumElement large = description.element(QStringLiteral("large"));
    // The maker sets the value in a second step, as the property is constructed from its
    // description alone. Its captures by reference hold because checkKind() calls it only while
    // this function is running.
    checkKind<PropertyEnum, PropertyEnumElement>(
        m_project.get(), &description,
        [&](const PropertyEnumElement &value) {
            auto *property = new PropertyEnum(m_project.get(), &description);
            property->assignValue(value);
            return property;
        },
        small, large);
}

void tst_PropertyEditT::referenceEditorComparesIdentity()
{
    PropertyDescriptionPreset look(QStringLiteral("Look"), QString());
    PropertyDescriptionReference description(&look, QStringLiteral("look"), QStringLiteral("Label"), QString());
    // Two presets of equal content are still two values.
    const QSharedPointer<PropertyPreset> first(new PropertyPreset(m_project.get(), &look));
    const QSharedPointer<PropertyPreset> second(new PropertyPreset(m_project.get(), &look));
    // QSharedPointer compares addresses, so the editor must report first and second as different,
    // and undo must bring back the very same preset object.
    checkKind<PropertyReference, QSharedPointer<PropertyPreset>>(
        m_project.get(), &description,
        [&](const QSharedPointer<PropertyPreset> &value) {
            auto *property = new PropertyReference(m_project.get(), &description);
            property->assignValue(value);
            return property;
        },
        first, second);
}

void tst_PropertyEditT::nanIsNeverUniform_data()
{
    QTest::addColumn<bool>("vector");
    QTest::newRow("double") << false;
    QTest::newRow("vector component") << true;
}

void tst_PropertyEditT::nanIsNeverUniform()
{
    QFETCH(bool, vector);
    // The two branches run the same checks but need different template arguments, so they can't
    // share one editor variable.
    if (vector) {
        // Only the middle component is NaN and the others match, which must be enough to keep the
        // vectors from being uniform.
        PropertyVector3D first(m_project.get(), QVector3D(1, notANumber, 0));
        PropertyVector3D second(m_project.get(), QVector3D(1, notANumber, 0));
        RecordingEdit<PropertyVector3D, QVector3D> edit(m_description.get(), m_project.get());
        edit.setProperties({&first});
        QCOMPARE(edit.shown, QStringLiteral("value"));
        edit.setProperties({&first, &second});
        QCOMPARE(edit.shown, QStringLiteral("multiple"));
    } else {
        PropertyDouble first(m_project.get(), notANumber);
        PropertyDouble second(m_project.get(), notANumber);
        RecordingEdit<PropertyDouble, double> edit(m_description.get(), m_project.get());
        // A single property has nothing to differ from, so even NaN is shown as a value.
        edit.setProperties({&first});
        QCOMPARE(edit.shown, QStringLiteral("value"));
        edit.setProperties({&first, &second});
        QCOMPARE(edit.shown, QStringLiteral("multiple"));
    }
}

void tst_PropertyEditT::mixedClassesKeepTheOldSelection()
{
    PropertyString text(m_project.get(), QStringLiteral("a"));
    PropertyInt number(m_project.get(), 1);
    RecordingEdit<PropertyString, QString> edit(m_description.get(), m_project.get());
    edit.setProperties({&text});
    try {
        // The first property fits the editor and the second doesn't, so the call has to refuse the
        // whole list and not keep a part of it.
        edit.setProperties({&text, &number});
        QFAIL("no type conflict");
    } catch (const ErrorTypeConflict &error) {
        QCOMPARE(error.text(), QStringLiteral("property editor: type conflict in multi-selection'"));
    }
    // Shows that the refused call left the old selection connected: a change to the first property
    // still reaches the editor.
    text.setValue(QStringLiteral("b"), QString());
    QTRY_COMPARE(edit.value, QStringLiteral("b"));
}

void tst_PropertyEditT::burstOfChangesIsOneRefresh()
{
    PropertyInt first(m_project.get(), 0);
    PropertyInt second(m_project.get(), 0);
    RecordingEdit<PropertyInt, int> edit(m_description.get(), m_project.get());
    edit.setProperties({&first, &second});
    // setProperties() accounts for this one refresh.
    QCOMPARE(edit.refreshes, 1);
    // Ten changes in all, with the two properties differing halfway through each round. A refresh
    // per change would raise the count by ten and show "multiple" in between.
    for (int i = 1; i <= 5; ++i) {
        first.assignValue(i);
        second.assignValue(i);
    }
    QCOMPARE(edit.refreshes, 1);
    // Runs the one pending refresh, which finds both properties at 5.
    QCoreApplication::processEvents();
    QCOMPARE(edit.refreshes, 2);
    QCOMPARE(edit.value, 5);
}

void tst_PropertyEditT::destroyedPropertyIsDropped()
{
    auto first = std::make_unique<PropertyInt>(m_project.get(), 1);
    PropertyInt second(m_project.get(), 2);
    RecordingEdit<PropertyInt, int> edit(m_description.get(), m_project.get());
    edit.setProperties({first.get(), &second});
    QCOMPARE(edit.shown, QStringLiteral("multiple"));
    // Destroys a property that is still selected. The editor must let go of it and refresh by
    // itself, and with only the 2 left the selection is uniform.
    first.reset();
    QTRY_COMPARE(edit.shown, QStringLiteral("value"));
    QCOMPARE(edit.value, 2);
    // The edit reaches only the property that is left.
    edit.applyValue(9);
    QCOMPARE(second.value(), 9);
}

void tst_PropertyEditT::destroyedEditorRunsNoScheduledRefresh()
{
    PropertyInt property(m_project.get(), 1);
    auto edit = std::make_unique<RecordingEdit<PropertyInt, int>>(m_description.get(), m_project.get());
    edit->setProperties({&property});
    // Schedules a refresh that is still waiting when the editor is destroyed in the next
    // statement.
    property.assignValue(2);
    edit.reset();
    // Would touch the destroyed editor if the refresh were still scheduled.
    QCoreApplication::processEvents();
    // A later change checks that the property no longer notifies the destroyed editor either.
    property.assignValue(3);
    QCoreApplication::processEvents();
}

void tst_PropertyEditT::singlePropertyEditsMerge()
{
    PropertyInt property(m_project.get(), 1);
    RecordingEdit<PropertyInt, int> edit(m_description.get(), m_project.get());
    edit.setProperties({&property});
    // Two edits of the same single property, 1 to 2 and 2 to 3, share one undo step. Undoing it
    // therefore gives 1 and not 2, and its text carries no count.
    edit.applyValue(2);
    edit.applyValue(3);
    QCOMPARE(m_project->undoStack()->count(), 1);
    QCOMPARE(m_project->undoStack()->text(0), QStringLiteral("'Label' change"));
    m_project->undoStack()->undo();
    QCOMPARE(property.value(), 1);
}

QTEST_MAIN(tst_PropertyEditT)
#include "tst_propertyeditt.moc"
