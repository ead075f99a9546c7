/*
 * Tests a list of warning keys that are to stay silent, either for good or for a day. ignore()
 * writes a key to the settings under "ignoredWarnings", while remindLater() holds it in memory
 * until one shared timer lets go of the postponed keys together. isIgnored() looks in both places,
 * whereas ignoredWarnings() returns the stored keys only. The settings live in a sandbox renewed
 * for each test. A restart is played by running this program again as a child process that keeps
 * the parent's store.
 */
#include "framework/core/gsettings.h"
#include "framework/help/gglobalignorelist.h"
#include "framework/gui/validationignorenotifier.h"
#include "tests/support/localerun.h"
#include "tests/support/settingssandbox.h"

#include <QSignalSpy>
#include <QtTest>

#include <optional>

class TestGGlobalIgnoreList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void ignoringTwiceStoresAndSignalsOnce();
    void comparisonIsExact();
    void keyRemovedFromStoreIsNoLongerIgnored();
    void postponedKeysReturnTogetherWhenTimerFires();
    void postponingAgainNeitherSignalsNorRestartsTimer();
    void timerWithNothingPostponedIsSilent();
    void unignore_data();
    void unignore();
    void resetForgetsBothLists();
    void storedKeysSurviveRestartPostponedDoNot();
    void childSeesStoredKeysOnly();
    void instanceServesValidationMessages();

private:
    // Optional, so that each test can start with a new sandbox and the child run can do without
    // one.
    std::optional<SettingsSandbox> m_settings;
};

void TestGGlobalIgnoreList::init()
{
    // The child run of a restart keeps the parent's store.
    if (requestedTestLocale().isEmpty())
        m_settings.emplace();
}

void TestGGlobalIgnoreList::cleanup()
{
    // Does nothing in the child run, where no sandbox was made.
    m_settings.reset();
}

void TestGGlobalIgnoreList::ignoringTwiceStoresAndSignalsOnce()
{
    GGlobalIgnoreList list;
    QSignalSpy changed(&list, &GGlobalIgnoreList::ignoredWarningsChanged);
    list.ignore(QStringLiteral("low stitch density"));
    list.ignore(QStringLiteral("low stitch density"));
    QCOMPARE(changed.count(), 1);
    // Read through a new GSettings object, so the store itself is checked and not what the list
    // remembers.
    QCOMPARE(GSettings().value(QStringLiteral("ignoredWarnings")).toStringList(),
             QStringList{QStringLiteral("low stitch density")});
    QVERIFY(list.isIgnored(QStringLiteral("low stitch density")));
}

void TestGGlobalIgnoreList::comparisonIsExact()
{
    GGlobalIgnoreList list;
    list.ignore(QStringLiteral("Hoop"));
    list.remindLater(QStringLiteral("News"));
    // One key is stored and one postponed, so case is shown to count in both lists; the trailing
    // blank is tried on the stored key.
    QVERIFY(!list.isIgnored(QStringLiteral("hoop")));
    QVERIFY(!list.isIgnored(QStringLiteral("news")));
    QVERIFY(!list.isIgnored(QStringLiteral("Hoop ")));
}

void TestGGlobalIgnoreList::keyRemovedFromStoreIsNoLongerIgnored()
{
    GGlobalIgnoreList list;
    list.ignore(QStringLiteral("a"));
    QSignalSpy changed(&list, &GGlobalIgnoreList::ignoredWarningsChanged);
    // Another process, or a wipe of the settings.
    GSettings().remove(QStringLiteral("ignoredWarnings"));
    // The answer follows the store as it is now, even though no signal told of the change.
    QVERIFY(!list.isIgnored(QStringLiteral("a")));
    QCOMPARE(changed.count(), 0);
}

void TestGGlobalIgnoreList::postponedKeysReturnTogetherWhenTimerFires()
{
    GGlobalIgnoreList list;
    list.ignore(QStringLiteral("stored"));
    list.remindLater(QStringLiteral("first"));
    list.remindLater(QStringLiteral("second"));
    QVERIFY(list.resetTimer().isActive());
    // 24 * 60 * 60 * 1000 milliseconds, one day.
    QCOMPARE(list.resetTimer().interval(), 86400000);
    QVERIFY(list.isIgnored(QStringLiteral("first")));
    QVERIFY(list.ignoredWarnings().contains(QStringLiteral("stored")));
    QVERIFY(!list.ignoredWarnings().contains(QStringLiteral("first")));

    QSignalSpy changed(&list, &GGlobalIgnoreList::ignoredWarningsChanged);
    // The day passes at once.
    list.resetTimer().start(0);
    // Waiting runs the event loop, which lets the timer fire. Two keys come back but only one
    // signal is sent.
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(!list.isIgnored(QStringLiteral("first")));
    QVERIFY(!list.isIgnored(QStringLiteral("second")));
    QVERIFY(list.isIgnored(QStringLiteral("stored")));
}

void TestGGlobalIgnoreList::postponingAgainNeitherSignalsNorRestartsTimer()
{
    GGlobalIgnoreList list;
    list.remindLater(QStringLiteral("k"));
    // Stopped by hand, so that a restart by the second call would show as an active timer.
    list.resetTimer().stop();
    QSignalSpy changed(&list, &GGlobalIgnoreList::ignoredWarningsChanged);
    list.remindLater(QStringLiteral("k"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!list.resetTimer().isActive());
    // A new key starts the 24 hours afresh for all.
    list.remindLater(QStringLiteral("other"));
    QCOMPARE(changed.count(), 1);
    QVERIFY(list.resetTimer().isActive());
}

void TestGGlobalIgnoreList::timerWithNothingPostponedIsSilent()
{
    GGlobalIgnoreList list;
    QSignalSpy changed(&list, &GGlobalIgnoreList::ignoredWarningsChanged);
    // Calls the timer's slot by name, without any timer running.
    QMetaObject::invokeMethod(&list, "onResetTimerTimeout");
    QCOMPARE(changed.count(), 0);
}

void TestGGlobalIgnoreList::unignore_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("postponed");
    // At most one signal per call, even when the key has to leave both lists.
    QTest::addColumn<int>("notifications");

    QTest::newRow("stored only") << true << false << 1;
    QTest::newRow("postponed only rewrites the store unchanged") << false << true << 1;
    QTest::newRow("both") << true << true << 1;
    QTest::newRow("in neither list nothing happens") << false << false << 0;
}

void TestGGlobalIgnoreList::unignore()
{
    QFETCH(bool, stored);
    QFETCH(bool, postponed);
    QFETCH(int, notifications);

    GGlobalIgnoreList list;
    // A second key that must come through the removal of "k" untouched.
    list.ignore(QStringLiteral("keep"));
    if (stored)
        list.ignore(QStringLiteral("k"));
    if (postponed)
        list.remindLater(QStringLiteral("k"));
    QSignalSpy changed(&list, &GGlobalIgnoreList::ignoredWarningsChanged);
    list.unignore(QStringLiteral("k"));
    QCOMPARE(changed.count(), notifications);
    QVERIFY(!list.isIgnored(QStringLiteral("k")));
    QCOMPARE(list.ignoredWarnings(), QStringList{QStringLiteral("keep")});
}

void TestGGlobalIgnoreList::resetForgetsBothLists()
{
    GGlobalIgnoreList list;
    list.ignore(QStringLiteral("a"));
    list.remindLater(QStringLiteral("b"));
    QSignalSpy changed(&list, &GGlobalIgnoreList::ignoredWarningsChanged);
    list.reset();
    QCOMPARE(changed.count(), 1);
    QVERIFY(!list.isIgnored(QStringLiteral("a")));
    QVERIFY(!list.isIgnored(QStringLiteral("b")));
    // The entry is gone from the settings altogether, not just left as an empty list.
    QVERIFY(!GSettings().contains(QStringLiteral("ignoredWarnings")));
    list.reset();
    // A reset signals even when both lists are empty, unlike unignore() with an unknown key.
    QCOMPARE(changed.count(), 2);
}

void TestGGlobalIgnoreList::storedKeysSurviveRestartPostponedDoNot()
{
    {
        // Lives in its own block, so the list is destroyed before the child process starts.
        GGlobalIgnoreList list;
        list.ignore(QStringLiteral("for good"));
        list.remindLater(QStringLiteral("for a day"));
    }
    // Runs just the one named test. The locale passed along is what tells init() in the child to
    // leave the store alone.
    const LocaleRun child = rerunInLocale(QStringLiteral("C"), {QStringLiteral("childSeesStoredKeysOnly")});
    QVERIFY2(child.exitCode == 0, child.output.constData());
    // A skipped test also ends with exit code 0, so the PASS line is needed to show that the
    // checks really ran.
    QVERIFY2(child.output.contains("PASS   : TestGGlobalIgnoreList::childSeesStoredKeysOnly"), child.output.constData());
}

void TestGGlobalIgnoreList::childSeesStoredKeysOnly()
{
    // An empty locale means an ordinary run, in which no parent has stored the keys.
    if (requestedTestLocale().isEmpty())
        QSKIP("runs as the restarted program of storedKeysSurviveRestartPostponedDoNot");
    QVERIFY(GGlobalIgnoreList::instance()->isIgnored(QStringLiteral("for good")));
    QVERIFY(!GGlobalIgnoreList::instance()->isIgnored(QStringLiteral("for a day")));
}

void TestGGlobalIgnoreList::instanceServesValidationMessages()
{
    GGlobalIgnoreList *list = GGlobalIgnoreList::instance();
    QCOMPARE(GGlobalIgnoreList::instance(), list);
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(ValidationIgnoreList::installed(), static_cast<ValidationIgnoreList *>(list));
    // The validating inputs hear of every change.
    QSignalSpy inputs(ValidationIgnoreNotifier::instance(), &ValidationIgnoreNotifier::ignoredWarningsChanged);
    list->ignore(QStringLiteral("told to the inputs"));
    // Checked before the key is taken out again, as that sends a signal of its own.
    QCOMPARE(inputs.count(), 1);
    // The shared instance outlives this test, so the key is not left behind.
    list->unignore(QStringLiteral("told to the inputs"));
}

// No widgets are used, so the program runs with a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestGGlobalIgnoreList)
#include "tst_gglobalignorelist.moc"
