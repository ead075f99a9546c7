/*
 * Exercises a multi-line text box that shows and edits the value of several string properties at
 * once. A selection goes in through setProperties, typed text comes back out into the selected
 * properties, and the project's undo stack shows how many steps that took. Changes made to a
 * property from outside reach the box later, through the event loop, so the tests call
 * processEvents before they look at refreshed text. Project, panel and editor are new for every
 * test function and data row, which is why undo counts can be compared as absolute numbers.
 */
#include "framework/gui/propertystringmultilineedit.h"

#include "framework/core/errortypeconflict.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertydescriptionstring.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertystring.h"

#include <QTextEdit>
#include <QtTest>

#include <memory>

class tst_PropertyStringMultilineEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newEditorIsEmptyAndDisabled();
    void showsSelection_data();
    void showsSelection();
    void typingIntoOnePropertyIsOneUndoStep();
    void keystrokeOverDifferingValuesSetsAllInOneStep();
    void applyingTheCommonValueRecordsNothing();
    void changeOfAnEditedPropertyRefreshesLater();
    void wrongPropertyClassKeepsTheOldSelection();
    void destroyedPropertyIsDropped();
    void textBoxDestroyedByItsParent();

private:
    // The fixture owns the property; the returned pointer is valid until m_notes drops it. When
    // the vector grows it moves the unique_ptrs, not the properties, so earlier pointers survive
    // later calls.
    PropertyString *addNote(const QString &value);
    // Asks the editor afresh on every call and gives null once the box is gone, since qobject_cast
    // passes null through.
    QTextEdit *textBox() const { return qobject_cast<QTextEdit *>(m_edit->widget()); }
    QList<Property *> notes() const;
    // Types at the end of the text, as a user who clicked behind it.
    void typeAtEnd(const QString &text);

    std::unique_ptr<GProject> m_project;
    std::unique_ptr<PropertyDescriptionString> m_description;
    std::unique_ptr<QWidget> m_panel;
    std::unique_ptr<PropertyStringMultilineEdit> m_edit;
    std::vector<std::unique_ptr<PropertyString>> m_notes;
};

void tst_PropertyStringMultilineEdit::init()
{
    m_project = std::make_unique<GProject>();
    m_description = std::make_unique<PropertyDescriptionString>(
        QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("Notes of the design"));
    m_panel = std::make_unique<QWidget>();
    m_edit = std::make_unique<PropertyStringMultilineEdit>(m_panel.get(), m_description.get(), m_project.get());
    m_panel->show();
}

void tst_PropertyStringMultilineEdit::cleanup()
{
    // The editor was given raw pointers to panel, description and project, so it goes before them.
    // Left to the default member order, m_notes, declared last, would be destroyed first, under a
    // living editor.
    m_edit.reset();
    m_panel.reset();
    // The notes were built with a pointer to the project and therefore go before it.
    m_notes.clear();
    m_project.reset();
    m_description.reset();
}

PropertyString *tst_PropertyStringMultilineEdit::addNote(const QString &value)
{
    m_notes.push_back(std::make_unique<PropertyString>(m_project.get(), value));
    return m_notes.back().get();
}

QList<Property *> tst_PropertyStringMultilineEdit::notes() const
{
    QList<Property *> list;
    for (const auto &note : m_notes)
        list.append(note.get());
    return list;
}

void tst_PropertyStringMultilineEdit::typeAtEnd(const QString &text)
{
    textBox()->moveCursor(QTextCursor::End);
    QTest::keyClicks(textBox(), text);
    // Runs a refresh that the edit has queued, so callers compare the box in its settled state.
    QCoreApplication::processEvents();
}

void tst_PropertyStringMultilineEdit::newEditorIsEmptyAndDisabled()
{
    QTextEdit *box = textBox();
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), m_panel.get());
    QCOMPARE(box->objectName(), QStringLiteral("PropertyStringMultilineEdit(notes)"));
    QCOMPARE(box->toolTip(), QStringLiteral("Notes of the design"));
    QVERIFY(box->toPlainText().isEmpty());
    QVERIFY(box->placeholderText().isEmpty());
    QVERIFY(!box->isEnabled());
}

void tst_PropertyStringMultilineEdit::showsSelection_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("one value") << QStringList{"line 1\nline 2"} << "line 1\nline 2" << "" << true;
    QTest::newRow("equal values") << QStringList{"same", "same"} << "same" << "" << true;
    // The comparison is case-sensitive: these two count as different, and the text gives way to
    // the placeholder.
    QTest::newRow("differing values") << QStringList{"same", "Same"} << "" << "multiple values" << true;
    QTest::newRow("one differing among three") << QStringList{"a", "a", "b"} << "" << "multiple values" << true;
    // Text is empty here as with differing values; the missing placeholder and the disabled box
    // tell the two apart.
    QTest::newRow("no value") << QStringList{} << "" << "" << false;
}

void tst_PropertyStringMultilineEdit::showsSelection()
{
    QFETCH(QStringList, values);
    QFETCH(QString, text);
    QFETCH(QString, placeholder);
    QFETCH(bool, enabled);

    // Start from another state so that each row really changes the box.
    addNote(QStringLiteral("before"));
    m_edit->setProperties(notes());
    // Destroys a property that the editor still has selected, so it must cope with that before the
    // next setProperties replaces the selection.
    m_notes.clear();
    for (const QString &value : values)
        addNote(value);

    m_edit->setProperties(notes());
    // There is no processEvents in between: a new selection is shown at once, unlike a change to a
    // selected property.
    QCOMPARE(textBox()->toPlainText(), text);
    QCOMPARE(textBox()->placeholderText(), placeholder);
    QCOMPARE(textBox()->isEnabled(), enabled);

    // Showing values never writes them back.
    QCoreApplication::processEvents();
    QCOMPARE(m_project->undoStack()->count(), 0);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(m_notes.at(i)->value(), values.at(i));
}

void tst_PropertyStringMultilineEdit::typingIntoOnePropertyIsOneUndoStep()
{
    PropertyString *note = addNote(QStringLiteral("Hi"));
    m_edit->setProperties(notes());

    typeAtEnd(QStringLiteral(" there"));
    QCOMPARE(note->value(), QStringLiteral("Hi there"));
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("Hi there"));
    // The refresh after each keystroke left the cursor where the user typed.
    QCOMPARE(textBox()->textCursor().position(), 8);
    // Six keystrokes end up in one step, and for a single property the step's text carries no
    // count.
    QCOMPARE(m_project->undoStack()->count(), 1);
    QCOMPARE(m_project->undoStack()->text(0), QStringLiteral("'Notes' change"));

    m_project->undoStack()->undo();
    QCOMPARE(note->value(), QStringLiteral("Hi"));
    // Undo changes the property at once; the box follows when the queued refresh runs.
    QCoreApplication::processEvents();
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("Hi"));
    // Showing the undone value did not record a new step.
    QCOMPARE(m_project->undoStack()->count(), 1);
    // The count alone would not prove this: a command pushed after an undo replaces the undone
    // one, so the count would be 1 again, but nothing could be redone.
    QVERIFY(m_project->undoStack()->canRedo());
}

void tst_PropertyStringMultilineEdit::keystrokeOverDifferingValuesSetsAllInOneStep()
{
    PropertyString *first = addNote(QStringLiteral("red"));
    PropertyString *second = addNote(QStringLiteral("blue"));
    PropertyString *third = addNote(QStringLiteral("x"));
    m_edit->setProperties(notes());

    // Over differing values the box is empty, so a single "x" is the whole new text for all three
    // properties.
    typeAtEnd(QStringLiteral("x"));
    QCOMPARE(first->value(), QStringLiteral("x"));
    QCOMPARE(second->value(), QStringLiteral("x"));
    QCOMPARE(m_project->undoStack()->count(), 1);
    // The third already held the text: only two changed.
    QCOMPARE(m_project->undoStack()->text(0), QStringLiteral("'Notes' change (2x)"));
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("x"));
    QVERIFY(textBox()->placeholderText().isEmpty());

    // Over several properties each keystroke is a step of its own.
    typeAtEnd(QStringLiteral("y"));
    QCOMPARE(third->value(), QStringLiteral("xy"));
    QCOMPARE(m_project->undoStack()->count(), 2);
    QCOMPARE(m_project->undoStack()->text(1), QStringLiteral("'Notes' change (3x)"));

    // The first undo brings back x, x, x and the second red, blue, x.
    m_project->undoStack()->undo();
    m_project->undoStack()->undo();
    QCOMPARE(first->value(), QStringLiteral("red"));
    QCOMPARE(second->value(), QStringLiteral("blue"));
    QCOMPARE(third->value(), QStringLiteral("x"));
    QCoreApplication::processEvents();
    QCOMPARE(textBox()->placeholderText(), QStringLiteral("multiple values"));
}

void tst_PropertyStringMultilineEdit::applyingTheCommonValueRecordsNothing()
{
    addNote(QStringLiteral("same"));
    addNote(QStringLiteral("same"));
    m_edit->setProperties(notes());

    // Takes the write path directly, without a key event, using the value both properties already
    // hold.
    m_edit->applyValue(QStringLiteral("same"));
    QCOMPARE(m_project->undoStack()->count(), 0);
}

void tst_PropertyStringMultilineEdit::changeOfAnEditedPropertyRefreshesLater()
{
    PropertyString *first = addNote(QStringLiteral("a"));
    PropertyString *second = addNote(QStringLiteral("a"));
    m_edit->setProperties(notes());

    // A burst of changes is shown once, after it is complete.
    first->assignValue(QStringLiteral("b"));
    second->assignValue(QStringLiteral("b"));
    // assignValue changes the property at once, but the box keeps its old text until the event
    // loop runs. It also leaves the undo stack alone, hence the count of 0 below.
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("a"));
    QCoreApplication::processEvents();
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("b"));
    QCOMPARE(m_project->undoStack()->count(), 0);

    // A refresh scheduled before the editor goes away is dropped.
    first->assignValue(QStringLiteral("c"));
    // If the queued refresh outlived the editor, the processEvents call below would run it on a
    // destroyed object.
    m_edit.reset();
    QCoreApplication::processEvents();
}

void tst_PropertyStringMultilineEdit::wrongPropertyClassKeepsTheOldSelection()
{
    PropertyString *note = addNote(QStringLiteral("kept"));
    m_edit->setProperties(notes());
    PropertyInt number(m_project.get(), 7);
    PropertyString other(m_project.get(), QStringLiteral("other"));

    try {
        // The valid property stands before the wrong one, so an editor that replaced its selection
        // entry by entry would already hold "other" when the exception is thrown.
        m_edit->setProperties({&other, &number});
        QFAIL("a list with an integer property was accepted");
    } catch (const ErrorTypeConflict &error) {
        QCOMPARE(error.message(), QStringLiteral("property editor: type conflict in multi-selection'"));
    }
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("kept"));
    // Typing shows where edits go, not just what is displayed: the old property must receive them
    // and "other" must not.
    typeAtEnd(QStringLiteral("!"));
    QCOMPARE(note->value(), QStringLiteral("kept!"));
    QCOMPARE(other.value(), QStringLiteral("other"));
}

void tst_PropertyStringMultilineEdit::destroyedPropertyIsDropped()
{
    addNote(QStringLiteral("gone"));
    PropertyString *kept = addNote(QStringLiteral("kept"));
    m_edit->setProperties(notes());
    QCOMPARE(textBox()->placeholderText(), QStringLiteral("multiple values"));

    // Destroys a selected property without telling the editor. One value remains, so its text
    // replaces the placeholder.
    m_notes.erase(m_notes.begin());
    QCoreApplication::processEvents();
    QCOMPARE(textBox()->toPlainText(), QStringLiteral("kept"));

    typeAtEnd(QStringLiteral("!"));
    QCOMPARE(kept->value(), QStringLiteral("kept!"));
    // Without a "(2x)" suffix: the destroyed property is no longer counted.
    QCOMPARE(m_project->undoStack()->text(0), QStringLiteral("'Notes' change"));
}

void tst_PropertyStringMultilineEdit::textBoxDestroyedByItsParent()
{
    addNote(QStringLiteral("a"));
    addNote(QStringLiteral("b"));
    // The panel is the box's parent, so Qt deletes the box along with it while the editor lives
    // on.
    m_panel.reset();
    QVERIFY(!m_edit->widget());

    // Differing values call for a placeholder and an empty selection for a disabled box; both
    // calls must get by without a box.
    m_edit->setProperties(notes());
    m_edit->setProperties({});
    QCOMPARE(m_project->undoStack()->count(), 0);
}

QTEST_MAIN(tst_PropertyStringMultilineEdit)
#include "tst_propertystringmultilineedit.moc"
