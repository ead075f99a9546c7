/*
 * Builds a window with a two-panel side bar, changes it, and checks what is shown and what ends up
 * in the settings. Splitter sizes and expanded flags are stored under keys made from object names,
 * so the names have to be set before saving or restoring. The cases that touch settings create a
 * SettingsSandbox first, and the restart case passes state from one window to the next through the
 * settings alone. The other cases use a single panel and follow clicks from its title to its
 * content.
 */
#include "framework/core/gsettings.h"
#include "framework/gui/gexpandingtitle.h"
#include "framework/gui/gsidebar.h"
#include "framework/gui/gsidebarbox.h"
#include "framework/gui/gtextbutton.h"
#include "tests/support/settingssandbox.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

// Side bars of titled panels and what they keep in the settings.
class tst_GSideBar : public QObject
{
    Q_OBJECT

private slots:
    void stateSurvivesARestart();
    void sideBarWithoutNameKeepsNoSplitter();
    void storedCollapseHidesEvenAFixedPanel();
    void titleClickToggles_data();
    void titleClickToggles();
    void setExpandedEmitsNothing();
    void replacedContentIsDeleted();
    void splitterPanelsCannotVanish();
};

namespace {

// A window's side bar as the program builds it, inside its settings group.
struct SideBarWindow
{
    // The object names set here become settings keys: "leftSidebar" gives "leftSidebarSplitter"
    // and "tags" gives "tags-expanded". An empty name is how a test asks for a bar that stores no
    // splitter sizes.
    explicit SideBarWindow(const QString &name = QStringLiteral("leftSidebar"))
    {
        bar = new GSideBar(&window, true);
        bar->setObjectName(name);
        upper = new GSideBarBox(QStringLiteral("Folders"), nullptr, 0);
        upper->setObjectName(QStringLiteral("folders"));
        lower = new GSideBarBox(QStringLiteral("Tags"), nullptr, 1);
        lower->setObjectName(QStringLiteral("tags"));
        for (GSideBarBox *box : {upper, lower}) {
            auto *layout = new QVBoxLayout;
            layout->addWidget(new QLabel(box->objectName()));
            box->setContentLayout(layout);
            bar->addBox(box);
        }
        window.resize(200, 400);
        // The window gets no layout here, so the bar is given its size by hand.
        bar->resize(200, 400);
        window.show();
    }
    // Uses the same group as restore(); with different groups the stored keys would not be found
    // again.
    void save()
    {
        GSettings settings;
        settings.beginGroup(QStringLiteral("windowSettings"));
        bar->saveState(settings);
        settings.endGroup();
    }
    void restore()
    {
        GSettings settings;
        settings.beginGroup(QStringLiteral("windowSettings"));
        bar->restoreState(settings);
        settings.endGroup();
    }

    QWidget window;
    GSideBar *bar;
    GSideBarBox *upper;
    GSideBarBox *lower;
};

} // namespace

void tst_GSideBar::stateSurvivesARestart()
{
    SettingsSandbox sandbox;
    QList<int> sizes;
    {
        // The inner scope destroys this window before the next one is built, as a program restart
        // would.
        SideBarWindow before;
        QVERIFY(QTest::qWaitForWindowExposed(&before.window));
        before.bar->splitter()->setSizes({300, 100});
        // The sizes are read back because a splitter fits the requested 300 and 100 to the room it
        // really has.
        sizes = before.bar->splitter()->sizes();
        before.lower->setExpanded(false);
        before.save();
    }
    SideBarWindow after;
    QVERIFY(QTest::qWaitForWindowExposed(&after.window));
    // Makes sure a fresh window starts with other sizes; otherwise the comparison after restore()
    // would prove nothing.
    QVERIFY(after.bar->splitter()->sizes() != sizes);
    after.restore();
    QCOMPARE(after.bar->splitter()->sizes(), sizes);
    QVERIFY(after.upper->isExpanded());
    QVERIFY(!after.lower->isExpanded());
    QVERIFY(!after.lower->contentWidget()->isVisible());

    GSettings settings;
    QVERIFY(settings.contains(QStringLiteral("windowSettings/leftSidebarSplitter")));
    QCOMPARE(settings.value(QStringLiteral("windowSettings/tags-expanded")), QVariant(false));
}

void tst_GSideBar::sideBarWithoutNameKeepsNoSplitter()
{
    SettingsSandbox sandbox;
    SideBarWindow unnamed{QString()};
    // A panel that cannot be collapsed writes no flag, so "folders-expanded" must be missing
    // below.
    unnamed.upper->setCollapsible(false);
    unnamed.save();
    GSettings settings;
    settings.beginGroup(QStringLiteral("windowSettings"));
    // Only the collapsible panel's flag; no splitter key.
    QCOMPARE(settings.allKeys(), QStringList{QStringLiteral("tags-expanded")});
}

void tst_GSideBar::storedCollapseHidesEvenAFixedPanel()
{
    SettingsSandbox sandbox;
    {
        GSettings settings;
        settings.setValue(QStringLiteral("windowSettings/folders-expanded"), false);
    }
    SideBarWindow window;
    window.upper->setCollapsible(false);
    // The panel is already fixed when the stored false arrives, and the stored flag still wins.
    window.restore();
    QVERIFY(!window.upper->isExpanded());
    QVERIFY(window.upper->contentWidget()->isHidden());
}

void tst_GSideBar::titleClickToggles_data()
{
    QTest::addColumn<bool>("collapsible");
    QTest::newRow("collapsible panel") << true;
    QTest::newRow("fixed panel") << false;
}

void tst_GSideBar::titleClickToggles()
{
    QFETCH(bool, collapsible);
    GSideBarBox box(QStringLiteral("Colours"), nullptr, 0);
    box.setCollapsible(collapsible);
    box.show();
    QSignalSpy toggled(box.title(), &GExpandingTitle::toggleExpanded);

    QTest::mouseClick(box.title()->button(), Qt::LeftButton);
    // The panel starts expanded. A click flips a collapsible one to false and leaves a fixed one
    // at true, so the expected state is the opposite of the flag.
    QCOMPARE(box.isExpanded(), !collapsible);
    QCOMPARE(box.contentWidget()->isVisible(), !collapsible);
    QCOMPARE(toggled.size(), collapsible ? 1 : 0);
    if (!collapsible)
        return;
    // The signal carries the new state, not the one before the click.
    QCOMPARE(toggled.at(0).at(0), QVariant(false));
    QTest::mouseClick(box.title()->button(), Qt::LeftButton);
    QVERIFY(box.isExpanded());
    QVERIFY(box.contentWidget()->isVisible());
}

void tst_GSideBar::setExpandedEmitsNothing()
{
    GSideBarBox box(QStringLiteral("Tags"), nullptr, 1);
    box.show();
    // The spy shows that a change made by code stays silent, unlike the click on the title tested
    // above.
    QSignalSpy toggled(box.title(), &GExpandingTitle::toggleExpanded);
    box.setExpanded(false);
    QVERIFY(box.contentWidget()->isHidden());
    QCOMPARE(toggled.size(), 0);
}

void tst_GSideBar::replacedContentIsDeleted()
{
    GSideBarBox box(QStringLiteral("Properties"), nullptr, 0);
    QPointer<QWidget> first = box.contentWidget();
    auto *second = new QLabel(QStringLiteral("notes"));
    box.setContentWidget(second);
    // QPointer turns null when its object is destroyed. No event loop runs in between, so the old
    // content must be deleted at once and not by deleteLater(). Code that keeps a pointer to
    // replaced content would be left with a dangling one.
    QVERIFY(first.isNull());
    QCOMPARE(second->parentWidget(), &box);
    // Collapsing hides whatever is the content now.
    box.title()->toggle();
    QVERIFY(second->isHidden());
}

void tst_GSideBar::splitterPanelsCannotVanish()
{
    SideBarWindow window;
    // With this off, a user cannot drag a splitter handle until a panel has no size left.
    QVERIFY(!window.bar->splitter()->childrenCollapsible());
    // Stretch applies to the column form only.
    const int count = window.bar->splitter()->count();
    window.bar->addStretch();
    QCOMPARE(window.bar->splitter()->count(), count);
}

QTEST_MAIN(tst_GSideBar)
#include "tst_gsidebar.moc"
