/*
 * Checks an action class with a process-wide trigger hook, an optional slot on its parent, a fixed
 * default menu role and a separator factory. The hook is shared by all actions, so it is reset
 * after each test.
 */
#include "framework/gui/gaction.h"

#include <QtTest>

namespace {

class Receiver : public QObject
{
    Q_OBJECT

public:
    // Not owned; it must be set before the slot runs.
    QStringList *log = nullptr;

public Q_SLOTS:
    void handle() { log->append(QStringLiteral("member")); }
};

} // namespace

class TestGAction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function, even a failed one. The hooks capture local
    // variables by reference, so one left in place would write to variables that no longer exist.
    void cleanup() { GAction::setTriggerHook({}); }

    void hookRunsOnceBeforeOtherReceivers();
    void clearedHookCallsNothingExtra();
    void memberConnectsToParent_data();
    void memberConnectsToParent();
    void roleIsNoneUntilSet_data();
    void roleIsNoneUntilSet();
    void separatorHasNoParent();
};

void TestGAction::hookRunsOnceBeforeOtherReceivers()
{
    QStringList log;
    GAction action(QStringLiteral("Open"), nullptr);
    // Connected before the hook is installed, yet the hook must still run first, so its place does
    // not depend on connection order.
    connect(&action, &QAction::triggered, this, [&] { log.append(QStringLiteral("receiver")); });
    action.trigger();
    QCOMPARE(log, QStringList{QStringLiteral("receiver")});

    QList<GAction *> hooked;
    GAction::setTriggerHook([&](GAction *triggered) {
        hooked.append(triggered);
        log.append(QStringLiteral("hook"));
    });
    log.clear();
    action.trigger();
    QCOMPARE(hooked, QList<GAction *>{&action});
    QCOMPARE(log, (QStringList{QStringLiteral("hook"), QStringLiteral("receiver")}));
}

void TestGAction::clearedHookCallsNothingExtra()
{
    int calls = 0;
    GAction::setTriggerHook([&](GAction *) { ++calls; });
    GAction action(nullptr);
    action.trigger();
    // An empty function removes the hook; the next trigger must not try to call it.
    GAction::setTriggerHook({});
    action.trigger();
    QCOMPARE(calls, 1);
}

void TestGAction::memberConnectsToParent_data()
{
    QTest::addColumn<bool>("withMember");
    QTest::newRow("member") << true;
    QTest::newRow("no member") << false;
}

void TestGAction::memberConnectsToParent()
{
    QFETCH(bool, withMember);
    QStringList log;
    Receiver receiver;
    receiver.log = &log;
    // The receiver is both parent and target, and it deletes the action. A null member means no
    // connection.
    auto *action = new GAction(QIcon(), QStringLiteral("Do"), &receiver, withMember ? SLOT(handle()) : nullptr);
    action->trigger();
    QCOMPARE(log.size(), withMember ? 1 : 0);
}

// Qt's default role is guessed from the text, and on macOS such texts can move an action into the
// application menu. These would tempt that guess.
void TestGAction::roleIsNoneUntilSet_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("preferences") << QStringLiteral("Preferences...");
    QTest::newRow("quit") << QStringLiteral("Quit");
    QTest::newRow("about") << QStringLiteral("About hemloomZidididaz");
}

void TestGAction::roleIsNoneUntilSet()
{
    QFETCH(QString, text);
    GAction action(text, nullptr);
    QCOMPARE(action.menuRole(), QAction::NoRole);
    action.setMenuRole(QAction::AboutRole);
    QCOMPARE(action.menuRole(), QAction::AboutRole);
}

void TestGAction::separatorHasNoParent()
{
    // With no parent to delete it, the separator belongs to the caller.
    std::unique_ptr<GAction> separator(GAction::createSeparator());
    QVERIFY(separator->isSeparator());
    QCOMPARE(separator->parent(), nullptr);
}

QTEST_MAIN(TestGAction)
#include "tst_gaction.moc"
