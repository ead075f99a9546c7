/*
 * Feeds the help zone through a provider's signal and checks the boxes it builds, the signals it
 * sends, the ignore lists and the recorded usage events. makeZone builds the window, zone and
 * provider, announce sends a category with its items, and openMenu presses a box's close button.
 * The global ignore list is one instance shared by the tests, so init resets it and sets up a new
 * settings sandbox before each of them. Menu choices and solution buttons hide the box at once but
 * act on a later pass of the event loop, so those tests check both moments.
 */
#include "framework/core/gsettings.h"
#include "framework/gui/stylesheets.h"
#include "framework/help/gglobalignorelist.h"
#include "framework/help/ghelpbox.h"
#include "framework/help/ghelpitemprovider.h"
#include "framework/help/ghelpzone.h"
#include "framework/help/iprojectignorelist.h"
#include "tests/framework/help/recordinghelpusage.h"
#include "tests/support/openedlinks.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/settingssandbox.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// Project ignore list kept in memory, so a test can fill it beforehand and read afterwards what
// the zone added. Ids are compared case-sensitively.
class ProjectList : public IProjectIgnoreList
{
public:
    bool isIgnored(const QString &id) override { return ids.contains(id); }
    void ignore(const QString &id) override { ids.append(id); }
    QStringList ids;
};


// The defaults give a valid info item that needs no menu to be ignored. The message must not be
// empty, or the item would be invalid.
GHelpItem item(const QString &id, int type = GHelpItem::Info, int ignoreAction = GHelpItem::IgnoreGlobally,
               const QList<GHelpItem::Solution> &solutions = {}, const QString &message = QStringLiteral("text"))
{
    return GHelpItem(type, id, message, solutions, ignoreAction);
}

// Keeps the order of the boxes, so a comparison with this list also checks how they are stacked.
QStringList idsOf(const QList<GHelpBox *> &boxes)
{
    QStringList ids;
    for (const GHelpBox *box : boxes)
        ids.append(box->item().id());
    return ids;
}

// Sorts by character code, so capitals come before small letters: "Stored" stands before "free".
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The zone signals spied on here carry the item id as their first argument, so this lists the ids
// in the order they were sent.
QStringList firstArguments(const QSignalSpy &spy)
{
    QStringList values;
    for (const QList<QVariant> &arguments : spy)
        values.append(arguments.first().toString());
    return values;
}

// Sorted, so the tests do not depend on the order in which the items of one announcement are
// reported.
QStringList eventIds(const RecordingHelpUsage &usage, const QString &event)
{
    QStringList ids;
    for (const QJsonObject &properties : usage.propertiesOf(event))
        ids.append(properties.value(QStringLiteral("id")).toString());
    return sorted(ids);
}

} // namespace

class TestGHelpZone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void categoriesStackInCharacterCodeOrder();
    void shownAndHiddenIdsAreReported();
    void ignoredItemsGetNoBox();
    void closeButtonIgnoresForGood();
    void menuChoices_data();
    void menuChoices();
    void choiceQueuedForDeletedBoxIsDropped();
    void solutionThatAnnouncesDefersDeletionOfItsBox();
    void errorItemHasOnlyItsSolutions();
    void firstDisplayIsRecordedOnce();
    void links_data();
    void links();
    void linkThatNothingOpensIsTold();
    void linkColourGoesIntoEveryAnchor();
    void zoneDeletesItsProviders();

private:
    GHelpZone &makeZone(IProjectIgnoreList *projectList = nullptr);
    // Needs makeZone first, since m_provider is null until then. The tests read the boxes straight
    // after this call, so they rely on the zone handling the signal before emit returns.
    void announce(const QString &category, const QList<GHelpItem> &items)
    {
        emit m_provider->updateHelpItems(category, items);
    }
    QMenu *openMenu(GHelpBox *box);

    std::optional<SettingsSandbox> m_settings;
    // Owns the zone as a child widget, so resetting it ends the zone and, through the zone, the
    // provider.
    std::unique_ptr<QWidget> m_window;
    GHelpZone *m_zone = nullptr;
    GHelpItemProvider *m_provider = nullptr;
};

void TestGHelpZone::init()
{
    m_settings.emplace();
    // Ids ignored by an earlier test would otherwise keep boxes from appearing in the next one.
    // The sandbox is set up first, so any settings touched here belong to this test.
    GGlobalIgnoreList::instance()->reset();
    GGlobalIgnoreList::instance()->resetTimer().stop();
    // menuChoices restarts this timer with 1 ms, and QTimer keeps that as its interval, so the
    // normal length has to be put back.
    GGlobalIgnoreList::instance()->resetTimer().setInterval(GGlobalIgnoreList::remindLaterMilliseconds);
}

void TestGHelpZone::cleanup()
{
    // Deletes the zone and its provider while the sandbox still exists. The two raw pointers
    // dangle from here on and are cleared right after.
    m_window.reset();
    m_zone = nullptr;
    m_provider = nullptr;
    m_settings.reset();
}

// A second call within a test replaces the window and so deletes the earlier zone and provider;
// references from the first call must not be used any more. The project list stays with the
// caller, and the tests pass a local object or null.
GHelpZone &TestGHelpZone::makeZone(IProjectIgnoreList *projectList)
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    m_zone = new GHelpZone(m_window.get(), projectList);
    layout->addWidget(m_zone);
    m_provider = new GHelpItemProvider;
    m_zone->addProvider(m_provider);
    // A child widget is visible only when its window is shown, and several tests check isVisible
    // on the boxes.
    m_window->show();
    return *m_zone;
}

// Recognises a new menu by counting the box's child menus before and after the click. One more
// means the click opened a menu, and the last one is returned; otherwise the result is null. The
// menu must not block the click, or the second count would not be reached. The box must have a
// close button, which error items lack.
QMenu *TestGHelpZone::openMenu(GHelpBox *box)
{
    const QList<QMenu *> before = box->findChildren<QMenu *>();
    box->closeButton()->click();
    const QList<QMenu *> after = box->findChildren<QMenu *>();
    return after.size() == before.size() + 1 ? after.last() : nullptr;
}

void TestGHelpZone::categoriesStackInCharacterCodeOrder()
{
    GHelpZone &zone = makeZone();
    auto *second = new GHelpItemProvider;
    zone.addProvider(second);
    QVERIFY(zone.isEmpty());

    announce(QStringLiteral("backgroundImport"), {item("b1"), item("b2")});
    emit second->updateHelpItems(QStringLiteral("Server"), {item("s")});
    announce(QStringLiteral("another"), {item("a")});
    // Capital S has a lower code than the small letters, so Server comes first, then another, then
    // backgroundImport, whatever the order of the announcements. Within a category the items keep
    // the provider's order, b1 before b2.
    QCOMPARE(idsOf(zone.boxes()), (QStringList{"s", "a", "b1", "b2"}));
    QVERIFY(!zone.isEmpty());
}

void TestGHelpZone::shownAndHiddenIdsAreReported()
{
    RecordingHelpUsage usage;
    GHelpZone &zone = makeZone();
    QSignalSpy shown(&zone, &GHelpZone::helpItemShown);
    QSignalSpy hidden(&zone, &GHelpZone::helpItemHidden);

    announce(QStringLiteral("feed"), {item("x"), item("y", GHelpItem::Warning)});
    QCOMPARE(sorted(firstArguments(shown)), (QStringList{"x", "y"}));
    QCOMPARE(eventIds(usage, QStringLiteral("help item shown")), (QStringList{"x", "y"}));
    // The pointer turns null when the box is deleted, which shows below that a repeated list
    // builds new boxes instead of keeping the old ones.
    const QPointer<GHelpBox> firstBox = zone.boxes().first();

    // The same list again: new boxes, nothing reported.
    shown.clear();
    announce(QStringLiteral("feed"), {item("x"), item("y", GHelpItem::Warning)});
    QVERIFY(firstBox.isNull());
    QCOMPARE(zone.boxes().size(), 2);
    QCOMPARE(shown.size(), 0);
    QCOMPARE(hidden.size(), 0);

    // An empty list withdraws the whole category, so both ids count as hidden now.
    announce(QStringLiteral("feed"), {});
    QVERIFY(zone.isEmpty());
    QCOMPARE(sorted(firstArguments(hidden)), (QStringList{"x", "y"}));
    QCOMPARE(eventIds(usage, QStringLiteral("help item hidden")), (QStringList{"x", "y"}));
    // Still 2 events, one for each id: the repeated announcement added none.
    QCOMPARE(usage.propertiesOf(QStringLiteral("help item shown")).size(), 2);
}

void TestGHelpZone::ignoredItemsGetNoBox()
{
    // Ignored for good in an earlier run: the key is in the store.
    GSettings().setValue(QStringLiteral("ignoredWarnings"), QStringList{QStringLiteral("stored")});
    ProjectList project;
    project.ids = {QStringLiteral("project")};

    GHelpZone &withProject = makeZone(&project);
    QSignalSpy shown(&withProject, &GHelpZone::helpItemShown);
    // "Stored" differs from the ignored "stored" only in case and gets its box, because ids are
    // matched exactly.
    announce(QStringLiteral("feed"), {item("stored"), item("project"), item("free"), item("Stored")});
    QCOMPARE(idsOf(withProject.boxes()), (QStringList{"free", "Stored"}));
    QCOMPARE(sorted(firstArguments(shown)), (QStringList{"Stored", "free"}));

    // The first zone is deleted here. With no project list the id "project" is no longer filtered
    // out, while "stored" still is, through the global list.
    GHelpZone &withoutProject = makeZone();
    announce(QStringLiteral("feed"), {item("stored"), item("project"), item("free")});
    QCOMPARE(idsOf(withoutProject.boxes()), (QStringList{"project", "free"}));
}

void TestGHelpZone::closeButtonIgnoresForGood()
{
    GHelpZone &zone = makeZone();
    QSignalSpy dismissed(&zone, &GHelpZone::helpItemDismissed);
    QSignalSpy hidden(&zone, &GHelpZone::helpItemHidden);
    // Without a project list "ignore in project" has nowhere to go: the
    // close button ignores for good, without a menu.
    announce(QStringLiteral("feed"), {item("x", GHelpItem::Info, GHelpItem::IgnoreGloballyOrInProject)});
    GHelpBox *box = zone.boxes().first();
    // Waits until the box is really on screen. Without this, the later check that it is hidden
    // would also pass for a box that was never shown.
    QTRY_VERIFY(box->isVisible());

    QVERIFY(!openMenu(box));
    QVERIFY(!box->isVisible());
    QCOMPARE(dismissed.size(), 1);
    QCOMPARE(dismissed.first().at(1).toString(), QStringLiteral("global"));
    QVERIFY(GGlobalIgnoreList::instance()->ignoredWarnings().contains(QStringLiteral("x")));
    // Dismissing hides the box but leaves it in the zone. It goes with the next announcement of
    // its category, which then skips the ignored id.
    QVERIFY(!zone.isEmpty());

    announce(QStringLiteral("feed"), {item("x", GHelpItem::Info, GHelpItem::IgnoreGloballyOrInProject)});
    QVERIFY(zone.isEmpty());
    QCOMPARE(firstArguments(hidden), QStringList{"x"});
}

// The entry column is the position in the menu: 0 is the limited choice, for later or for this
// project, and 1 ignores for good in both menus.
void TestGHelpZone::menuChoices_data()
{
    QTest::addColumn<int>("ignoreAction");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("how");
    QTest::newRow("remind me later") << int(GHelpItem::IgnoreGloballyOrRemindMeLater) << 0 << "later";
    QTest::newRow("don't show again") << int(GHelpItem::IgnoreGloballyOrRemindMeLater) << 1 << "global";
    QTest::newRow("ignore in project") << int(GHelpItem::IgnoreGloballyOrInProject) << 0 << "project";
    QTest::newRow("ignore always") << int(GHelpItem::IgnoreGloballyOrInProject) << 1 << "global";
}

void TestGHelpZone::menuChoices()
{
    QFETCH(int, ignoreAction);
    QFETCH(int, entry);
    QFETCH(QString, how);
    // Passed in every row, because without a project list the IgnoreGloballyOrInProject items
    // would be dismissed straight away and no menu would open.
    ProjectList project;
    GHelpZone &zone = makeZone(&project);
    QSignalSpy dismissed(&zone, &GHelpZone::helpItemDismissed);
    announce(QStringLiteral("feed"), {item("x", GHelpItem::Warning, ignoreAction)});
    GHelpBox *box = zone.boxes().first();
    QTRY_VERIFY(box->isVisible());

    QMenu *menu = openMenu(box);
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    menu->actions().at(entry)->trigger();
    // Hidden at once; the lists change on the next pass of the event loop.
    QVERIFY(!box->isVisible());
    QCOMPARE(dismissed.size(), 0);
    QTRY_COMPARE(dismissed.size(), 1);
    QCOMPARE(dismissed.first(), (QList<QVariant>{QStringLiteral("x"), how}));

    GGlobalIgnoreList *global = GGlobalIgnoreList::instance();
    QCOMPARE(global->ignoredWarnings().contains(QStringLiteral("x")), how == QLatin1String("global"));
    QCOMPARE(project.ids.contains(QStringLiteral("x")), how == QLatin1String("project"));
    // A postponed id is missing from ignoredWarnings, as checked above, but still counts as
    // ignored while the timer runs.
    QVERIFY(global->isIgnored(QStringLiteral("x")) || how == QLatin1String("project"));
    if (how == QLatin1String("later")) {
        QVERIFY(global->resetTimer().isActive());
        // The postponement ends: the next announcement shows it again.
        global->resetTimer().start(1);
        QTRY_VERIFY(!global->isIgnored(QStringLiteral("x")));
        announce(QStringLiteral("feed"), {item("x", GHelpItem::Warning, ignoreAction)});
        QCOMPARE(idsOf(zone.boxes()), QStringList{"x"});
    }
}

// A menu choice belongs to the box it was made on. If that box is deleted before the choice is
// delivered, the choice is lost and does not pass to the new box with the same id.
void TestGHelpZone::choiceQueuedForDeletedBoxIsDropped()
{
    GHelpZone &zone = makeZone();
    QSignalSpy dismissed(&zone, &GHelpZone::helpItemDismissed);
    announce(QStringLiteral("feed"), {item("x", GHelpItem::Info, GHelpItem::IgnoreGloballyOrRemindMeLater)});
    QPointer<GHelpBox> box = zone.boxes().first();
    QMenu *menu = openMenu(box);
    QVERIFY(menu);
    menu->actions().at(1)->trigger();
    // The feed answers before the queued choice is delivered.
    announce(QStringLiteral("feed"), {item("x", GHelpItem::Info, GHelpItem::IgnoreGloballyOrRemindMeLater)});
    // Already null without any event processing: outside a running box slot, the zone deletes
    // replaced boxes at once.
    QVERIFY(box.isNull());
    // Two passes give a choice that had survived time to be delivered, along with anything that
    // delivery queues in turn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(dismissed.size(), 0);
    QVERIFY(!GGlobalIgnoreList::instance()->isIgnored(QStringLiteral("x")));
}

void TestGHelpZone::solutionThatAnnouncesDefersDeletionOfItsBox()
{
    GHelpZone &zone = makeZone();
    QSignalSpy triggered(&zone, &GHelpZone::helpItemSolutionTriggered);
    int firstRuns = 0;
    bool secondRan = false;
    const QList<GHelpItem::Solution> solutions{
        GHelpItem::Solution(QStringLiteral("One"), [&firstRuns] { ++firstRuns; }),
        // The fix makes the provider withdraw the item while the box's own
        // slot is still running.
        GHelpItem::Solution(QStringLiteral("Two"), [this, &secondRan] {
            secondRan = true;
            announce(QStringLiteral("feed"), {item("other")});
        })};
    announce(QStringLiteral("feed"), {item("x", GHelpItem::Warning, GHelpItem::IgnoreGlobally, solutions)});
    QPointer<GHelpBox> box = zone.boxes().first();
    QCOMPARE(box->solutionButtons()->buttons().size(), 2);
    QTRY_VERIFY(box->isVisible());

    box->solutionButtons()->button(1)->click();
    QVERIFY(!box->isVisible());
    // The click has only queued the action. It runs in the event loop during the wait on the next
    // line.
    QVERIFY(!secondRan);
    QTRY_VERIFY(secondRan);
    QCOMPARE(triggered.size(), 1);
    // The second argument is the index of the solution, so 1 stands for "Two". The first solution
    // must not have run.
    QCOMPARE(triggered.first(), (QList<QVariant>{QStringLiteral("x"), 1}));
    QCOMPARE(firstRuns, 0);
    QCOMPARE(idsOf(zone.boxes()), QStringList{"other"});
    // The zone already lists only the new box, but the old one may live a little longer: deleting
    // it at once would destroy an object whose slot is still on the call stack.
    QTRY_VERIFY(box.isNull());
}

void TestGHelpZone::errorItemHasOnlyItsSolutions()
{
    GHelpZone &zone = makeZone();
    announce(QStringLiteral("feed"),
             {item("error", GHelpItem::Error, GHelpItem::IgnoreGlobally, {GHelpItem::Solution("Fix", [] {})}),
              item("info")});
    const QList<GHelpBox *> boxes = zone.boxes();
    // An error cannot be dismissed: it has no close button even though its ignore action is
    // IgnoreGlobally.
    QVERIFY(!boxes.at(0)->closeButton());
    QCOMPARE(boxes.at(0)->solutionButtons()->buttons().size(), 1);
    QVERIFY(boxes.at(1)->closeButton());
    QVERIFY(boxes.at(1)->solutionButtons()->buttons().isEmpty());
    QCOMPARE(boxes.at(0)->styleSheet(), helpBoxStyleSheet(GHelpItem::Error));
}

void TestGHelpZone::firstDisplayIsRecordedOnce()
{
    RecordingHelpUsage usage;
    // Marks this id as displayed before the zone exists, so only "new" can count as a first
    // display.
    GSettings().addDisplayedHelpItem(QStringLiteral("seen before"));
    makeZone();
    announce(QStringLiteral("feed"), {item("new"), item("seen before")});
    announce(QStringLiteral("feed"), {item("new"), item("seen before")});
    QCOMPARE(eventIds(usage, QStringLiteral("help item displayed")), QStringList{"new"});
    // The first display is written to the settings, so a fresh GSettings object knows about it
    // too.
    QVERIFY(!GSettings().isHelpItemNew(QStringLiteral("new")));
}

// Of the schemes tried here, only https and mailto are passed on to be opened.
void TestGHelpZone::links_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opened");
    QTest::newRow("web page") << "https://example.com/news" << true;
    QTest::newRow("mail") << "mailto:help@example.com" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("plain http") << "http://example.com" << false;
    QTest::newRow("other scheme") << "javascript:alert(1)" << false;
}

void TestGHelpZone::links()
{
    QFETCH(QString, url);
    QFETCH(bool, opened);
    // Covers the refused schemes as well, so that a link opened against the rule would show up in
    // links.urls and fail the test.
    OpenedLinks links({"https", "mailto", "file", "http", "javascript"});
    RecordingHelpUsage usage;
    GHelpZone &zone = makeZone();
    QSignalSpy clicked(&zone, &GHelpZone::helpItemUrlClicked);
    announce(QStringLiteral("feed"), {item("x", 0, 0, {}, QStringLiteral("<a href='%1'>link</a>").arg(url))});

    QLabel *label = zone.boxes().first()->findChild<QLabel *>();
    // With this property on, QLabel opens links itself and does not emit linkActivated, so the
    // zone could neither filter nor report them.
    QVERIFY(!label->openExternalLinks());
    emit label->linkActivated(url);

    // The click is reported and recorded in every row, whether or not the link is opened.
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first(), (QList<QVariant>{QStringLiteral("x"), url}));
    const QList<QJsonObject> events = usage.propertiesOf(QStringLiteral("help item url clicked"));
    QCOMPARE(events.size(), 1);
    QCOMPARE(events.first().value(QStringLiteral("url")).toString(), url);
    QCOMPARE(links.urls, opened ? QList<QUrl>{QUrl(url)} : QList<QUrl>());
}

// Handed straight to the desktop, a web link without a browser did nothing
// visible.
void TestGHelpZone::linkThatNothingOpensIsTold()
{
    // The ampersand has to be escaped inside the message, yet the message box must show the plain
    // address again.
    const QString url = QStringLiteral("https://example.com/news?a=1&b=2");
    RecordingMessageBoxes boxes;
    GHelpZone &zone = makeZone();
    announce(QStringLiteral("feed"),
             {item("x", 0, 0, {}, QStringLiteral("<a href=\"%1\">link</a>").arg(url.toHtmlEscaped()))});
    emit zone.boxes().first()->findChild<QLabel *>()->linkActivated(url);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("No program on this computer is set up to open this:"));
    QCOMPARE(boxes.shown().first().informativeText.trimmed(), url);
}

void TestGHelpZone::linkColourGoesIntoEveryAnchor()
{
    GHelpZone &zone = makeZone();
    announce(QStringLiteral("feed"),
             {item("x", 0, 0, {}, "<a href='https://a'>a</a> <a href='https://b'>b</a> <A href='https://c'>c</A>")});
    const QString text = zone.boxes().first()->findChild<QLabel *>()->text();
    // The colour is inserted only after a lower-case anchor start, so two of the three links get
    // it and the one with a capital A stays as it was.
    QCOMPARE(text.count(QStringLiteral("<a style='color: %1' ").arg(linkColor())), 2);
    QVERIFY(text.contains(QStringLiteral("<A href='https://c'>")));
}

void TestGHelpZone::zoneDeletesItsProviders()
{
    makeZone();
    // makeZone creates the provider without a parent, so it can only go away here because the zone
    // took ownership in addProvider.
    QPointer<GHelpItemProvider> provider = m_provider;
    m_window.reset();
    QVERIFY(provider.isNull());
}

QTEST_MAIN(TestGHelpZone)
#include "tst_ghelpzone.moc"
