/*
 * Checks validation messages of three levels, the buttons that let a user ignore them, and the two
 * places where ignored keys are kept: the "ignoredWarnings" property of a document and the setting
 * of the same name. A state answers isIgnored() from these lists and then sticks to that answer,
 * so the tests fill the lists before building a state, or build a new one to see a change. Buttons
 * are run directly, and their effect is read from the property, the settings and the signals. One
 * test starts the program again to prove that the setting outlives the process.
 */
#include "framework/core/gsettings.h"
#include "framework/gui/gvalidatebuttonignorefile.h"
#include "framework/gui/gvalidatebuttonignoreglobal.h"
#include "framework/gui/gvalidationstate.h"
#include "framework/help/gglobalignorelist.h"
#include "tests/support/localerun.h"
#include "tests/support/settingssandbox.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

// A document: the object whose "ignoredWarnings" property lists the keys
// ignored in it.
class Document : public QObject
{
};

class TestGValidationState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void isIgnored_data();
    void isIgnored();
    void answerIsFrozenForAllCopies();
    void buttonsOfTheBuilders_data();
    void buttonsOfTheBuilders();
    void ignoreFileButtonWithoutOwnerAddsNothing();
    void ignoreAlwaysStoresOnceAndRevalidates();
    void ignoreInFileAppendsEachTimeAndRevalidates();
    void ignoreInFileWithoutOwnerDoesNothing();
    void ignoredForDocumentOnlyInThatDocument();
    void ignoredForGoodSurvivesRestart();
    void childSeesWarningIgnored();
    void lastCopyDeletesButtonsLater();
    void predicates_data();
    void predicates();

private:
    // Optional so that init() can make a new sandbox for every test, and can leave it out in the
    // restarted program.
    std::optional<SettingsSandbox> m_settings;
};

// The restarted program is recognised by its requested locale and gets no sandbox of its own,
// since it has to see the settings its parent stored. The ignore list is fetched after the sandbox
// is in place, so that a first access cannot happen before it.
void TestGValidationState::init()
{
    if (requestedTestLocale().isEmpty())
        m_settings.emplace();
    GGlobalIgnoreList::instance();
}

void TestGValidationState::cleanup()
{
    m_settings.reset();
}

void TestGValidationState::isIgnored_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("ownerList");
    QTest::addColumn<bool>("withOwner");
    QTest::addColumn<QStringList>("globalList");
    QTest::addColumn<bool>("ignored");

    const QStringList none;
    const QStringList k{QStringLiteral("k")};
    // The levels are plain numbers: 3 for errors, 2 for warnings, 1 for information. An error
    // stays visible even with its key in both lists.
    QTest::newRow("error listed everywhere is never ignored") << 3 << "k" << k << true << k << false;
    QTest::newRow("warning listed for the owner") << 2 << "k" << k << true << none << true;
    QTest::newRow("information listed for the owner") << 1 << "k" << k << true << none << true;
    QTest::newRow("warning listed for good") << 2 << "k" << none << true << k << true;
    QTest::newRow("null owner asks only the global list") << 2 << "k" << none << false << k << true;
    QTest::newRow("listed nowhere") << 2 << "k" << none << true << none << false;
    // Both lists contain "k", yet "K" is not found: keys are compared with regard to case.
    QTest::newRow("key differing in case") << 2 << "K" << k << true << k << false;
}

void TestGValidationState::isIgnored()
{
    QFETCH(int, level);
    QFETCH(QString, key);
    QFETCH(QStringList, ownerList);
    QFETCH(bool, withOwner);
    QFETCH(QStringList, globalList);
    QFETCH(bool, ignored);

    Document document;
    document.setProperty("ignoredWarnings", ownerList);
    // Writes the setting directly instead of calling ignore(), so the answer has to follow what is
    // stored. This must happen before the state is built, because its answer does not change
    // later.
    GSettings().setValue(QStringLiteral("ignoredWarnings"), globalList);
    const GValidationState state(level, key, withOwner ? &document : nullptr, QStringLiteral("text"));
    QCOMPARE(state.isIgnored(), ignored);
}

void TestGValidationState::answerIsFrozenForAllCopies()
{
    Document document;
    const GValidationState state(GValidationState::Warning, QStringLiteral("k"), &document, QStringLiteral("t"));
    // The copy is not asked before the lists change. Its answer must still be the old one, so it
    // may not work out a fresh one from the lists on its first call.
    const GValidationState copy = state;
    QVERIFY(!state.isIgnored());
    document.setProperty("ignoredWarnings", QStringList{QStringLiteral("k")});
    GGlobalIgnoreList::instance()->ignore(QStringLiteral("k"));
    QVERIFY(!state.isIgnored());
    QVERIFY(!copy.isIgnored());
    // A new state with the same key sees the change. It has no owner, so the answer can come from
    // the global list alone.
    QVERIFY(GValidationState(GValidationState::Warning, QStringLiteral("k"), nullptr, QStringLiteral("t")).isIgnored());
}

void TestGValidationState::buttonsOfTheBuilders_data()
{
    // The number selects a case of the switch in buttonsOfTheBuilders(); 5 ends up in its default
    // branch.
    QTest::addColumn<int>("builder");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("captions");

    const QStringList always{QStringLiteral("Ignore always")};
    // The order counts as well: the global button comes first and the file button second, which
    // ignoredForDocumentOnlyInThatDocument() relies on when it takes button 1.
    const QStringList both{QStringLiteral("Ignore always"), QStringLiteral("Ignore in file")};
    QTest::newRow("errorList") << 0 << 3 << QStringList();
    QTest::newRow("infoList") << 1 << 1 << always;
    QTest::newRow("warningList") << 2 << 2 << always;
    QTest::newRow("infoState with owner") << 3 << 1 << both;
    QTest::newRow("warningState with owner") << 4 << 2 << both;
    QTest::newRow("warningState without owner") << 5 << 2 << always;
}

void TestGValidationState::buttonsOfTheBuilders()
{
    QFETCH(int, builder);
    QFETCH(int, level);
    QFETCH(QStringList, captions);

    Document document;
    const QString key = QStringLiteral("key");
    const QString text = QStringLiteral("message");
    // The lambda is called at once, which lets the state be const although a switch picks its
    // builder. The list builders return a list, of which the first entry is examined; they take no
    // owner and so offer no file button.
    const GValidationState state = [&] {
        switch (builder) {
        case 0: return GValidationState::errorList(text).constFirst();
        case 1: return GValidationState::infoList(key, text).constFirst();
        case 2: return GValidationState::warningList(key, text).constFirst();
        case 3: return GValidationState::infoState(key, &document, text);
        case 4: return GValidationState::warningState(key, &document, text);
        default: return GValidationState::warningState(key, nullptr, text);
        }
    }();
    QCOMPARE(state.level(), level);
    QCOMPARE(state.text(), text);
    // errorList() takes no key, since an error cannot be ignored; its state has an empty one.
    QCOMPARE(state.key(), builder == 0 ? QString() : key);
    QStringList shown;
    for (QObject *button : state.buttons())
        shown.append(qobject_cast<GValidateButton *>(button)->text());
    QCOMPARE(shown, captions);
    QCOMPARE(state.hasButtons(), !captions.isEmpty());
}

void TestGValidationState::ignoreFileButtonWithoutOwnerAddsNothing()
{
    GValidationState state(GValidationState::Warning, QStringLiteral("k"), nullptr, QStringLiteral("t"));
    // Without an owner there is no document to store the key in, so the call must leave the state
    // unchanged. The constructor adds no button either, which is why the list is still empty.
    state.addIgnoreFileButton(nullptr);
    QVERIFY(!state.hasButtons());
    // Added through a copy, seen by the original.
    GValidationState copy = state;
    copy.addIgnoreGlobalButton();
    QCOMPARE(state.buttons().size(), 1);
}

void TestGValidationState::ignoreAlwaysStoresOnceAndRevalidates()
{
    // The state has to stay in scope for the whole test: its last copy takes the buttons with it.
    const GValidationState state = GValidationState::warningList(QStringLiteral("k"), QStringLiteral("t")).constFirst();
    auto *button = qobject_cast<GValidateButton *>(state.buttons().constFirst());
    QSignalSpy revalidate(button, &GValidateButton::revalidate);
    QSignalSpy changed(GGlobalIgnoreList::instance(), &GGlobalIgnoreList::ignoredWarningsChanged);
    button->triggerExecution();
    // Runs from the event loop, after the click that asked for it.
    QCOMPARE(revalidate.count(), 0);
    QTRY_COMPARE(revalidate.count(), 1);
    // exec() works immediately, unlike triggerExecution(), so the second signal is there without
    // waiting.
    button->exec();
    QCOMPARE(revalidate.count(), 2);
    // Two runs ask for two revalidations, but the key was already listed at the second one: the
    // list reports one change and the setting holds "k" once.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(GSettings().value(QStringLiteral("ignoredWarnings")).toStringList(), QStringList{QStringLiteral("k")});
}

void TestGValidationState::ignoreInFileAppendsEachTimeAndRevalidates()
{
    Document document;
    GValidateButtonIgnoreFile button(&document, QStringLiteral("k"));
    QSignalSpy revalidate(&button, &GValidateButton::revalidate);
    button.exec();
    button.exec();
    // The document's list does not filter duplicates, unlike the global one: two runs leave "k" in
    // it twice.
    QCOMPARE(document.property("ignoredWarnings").toStringList(), (QStringList{QStringLiteral("k"), QStringLiteral("k")}));
    QCOMPARE(revalidate.count(), 2);
    QVERIFY(!GGlobalIgnoreList::instance()->isIgnored(QStringLiteral("k")));
}

void TestGValidationState::ignoreInFileWithoutOwnerDoesNothing()
{
    GValidateButtonIgnoreFile button(nullptr, QStringLiteral("k"));
    QSignalSpy revalidate(&button, &GValidateButton::revalidate);
    button.exec();
    // With no document to write to, the button must not ask for a revalidation either, as nothing
    // could have changed.
    QCOMPARE(revalidate.count(), 0);
}

void TestGValidationState::ignoredForDocumentOnlyInThatDocument()
{
    Document ignoring;
    Document other;
    const GValidationState shown = GValidationState::warningState(QStringLiteral("k"), &ignoring, QStringLiteral("t"));
    // Button 1 is the file button. Afterwards the key is ignored for this document, but not for
    // another one, nor for a state without an owner, which asks the global list.
    qobject_cast<GValidateButton *>(shown.buttons().at(1))->exec();
    QVERIFY(GValidationState::warningState(QStringLiteral("k"), &ignoring, QStringLiteral("t")).isIgnored());
    QVERIFY(!GValidationState::warningState(QStringLiteral("k"), &other, QStringLiteral("t")).isIgnored());
    QVERIFY(!GValidationState::warningList(QStringLiteral("k"), QStringLiteral("t")).constFirst().isIgnored());
}

void TestGValidationState::ignoredForGoodSurvivesRestart()
{
    const GValidationState shown = GValidationState::warningList(QStringLiteral("k"), QStringLiteral("t")).constFirst();
    qobject_cast<GValidateButton *>(shown.buttons().constFirst())->exec();
    // Runs this program again with just the one test function. The sandbox stays until cleanup(),
    // so the key stored by the button is still there for the second process.
    const LocaleRun child = rerunInLocale(QStringLiteral("C"), {QStringLiteral("childSeesWarningIgnored")});
    QVERIFY2(child.exitCode == 0, child.output.constData());
    // The exit code alone proves too little, because a skipped function also ends with 0. The PASS
    // line shows that the check really ran.
    QVERIFY2(child.output.contains("PASS   : TestGValidationState::childSeesWarningIgnored"), child.output.constData());
}

void TestGValidationState::childSeesWarningIgnored()
{
    // In an ordinary run nothing has prepared the setting, so the function steps aside.
    if (requestedTestLocale().isEmpty())
        QSKIP("runs as the restarted program of ignoredForGoodSurvivesRestart");
    QVERIFY(GValidationState::warningList(QStringLiteral("k"), QStringLiteral("t")).constFirst().isIgnored());
    // A second key guards against a list that answers yes to everything.
    QVERIFY(!GValidationState::warningList(QStringLiteral("other"), QStringLiteral("t")).constFirst().isIgnored());
}

// Follows one button through copying, assignment and the end of all copies. The QPointer turns
// null by itself once the button is deleted.
void TestGValidationState::lastCopyDeletesButtonsLater()
{
    QPointer<QObject> button;
    {
        GValidationState state = GValidationState::warningList(QStringLiteral("k"), QStringLiteral("t")).constFirst();
        button = state.buttons().constFirst();
        {
            const GValidationState copy = state;
        }
        // Carries out deletions that are already scheduled. If the end of the inner copy had
        // scheduled one, the button would be gone here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(button);
        GValidationState assigned = GValidationState::errorState(QStringLiteral("x"));
        // The assigned state lets go of its former content and becomes another holder of the
        // button; both holders end with the block.
        assigned = state;
    }
    // Still there until the event loop runs: a popup may be handling it.
    QVERIFY(button);
    QTRY_VERIFY(!button);
}

void TestGValidationState::predicates_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QList<bool>>("ignored");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("unignoredWarnings");
    QTest::addColumn<bool>("unignoredMessages");
    QTest::addColumn<bool>("noneIgnored");

    // noneIgnored() is false for an empty list, although nothing in it is ignored; callers cannot
    // read it as "no ignored entry".
    QTest::newRow("empty list") << QList<int>{} << QList<bool>{} << true << false << false << false;
    QTest::newRow("information and warning") << QList<int>{1, 2} << QList<bool>{false, false} << true << true << true << true;
    QTest::newRow("errors only") << QList<int>{3, 3} << QList<bool>{false, false} << false << false << false << true;
    // The error makes the list invalid but counts neither as an unignored warning nor as an
    // unignored message; these two look at levels 1 and 2.
    QTest::newRow("ignored warning and error") << QList<int>{2, 3} << QList<bool>{true, false} << false << false << false << false;
    QTest::newRow("one of two warnings ignored") << QList<int>{2, 2} << QList<bool>{true, false} << true << true << true << false;
}

void TestGValidationState::predicates()
{
    QFETCH(QList<int>, levels);
    QFETCH(QList<bool>, ignored);
    QFETCH(bool, valid);
    QFETCH(bool, unignoredWarnings);
    QFETCH(bool, unignoredMessages);
    QFETCH(bool, noneIgnored);

    QList<GValidationState> states;
    for (int i = 0; i < levels.size(); ++i) {
        // Every state gets its own key, "key0", "key1" and so on, so ignoring one does not touch
        // its neighbour. The key is listed before the state is built, as the answer is fixed
        // afterwards.
        const QString key = QStringLiteral("key%1").arg(i);
        if (ignored.at(i))
            GGlobalIgnoreList::instance()->ignore(key);
        if (levels.at(i) == 3)
            states.append(GValidationState::errorState(key));
        else if (levels.at(i) == 2)
            states.append(GValidationState::warningState(key, nullptr, key));
        else
            states.append(GValidationState::infoState(key, nullptr, key));
    }
    QCOMPARE(GValidationState::isValid(states), valid);
    QCOMPARE(GValidationState::hasUnignoredWarnings(states), unignoredWarnings);
    QCOMPARE(GValidationState::hasUnignoredMessages(states), unignoredMessages);
    QCOMPARE(GValidationState::noneIgnored(states), noneIgnored);
}

// Starts a QCoreApplication without any GUI, so the buttons tested here have to work as plain
// objects; a widget could not be created in this program.
QTEST_GUILESS_MAIN(TestGValidationState)
#include "tst_gvalidationstate.moc"
