/*
 * Exercises the undo commands that property edits push, using real properties owned by a project
 * and the project's undo stack. A test edits through setValue, a list's add or pushUndoCommand,
 * then looks at the step count, texts and values, often after an undo and redo. Much of it asks
 * when two successive edits become one step: they need the same property, mergeable commands and
 * neither a clean point nor a macro boundary between them. The last two tests destroy a command's
 * target without going through the stack and then replay the command.
 */
#include "framework/properties/genericundocommand.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertylist.h"
#include "framework/properties/propertystring.h"
#include "tests/support/changecounter.h"

#include <QtTest>

class TestGenericUndoCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void consecutiveEditsMergeWithLastText();
    void editOfAnotherPropertyEndsTheRun();
    void cleanPointEndsTheRun();
    void editBackToStartStaysOneInertStep();
    void equalValuePushesNothing();
    void unmergeableCommandsNeverMerge();
    void undoAndRedoAnnounceOnceEach();
    void commandsNeverMergeAcrossMacros();
    void valueCommandWhoseTargetIsGoneDoesNothing();
    void listCommandWhoseTargetIsGoneDoesNothing();
};

// The merged step keeps the old value of the first edit and the new value and text of the last.
// Undo therefore jumps from "abcd" straight to "a", and redo straight back.
void TestGenericUndoCommand::consecutiveEditsMergeWithLastText()
{
    GProject project;
    PropertyString *notes = project.addMember(QStringLiteral("notes"), new PropertyString(&project, QStringLiteral("a")));
    notes->setValue(QStringLiteral("ab"), QStringLiteral("first"));
    notes->setValue(QStringLiteral("abc"), QStringLiteral("second"));
    notes->setValue(QStringLiteral("abcd"), QStringLiteral("third"));
    GUndoStack *stack = project.undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), QStringLiteral("third"));
    stack->undo();
    QCOMPARE(notes->value(), QStringLiteral("a"));
    stack->redo();
    QCOMPARE(notes->value(), QStringLiteral("abcd"));
}

// QUndoStack offers a new command only to the one on top. The second edit of p finds the edit of q
// there, so it cannot reach the earlier edit of p although both carry the same text.
void TestGenericUndoCommand::editOfAnotherPropertyEndsTheRun()
{
    GProject project;
    auto *p = project.addMember(QStringLiteral("p"), new PropertyInt(&project, 0));
    auto *q = project.addMember(QStringLiteral("q"), new PropertyInt(&project, 0));
    p->setValue(1, QStringLiteral("p"));
    q->setValue(1, QStringLiteral("q"));
    p->setValue(2, QStringLiteral("p"));
    QCOMPARE(project.undoStack()->count(), 3);
}

void TestGenericUndoCommand::cleanPointEndsTheRun()
{
    GProject project;
    auto *p = project.addMember(QStringLiteral("p"), new PropertyInt(&project, 0));
    p->setValue(1, QStringLiteral("edit"));
    // QUndoStack does not try to merge while its index stands at the clean index. Merging here
    // would swallow the saved state; kept apart, undo leads back to 1 and not to 0.
    project.undoStack()->setClean();
    p->setValue(2, QStringLiteral("edit"));
    QCOMPARE(project.undoStack()->count(), 2);
    project.undoStack()->undo();
    QCOMPARE(p->value(), 1);
}

void TestGenericUndoCommand::editBackToStartStaysOneInertStep()
{
    GProject project;
    auto *p = project.addMember(QStringLiteral("p"), new PropertyInt(&project, 1));
    p->setValue(2, QStringLiteral("edit"));
    // Merging turns 1 to 2 and 2 to 1 into a single step from 1 to 1. It stays on the stack, but
    // replaying it changes nothing and so announces nothing.
    p->setValue(1, QStringLiteral("edit"));
    QCOMPARE(project.undoStack()->count(), 1);
    // Created after both edits, so that the total covers the undo and redo alone.
    ChangeCounter counter({p});
    project.undoStack()->undo();
    project.undoStack()->redo();
    QCOMPARE(p->value(), 1);
    QCOMPARE(counter.total(), 0);
}

void TestGenericUndoCommand::equalValuePushesNothing()
{
    GProject project;
    auto *p = project.addMember(QStringLiteral("p"), new PropertyInt(&project, 1));
    project.undoStack()->setClean();
    // Old and new value are both 4 while the property holds 1: the two arguments are compared with
    // each other, not with the current value. The cast gives the target the type that assignValue
    // is a member of.
    pushUndoCommand(project.undoStack(), static_cast<PropertyT<int> *>(p), &PropertyT<int>::assignValue, 4, 4,
                    QStringLiteral("edit"), true, true);
    QCOMPARE(project.undoStack()->count(), 0);
    QCOMPARE(project.undoStack()->index(), 0);
    QVERIFY(project.undoStack()->isClean());
}

void TestGenericUndoCommand::unmergeableCommandsNeverMerge()
{
    GProject project;
    auto *p = project.addMember(QStringLiteral("p"), new PropertyInt(&project, 0));
    PropertyT<int> *target = p;
    // The values chain 0, 1, 2, 3 over three commands. The middle one is mergeable, but neither
    // neighbour joins with it: QUndoStack attempts no merge for a command whose id is -1.
    pushUndoCommand(project.undoStack(), target, &PropertyT<int>::assignValue, 0, 1, QStringLiteral("a"), false, true);
    p->setValue(2, QStringLiteral("b")); // mergeable, after an unmergeable one
    pushUndoCommand(project.undoStack(), target, &PropertyT<int>::assignValue, 2, 3, QStringLiteral("c"), false, true);
    QCOMPARE(project.undoStack()->count(), 3);
    QCOMPARE(project.undoStack()->command(0)->id(), -1);
}

void TestGenericUndoCommand::undoAndRedoAnnounceOnceEach()
{
    GProject project;
    auto *p = project.addMember(QStringLiteral("p"), new PropertyInt(&project, 0));
    ChangeCounter counter({p});
    // QUndoStack runs redo as part of the push, so this edit already accounts for the first
    // announcement. Undo and the later redo bring the count to 2 and 3.
    p->setValue(5, QStringLiteral("edit"));
    QCOMPARE(counter.changes(p), 1);
    project.undoStack()->undo();
    QCOMPARE(p->value(), 0);
    QCOMPARE(counter.changes(p), 2);
    project.undoStack()->redo();
    QCOMPARE(counter.changes(p), 3);
}

void TestGenericUndoCommand::commandsNeverMergeAcrossMacros()
{
    GProject project;
    auto *p = project.addMember(QStringLiteral("p"), new PropertyInt(&project, 0));
    project.undoStack()->beginMacro(QStringLiteral("macro"));
    p->setValue(1, QStringLiteral("edit"));
    p->setValue(2, QStringLiteral("edit"));
    project.undoStack()->endMacro();
    // The two edits inside the macro merged into one child. This one finds the macro's own command
    // on top, not that child, so it becomes a second step.
    p->setValue(3, QStringLiteral("edit"));
    QCOMPARE(project.undoStack()->count(), 2);
    QCOMPARE(project.undoStack()->command(0)->childCount(), 1);
}

// An edit, then a removal without undo that destroys the edited property:
// replaying the edit must leave freed memory alone.
void TestGenericUndoCommand::valueCommandWhoseTargetIsGoneDoesNothing()
{
    GProject project;
    auto *list = project.addMember(QStringLiteral("list"), new PropertyList(&project, false, QStringLiteral("item")));
    list->append(new PropertyString(&project, QStringLiteral("before")));
    auto *item = static_cast<PropertyString *>(list->at(0));
    item->setValue(QStringLiteral("after"), QStringLiteral("edit"));
    list->takeAt(0); // no undo: the item is deleted now

    // Whatever takes the freed place is another property, not the target.
    list->append(new PropertyString(&project, QStringLiteral("newcomer")));
    // The allocator may or may not reuse the deleted item's address; the checks hold in both
    // cases.
    auto *newcomer = static_cast<PropertyString *>(list->at(0));
    project.undoStack()->undo();
    project.undoStack()->redo();
    QCOMPARE(newcomer->value(), QStringLiteral("newcomer"));

    // Nor does a later edit at the same address merge into the dead step.
    newcomer->setValue(QStringLiteral("edited"), QStringLiteral("edit"));
    // One step is the dead edit of the deleted item, the other the edit just made. The append and
    // takeAt calls pushed nothing.
    QCOMPARE(project.undoStack()->count(), 2);
}

void TestGenericUndoCommand::listCommandWhoseTargetIsGoneDoesNothing()
{
    GProject project;
    auto *outer = project.addMember(QStringLiteral("outer"), new PropertyList(&project, false, QStringLiteral("item")));
    auto *inner = new PropertyList(&project, false, QStringLiteral("item"));
    outer->append(inner);
    // Unlike append, add pushes a command, and its target is inner. Taking inner out of outer
    // below destroys that target while the command stays on the stack.
    inner->add(new PropertyInt(&project, 1), QStringLiteral("add"));
    outer->takeAt(0);
    project.undoStack()->undo();
    project.undoStack()->redo();
    // Replaying the orphaned add must neither touch the deleted list nor put anything into the
    // outer one.
    QCOMPARE(outer->count(), 0);
}

// The tests run on a QCoreApplication, without a GUI. The .moc include that follows is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGenericUndoCommand)
#include "tst_genericundocommand.moc"
