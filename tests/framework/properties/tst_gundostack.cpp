/*
 * Tests the project's undo stack and the scoped macro that groups edits on it: clean state, bulk
 * notification, rollback, discarding and logging. A bulk macro brackets its edits with a start and
 * a finish command, so observers hear once per changed property when the macro closes, and again
 * once per undo or redo. Those brackets have to stay balanced even when a macro is rolled back,
 * left by an exception or closed while an observer throws. Several tests therefore end with a
 * direct assignment and check that it is announced at once.
 */
#include "framework/properties/changemanager.h"
#include "framework/properties/gproject.h"
#include "framework/properties/gundomacro.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyint.h"
#include "framework/properties/propertylist.h"
#include "tests/support/changecounter.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

#include <optional>

namespace {

// An item that reports its destruction.
class MortalItem : public PropertyInt
{
public:
    MortalItem(GProject *project, int *deaths)
        : PropertyInt(project, 0)
        , deaths(deaths)
    {
    }
    ~MortalItem() override { ++*deaths; }
    // Borrowed from the test. The counter must outlive the item, because the destructor writes
    // through this pointer.
    int *deaths;
};

// Counts before it throws, so calls includes the delivery that failed.
class ThrowingObserver : public Observer
{
public:
    void observableChanged(Observable *) override
    {
        ++calls;
        throw std::runtime_error("observer failed");
    }
    int calls = 0;
};

// The project must stay declared before the two pointers: members are initialised in declaration
// order, and both initialisers use it. The pointers are borrowed from the project.
struct Fixture
{
    Fixture()
        : value(project.addMember(QStringLiteral("value"), new PropertyInt(&project, 0)))
        , other(project.addMember(QStringLiteral("other"), new PropertyInt(&project, 0)))
    {
    }
    GUndoStack *stack() { return project.undoStack(); }

    GProject project;
    PropertyInt *value;
    PropertyInt *other;
};

} // namespace

class TestGUndoStack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so that change tracking left
    // over from one run cannot affect the next.
    void init() { ChangeManager::reset(); }

    void cleanState();
    void bulkMacroNotifiesOncePerStep();
    void emptyBulkMacroStaysOnStack();
    void rolledBackMacroLeavesNoTrace_data();
    void rolledBackMacroLeavesNoTrace();
    void macroLeftByExceptionIsRolledBack_data();
    void macroLeftByExceptionIsRolledBack();
    void sharedMacroEndsWithLastReference();
    void undoAndDiscardDropsTopAndRedo();
    void observerFailureWhileMacroClosesIsLogged();
    void projectDeletesCommandsBeforeMembers();
    void dumpToLogListsDoneCommands();
};

void TestGUndoStack::cleanState()
{
    Fixture f;
    QVERIFY(f.stack()->isClean());
    QVERIFY(f.stack()->isEffectivelyClean());

    f.value->setValue(1, QStringLiteral("edit"));
    QVERIFY(!f.stack()->isEffectivelyClean());
    // Back at index 0, which is the clean index of a new stack.
    f.stack()->undo();
    QVERIFY(f.stack()->isEffectivelyClean());

    // Saved, then undone past the saved state.
    f.stack()->redo();
    f.stack()->setClean();
    // The clean index is now 1 and the current index 0. The value is back at its start, yet it
    // differs from what was saved.
    f.stack()->undo();
    QVERIFY(!f.stack()->isEffectivelyClean());

    // Lost clean state.
    f.stack()->redo();
    f.stack()->undo();
    // This push deletes the undone command that led to the clean index 1. That state can no longer
    // be reached, so QUndoStack sets its clean index to -1.
    f.other->setValue(3, QStringLiteral("edit"));
    QCOMPARE(f.stack()->cleanIndex(), -1);
    QVERIFY(!f.stack()->isEffectivelyClean());

    // While a macro is being built QUndoStack never reports clean.
    f.stack()->setClean();
    f.stack()->beginMacro(QStringLiteral("macro"));
    QVERIFY(!f.stack()->isClean());
    // beginMacro leaves the index where setClean found it; the index moves only when the macro
    // ends. The effective check can thus still answer during the macro.
    QVERIFY(f.stack()->isEffectivelyClean());
    f.stack()->endMacro();
}

void TestGUndoStack::bulkMacroNotifiesOncePerStep()
{
    Fixture f;
    ChangeCounter counter({f.value, f.other});
    {
        GUndoMacro macro(f.stack(), QStringLiteral("ten edits"), true);
        for (int i = 1; i <= 10; ++i)
            f.value->setValue(i, QStringLiteral("edit"));
        f.other->setValue(1, QStringLiteral("edit"));
        // Eleven edits so far, and still nothing delivered: the announcements wait until the macro
        // goes out of scope.
        QCOMPARE(counter.total(), 0);
    }
    QCOMPARE(counter.changes(f.value), 1);
    QCOMPARE(counter.changes(f.other), 1);
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(f.stack()->command(0)->childCount(), 4); // start, merged edits, other edit, finish

    counter.clear();
    // Undo runs the children in reverse, so the finish command comes first and the start command
    // last. For a single announcement per property, each has to play the other's part here.
    f.stack()->undo();
    QCOMPARE(f.value->value(), 0);
    QCOMPARE(counter.changes(f.value), 1);
    QCOMPARE(counter.changes(f.other), 1);

    counter.clear();
    f.stack()->redo();
    QCOMPARE(f.value->value(), 10);
    QCOMPARE(counter.changes(f.value), 1);
    QCOMPARE(counter.total(), 2);

    // The brackets are balanced: a change now arrives at once.
    counter.clear();
    // assignValue bypasses the undo stack, so the only thing that could delay this announcement is
    // a bracket left open.
    f.value->assignValue(11);
    QCOMPARE(counter.total(), 1);

    // The macro never merges with a following edit.
    f.value->setValue(12, QStringLiteral("edit"));
    QCOMPARE(f.stack()->count(), 2);
}

void TestGUndoStack::emptyBulkMacroStaysOnStack()
{
    // The two bracket commands are pushed even when no edit comes between them, so the step has
    // two children and remains on the stack.
    Fixture f;
    { GUndoMacro macro(f.stack(), QStringLiteral("nothing done"), true); }
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(f.stack()->command(0)->childCount(), 2);
    QCOMPARE(f.stack()->command(0)->child(0)->text(), QStringLiteral("start bulk operation"));
    QCOMPARE(f.stack()->command(0)->child(1)->text(), QStringLiteral("finish bulk operation"));
}

void TestGUndoStack::rolledBackMacroLeavesNoTrace_data()
{
    QTest::addColumn<bool>("bulk");
    QTest::newRow("bulk macro") << true;
    QTest::newRow("plain macro") << false;
}

void TestGUndoStack::rolledBackMacroLeavesNoTrace()
{
    QFETCH(bool, bulk);
    Fixture f;
    f.value->setValue(1, QStringLiteral("before"));
    ChangeCounter counter({f.value});
    {
        GUndoMacro macro(f.stack(), QStringLiteral("abandoned"), bulk);
        f.value->setValue(2, QStringLiteral("edit"));
        f.other->setValue(2, QStringLiteral("edit"));
        // The macro object is still alive here. Its destructor runs after the rollback and must
        // not add a finish command or a second undo.
        macro.rollBack();
    }
    QCOMPARE(f.value->value(), 1);
    QCOMPARE(f.other->value(), 0);
    // Only the edit made before the macro is left. With the index also at 1 there is nothing to
    // redo, so the abandoned edits cannot come back.
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(f.stack()->index(), 1);
    QVERIFY(!f.stack()->canRedo());
    // In a plain macro the edit to 2, the rollback to 1 and this assignment make three
    // announcements. In a bulk macro the first two collapse into one, which makes two.
    f.value->assignValue(7);
    QCOMPARE(counter.changes(f.value), bulk ? 2 : 3); // bulk: the rollback was delivered once
}

void TestGUndoStack::macroLeftByExceptionIsRolledBack_data()
{
    QTest::addColumn<bool>("bulk");
    QTest::addColumn<bool>("shared");
    QTest::newRow("bulk macro") << true << false;
    QTest::newRow("plain macro") << false << false;
    QTest::newRow("shared macro released by the exception") << true << true;
}

// An edit that fails half-way must not stay on the stack as a done step.
void TestGUndoStack::macroLeftByExceptionIsRolledBack()
{
    QFETCH(bool, bulk);
    QFETCH(bool, shared);
    Fixture f;
    f.value->setValue(1, QStringLiteral("before"));
    try {
        // Both holders are declared outside the branch so that the macro outlives it. The throw
        // then destroys whichever one is filled during stack unwinding.
        std::optional<GUndoMacro> scoped;
        QSharedPointer<GUndoMacro> held;
        if (shared)
            held = makeSharedUndoMacro(f.stack(), QStringLiteral("failing"), bulk);
        else
            scoped.emplace(f.stack(), QStringLiteral("failing"), bulk);
        f.value->setValue(2, QStringLiteral("edit"));
        f.other->setValue(2, QStringLiteral("edit"));
        throw std::runtime_error("reader failed half-way");
    } catch (const std::runtime_error &) {
    }
    QCOMPARE(f.value->value(), 1);
    QCOMPARE(f.other->value(), 0);
    QCOMPARE(f.stack()->count(), 1);
    QVERIFY(!f.stack()->canRedo());

    // A macro that merely lives while an exception is handled elsewhere is kept.
    try {
        throw std::runtime_error("unrelated");
    } catch (const std::runtime_error &) {
        // Once a handler is entered, its exception no longer counts as uncaught. This macro ends
        // in normal flow, so its edit is kept and the stack grows from 1 to 2.
        GUndoMacro macro(f.stack(), QStringLiteral("inside a handler"), bulk);
        f.value->setValue(3, QStringLiteral("edit"));
    }
    QCOMPARE(f.value->value(), 3);
    QCOMPARE(f.stack()->count(), 2);
}

void TestGUndoStack::sharedMacroEndsWithLastReference()
{
    Fixture f;
    ChangeCounter counter({f.value});
    QSharedPointer<GUndoMacro> first = makeSharedUndoMacro(f.stack(), QStringLiteral("shared"), true);
    QSharedPointer<GUndoMacro> second = first;
    f.value->setValue(1, QStringLiteral("edit"));
    // The second reference keeps the macro open, so the next edit still lands inside it and
    // nothing is announced yet. Resetting the last reference closes the macro and delivers one
    // change.
    first.reset();
    QCOMPARE(counter.total(), 0);
    f.value->setValue(2, QStringLiteral("edit"));
    second.reset();
    QCOMPARE(counter.total(), 1);
    QCOMPARE(f.stack()->count(), 1);
}

void TestGUndoStack::undoAndDiscardDropsTopAndRedo()
{
    Fixture f;
    f.value->setValue(1, QStringLiteral("A"));
    f.other->setValue(1, QStringLiteral("B"));
    // A plain undo would leave B on the stack, ready for redo, and the count at 2. Here B is
    // undone and removed together.
    f.stack()->undoAndDiscard();
    QCOMPARE(f.stack()->count(), 1);
    QCOMPARE(f.stack()->text(0), QStringLiteral("A"));
    QVERIFY(!f.stack()->canRedo());
    QCOMPARE(f.other->value(), 0);
}

// An observer throwing while the macro closes must not leave the destructor,
// and the macro stays whole, so later undo and redo keep brackets balanced.
void TestGUndoStack::observerFailureWhileMacroClosesIsLogged()
{
    Fixture f;
    ThrowingObserver thrower;
    f.value->addObserver(&thrower);
    RecordingLogSink sink;
    {
        GUndoMacro macro(f.stack(), QStringLiteral("edit"), true);
        f.value->setValue(1, QStringLiteral("edit"));
    }
    // The failed delivery is not repeated.
    QCOMPARE(thrower.calls, 1);
    const QStringList records = sink.recordsContaining(QStringLiteral("observer failed"));
    QCOMPARE(records.size(), 1);
    QVERIFY(records.first().startsWith(QLatin1String("CRIT")));
    QVERIFY(records.first().contains(QLatin1String("GUndoMacro")));
    // Start, edit and finish: the closing bracket is in place although the delivery threw.
    QCOMPARE(f.stack()->command(0)->childCount(), 3);

    // Has to go before the replay, since undo and redo deliver changes again and would call the
    // throwing observer.
    f.value->removeObserver(&thrower);
    ChangeCounter counter({f.value});
    f.stack()->undo();
    f.stack()->redo();
    QCOMPARE(counter.changes(f.value), 2);
    f.value->assignValue(5);
    // Undo and redo gave one change each. The direct assignment adds the third at once, which
    // shows that no bracket was left open.
    QCOMPARE(counter.changes(f.value), 3);
}

void TestGUndoStack::projectDeletesCommandsBeforeMembers()
{
    // Declared outside the inner block because the items increment it while the project is being
    // destroyed.
    int deaths = 0;
    {
        GProject project;
        auto *list = project.addMember(QStringLiteral("list"), new PropertyList(&project, false, QStringLiteral("item")));
        list->add(new MortalItem(&project, &deaths), QStringLiteral("add"));
        list->add(new MortalItem(&project, &deaths), QStringLiteral("add"));
        list->removeAt(0, QStringLiteral("remove")); // the first lives on in the commands
        QCOMPARE(deaths, 0);
    }
    // One item was still in the list and the other was held only for undoing the removal. Each is
    // destroyed exactly once when the project goes.
    QCOMPARE(deaths, 2);
}

void TestGUndoStack::dumpToLogListsDoneCommands()
{
    Fixture f;
    f.value->setValue(1, QStringLiteral("first"));
    f.other->setValue(1, QStringLiteral("second"));
    f.stack()->setClean();
    // Undone again before the dump, so it must not be listed; the clean index stays at 2.
    f.value->setValue(2, QStringLiteral("undone"));
    f.stack()->undo();
    RecordingLogSink sink;
    f.stack()->dumpToLog();
    QStringList texts;
    for (const QString &record : sink.records()) {
        QVERIFY(record.startsWith(QLatin1String("WARN")));
        // Takes everything from the fourth field to the end, so a message that itself contains the
        // separator is not cut short.
        texts << record.section(QStringLiteral(" | "), 3).trimmed();
    }
    QCOMPARE(texts, QStringList({"-----", "0 \"first\"", "1 \"second\"", "clean index: 2"}));
}

QTEST_GUILESS_MAIN(TestGUndoStack)
#include "tst_gundostack.moc"
