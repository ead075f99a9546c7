#include "ui/browser/designactionsmenu.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/elidedlabel.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "framework/gui/widgethelpers.h"
#include "platform/filemanager.h"
#include "tests/support/contrast.h"
#include "tests/support/openedurls.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/showntext.h"
#include "tests/support/temporarytree.h"
#include "ui/browser/usagerecord.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Notes each request as "folder:path,path" and reports success, so no file manager window opens
// and one list item stands for one call.
class RecordingFileManager : public Platform::FileManager
{
public:
    bool showItems(const QString &folder, const QStringList &paths) override
    {
        shown.append(folder + QLatin1Char(':') + paths.join(QLatin1Char(',')));
        return true;
    }
    QStringList shown;
};

// Returns null when the menu has no entry of that name, which is also how a test checks that an
// entry was left out.
QAction *entry(const QMenu &menu, const QString &name)
{
    for (QAction *action : menu.actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Numbers the paths from 0: a count of 3 gives "design 0.pes" to "design 2.pes".
QStringList designs(const QString &folder, int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(QStringLiteral("%1/design %2.pes").arg(folder).arg(i));
    return paths;
}

} // namespace

class TestDesignActionsMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entriesFollowTheDesigns_data();
    void entriesFollowTheDesigns();
    void folderOfADesign_data();
    void folderOfADesign();
    void revealShowsEachFolderOnce();
    void oneVanishedDesignOpensNone();
    void openHandsEveryDesignToTheDesktop();
    void designWithoutAProgramIsNamed();
    void copyAndGoToFolderAreSignalled();
    void headingReadsInBothSchemes_data();
    void headingReadsInBothSchemes();
    void longNameIsCutInTheHeading_data();
    void longNameIsCutInTheHeading();
    void namesShowAsWritten_data();
    void namesShowAsWritten();
};

// Done once for the run, since the colours and widths measured below depend on the style.
void TestDesignActionsMenu::initTestCase()
{
    // The program's palettes and menu style.
    installApplicationStyle(qApp, toolTipStyleSheet);
}

// Each row gives the designs, the missing folders and the folder shown, then the expected heading,
// reveal text and the state of four entries. Going to the folder needs a single folder that is
// present and isn't the one already shown.
void TestDesignActionsMenu::entriesFollowTheDesigns_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("revealText");
    QTest::addColumn<bool>("revealEnabled");
    QTest::addColumn<bool>("openEnabled");
    QTest::addColumn<bool>("copyEnabled");
    QTest::addColumn<bool>("goToEnabled");

    const QString reveal = QStringLiteral("Show in File Manager");
    QTest::newRow("one design in another folder")
        << QStringList{"/lib/roses/rose.pes"} << QStringList{} << "/lib" << "rose.pes" << reveal << true << true << true
        << true;
    QTest::newRow("one design in the folder shown")
        << QStringList{"/lib/roses/rose.pes"} << QStringList{} << "/lib/roses" << "rose.pes" << reveal << true << true
        << true << false;
    // Twelve designs are too many to open at once, but they share one folder, so revealing them
    // stays possible.
    QTest::newRow("twelve designs of one folder")
        << designs("/lib/roses", 12) << QStringList{} << "/lib" << "12 designs selected" << reveal << true << false
        << true << true;
    QStringList spread;
    for (int i = 0; i < 11; ++i)
        spread.append(QStringLiteral("/lib/f%1/d.pes").arg(i));
    // Revealing is limited by folders, not designs: eleven are refused, while three in the next
    // row are allowed. The text gives the number of folders once there is more than one.
    QTest::newRow("eleven folders") << spread << QStringList{} << "" << "11 designs selected"
                                    << reveal + " (11 folders)" << false << false << true << false;
    QTest::newRow("three folders") << spread.mid(0, 3) << QStringList{} << "" << "3 designs selected"
                                   << reveal + " (3 folders)" << true << true << true << false;
    // The heading counts both designs, but only one folder is left to reveal, so its text has no
    // number. One missing design is enough to disable opening, while copying stays enabled.
    QTest::newRow("one of two in a missing folder")
        << QStringList{"/lib/roses/rose.pes", "/usb/stick/leaf.pes"} << QStringList{"/usb/stick"} << ""
        << "2 designs selected" << reveal << true << false << true << false;
    QTest::newRow("all in missing folders")
        << QStringList{"/usb/stick/leaf.pes"} << QStringList{"/usb/stick"} << "" << "leaf.pes" << reveal << false
        << false << false << false;
    // Folders are compared with case: "/usb/Stick" doesn't cover "/usb/stick", so the design
    // counts as present.
    QTest::newRow("missing folder matched by case")
        << QStringList{"/usb/stick/leaf.pes"} << QStringList{"/usb/Stick"} << "" << "leaf.pes" << reveal << true
        << true << true << true;
}

void TestDesignActionsMenu::entriesFollowTheDesigns()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, missing);
    QFETCH(QString, current);
    QAction copyToUsb(QStringLiteral("Copy to USB Drive..."));
    DesignActionsMenu menu(nullptr, paths, missing, current, &copyToUsb);

    const QList<QAction *> actions = menu.actions();
    // The heading is the first action, disabled so that it can't be picked, and a separator
    // follows. QTEST compares with the named column of the current row.
    QTEST(actions.at(0)->text(), "header");
    QVERIFY(!actions.at(0)->isEnabled());
    QVERIFY(actions.at(1)->isSeparator());
    QTEST(entry(menu, "revealAction")->text(), "revealText");
    QTEST(entry(menu, "revealAction")->isEnabled(), "revealEnabled");
    QTEST(entry(menu, "openInAppAction")->isEnabled(), "openEnabled");
    // The copy entry takes its text from the action passed in.
    QCOMPARE(entry(menu, "copyToUsbAction")->text(), copyToUsb.text());
    QTEST(entry(menu, "copyToUsbAction")->isEnabled(), "copyEnabled");
    QTEST(entry(menu, "goToFolderAction")->isEnabled(), "goToEnabled");
    for (QAction *action : actions)
        QVERIFY(action->isIconVisibleInMenu());
}

void TestDesignActionsMenu::folderOfADesign_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::newRow("nested") << "/lib/roses/rose.pes" << "/lib/roses";
    // A root keeps its slash: on Windows "D:" alone means the current folder of that drive, not
    // its root.
    QTest::newRow("drive root") << "D:/rose.pes" << "D:/";
    QTest::newRow("file-system root") << "/rose.pes" << "/";
}

void TestDesignActionsMenu::folderOfADesign()
{
    QFETCH(QString, path);
    QTEST(designFolderOf(path), "folder");
}

void TestDesignActionsMenu::revealShowsEachFolderOnce()
{
    TemporaryTree tree;
    tree.file("a/one.pes").file("a/two.pes").file("b/three.pes");
    RecordingFileManager manager;
    // The file manager and the usage recorder are process-wide and point at locals of this test,
    // so both are put back once the entry has been triggered.
    Platform::setFileManager(&manager);
    QStringList recorded;
    const UsageRecorder previous =
        setUsageRecorder([&recorded](const QString &, const QString &action, const UsageDetails &details) {
            recorded.append(action + QLatin1Char('=') + details.value(QStringLiteral("folders")));
        });
    // The designs come as a, b, a: the folder "a" must be shown once with both its designs, not
    // once for each run of neighbours.
    DesignActionsMenu menu(nullptr, {tree.path("a/one.pes"), tree.path("b/three.pes"), tree.path("a/two.pes")}, {},
                           QString(), nullptr);
    // Without a copy action the menu leaves that entry out, and the separator follows the open
    // entry directly.
    QVERIFY(!entry(menu, "copyToUsbAction"));
    QVERIFY(menu.actions().at(menu.actions().indexOf(entry(menu, "openInAppAction")) + 1)->isSeparator());
    entry(menu, "revealAction")->trigger();
    Platform::setFileManager(nullptr);
    setUsageRecorder(previous);
    // The usage record counts folders, not designs: three designs in two folders give 2.
    QCOMPARE(recorded, QStringList({"reveal in finder=2"}));
    QCOMPARE(manager.shown.size(), 2);
}

void TestDesignActionsMenu::oneVanishedDesignOpensNone()
{
    TemporaryTree tree;
    tree.file("a/one.pes").file("a/three.pes");
    OpenedUrls opened;
    RecordingMessageBoxes boxes;
    DesignActionsMenu menu(nullptr, {tree.path("a/one.pes"), tree.path("a/gone.pes"), tree.path("a/three.pes")}, {},
                           QString(), nullptr);
    // The second of three designs doesn't exist. All are checked before any is opened, so not even
    // the first may reach the desktop, and a single box names the one that has gone.
    entry(menu, "openInAppAction")->trigger();
    QVERIFY(opened.paths.isEmpty());
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QString::fromUtf8("“gone.pes” is no longer there."));
    QVERIFY(boxes.shown().first().informativeText.startsWith(
        "It has been moved or deleted since the last scan, or its drive is not connected."));
}

void TestDesignActionsMenu::openHandsEveryDesignToTheDesktop()
{
    TemporaryTree tree;
    tree.file("a/one.pes").file("a/two.pes");
    // Catches the paths meant for the desktop while it is in scope.
    OpenedUrls opened;
    DesignActionsMenu menu(nullptr, {tree.path("a/two.pes"), tree.path("a/one.pes")}, {}, QString(), nullptr);
    entry(menu, "openInAppAction")->trigger();
    // The designs are opened in the order given, not sorted: "two" stays before "one".
    QCOMPARE(opened.paths, QStringList({tree.path("a/two.pes"), tree.path("a/one.pes")}));
}

// With no program for designs (nothing handles file addresses offscreen),
// opening used to do nothing at all.
void TestDesignActionsMenu::designWithoutAProgramIsNamed()
{
    TemporaryTree tree;
    tree.file("a/one.pes").file("a/two.pes");
    RecordingMessageBoxes boxes;
    DesignActionsMenu menu(nullptr, {tree.path("a/one.pes"), tree.path("a/two.pes")}, {}, QString(), nullptr);
    // No OpenedUrls is set up here, so opening fails for both designs. They share one box, with a
    // path on each line, instead of one box each.
    entry(menu, "openInAppAction")->trigger();
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().informativeText.trimmed(),
             tree.path("a/one.pes") + QLatin1Char('\n') + tree.path("a/two.pes"));
}

void TestDesignActionsMenu::copyAndGoToFolderAreSignalled()
{
    QAction copyToUsb(QStringLiteral("Copy to USB Drive..."));
    const QStringList paths{"/lib/roses/rose.pes", "/usb/stick/leaf.pes"};
    DesignActionsMenu both(nullptr, paths, {"/usb/stick"}, QString(), &copyToUsb);
    QSignalSpy copy(&both, &DesignActionsMenu::copyToUsbRequested);
    QSignalSpy usbTriggered(&copyToUsb, &QAction::triggered);
    entry(both, "copyToUsbAction")->trigger();
    QCOMPARE(copy.count(), 1);
    // The signal carries every path, also the one in the missing folder; the receiver has to deal
    // with that.
    QCOMPARE(copy.first().at(0).toStringList(), paths);
    // The entry only borrows the action's look: the action itself must not fire, or the copy would
    // be requested twice.
    QCOMPARE(usbTriggered.count(), 0);

    // The design lies in the drive's root while a subfolder is shown, so the entry is enabled and
    // must pass on "D:/" with its slash.
    DesignActionsMenu root(nullptr, {"D:/rose.pes"}, {}, "D:/Designs", nullptr);
    QSignalSpy goTo(&root, &DesignActionsMenu::goToFolderRequested);
    entry(root, "goToFolderAction")->trigger();
    QCOMPARE(goTo.count(), 1);
    QCOMPARE(goTo.first().at(0).toString(), QStringLiteral("D:/"));
}

void TestDesignActionsMenu::headingReadsInBothSchemes_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QStringList>("paths");
    for (const bool dark : {false, true}) {
        const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        QTest::newRow(qPrintable(scheme + QStringLiteral(", one design"))) << dark << QStringList{"/lib/rose.pes"};
        QTest::newRow(qPrintable(scheme + QStringLiteral(", several"))) << dark << designs("/lib", 3);
    }
}

// The heading was drawn as a disabled entry, 2.40:1 on the dark menu: it is
// text to read, at 4.5:1, and still no entry to pick.
void TestDesignActionsMenu::headingReadsInBothSchemes()
{
    QFETCH(bool, dark);
    QFETCH(QStringList, paths);
    ColorSchemeSource::instance().setOverride(dark ? ColorScheme::Dark : ColorScheme::Light);
    // Puts the light scheme back however the test ends. A failed check returns at once, and the
    // dark scheme would otherwise stay for the tests that follow.
    const auto light = qScopeGuard([] { ColorSchemeSource::instance().setOverride(ColorScheme::Light); });
    DesignActionsMenu menu(nullptr, paths, {}, QString(), nullptr);
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QAction *heading = menu.actions().first();
    QVERIFY(!heading->isEnabled());
    // The first press of the down key must skip the disabled heading and land on the reveal entry.
    QTest::keyClick(&menu, Qt::Key_Down);
    QCOMPARE(menu.activeAction(), entry(menu, "revealAction"));

    const QImage shown = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double scale = shown.devicePixelRatio();
    const QRect area = menu.actionGeometry(heading);
    // The grabbed image is in device pixels, the action's geometry in logical ones. At a ratio of
    // 2, a heading at (4, 6) of 200 by 20 is found at (8, 12) with 400 by 40.
    const QRect inImage(QPointF(area.topLeft() * scale).toPoint(), area.size() * scale);
    const QColor background = Contrast::surface(shown, QRect(QPoint(0, 0), shown.size()));
    // The background is taken from the whole menu, then the strongest contrast inside the
    // heading's area is measured against it.
    const double ratio = Contrast::strongest(shown, inImage, background);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("the heading on %1 is %2:1").arg(background.name()).arg(ratio, 0, 'f', 2)));
}

void TestDesignActionsMenu::longNameIsCutInTheHeading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("short name") << "rose.pes" << true;
    // The stem has 24 characters, so five of them make 120. Cut to 116, it leaves room for the
    // four of ".pes".
    const QString stem = QStringLiteral("spring-roses-and-tulips-").repeated(5).left(116);
    QTest::newRow("120 characters") << stem + QStringLiteral(".pes") << false;
}

// A design with a 120-character name made the menu 836 pixels wide, past
// the window's right edge. The heading is cut in its middle, as the
// Properties panel cuts a file name, and keeps the suffix. The menu opens
// at a design's tile in the centre, which is about 550 pixels wide at the
// first start: 400 pixels leave it room there.
void TestDesignActionsMenu::longNameIsCutInTheHeading()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    DesignActionsMenu menu(nullptr, {QStringLiteral("/lib/") + name}, {}, QString(), nullptr);
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto *heading = menu.findChild<QLabel *>(QStringLiteral("designMenuHeading"));
    QVERIFY(heading && heading->isVisible());
    QVERIFY2(menu.width() <= 400, qPrintable(QStringLiteral("the menu is %1 pixels wide").arg(menu.width())));

    auto *elided = qobject_cast<ElidedLabel *>(heading);
    QVERIFY2(elided, "the heading does not shorten its text");
    const QString shown = elided->shownText();
    QVERIFY2(shown.endsWith(QStringLiteral(".pes")), qPrintable(shown));
    QCOMPARE(shown == name, whole);
    // The ellipsis character must be there exactly when the name was cut.
    QCOMPARE(shown.contains(QChar(0x2026)), !whole);
    // The start has to survive the cut as well. "rose.pes" has just eight characters, so for the
    // short name this covers all of it.
    QVERIFY2(shown.startsWith(name.left(8)), qPrintable(shown));
    // The action keeps the full name; only the label shortens what it paints.
    QCOMPARE(menu.actions().first()->text(), name);
}

void TestDesignActionsMenu::namesShowAsWritten_data()
{
    QTest::addColumn<QString>("name");
    for (const MarkupName &name : markupNames())
        QTest::newRow(name.row) << name.fileName;
}

// A design named "<a href=...>rose.pes" that had gone showed "rose.pes" as
// a link to another address in the box; the cut heading's tool tip read the
// whole name as markup too.
void TestDesignActionsMenu::namesShowAsWritten()
{
    QFETCH(QString, name);
    TemporaryTree tree;
    // The folder exists but the design doesn't, so triggering the open entry leads to the box for
    // a vanished design.
    tree.folder("a");
    RecordingMessageBoxes boxes;
    OpenedUrls opened;
    DesignActionsMenu gone(nullptr, {tree.path("a/") + name}, {}, QString(), nullptr);
    entry(gone, "openInAppAction")->trigger();
    QVERIFY(opened.paths.isEmpty());
    QCOMPARE(boxes.shown().size(), 1);
    // Compares the text as a reader sees it, so a name taken for markup would lose its tags here
    // and fail. The list of links must be empty for the same reason.
    QCOMPARE(boxes.shown().first().shownText, QString::fromUtf8("“%1” is no longer there.").arg(name));
    QCOMPARE(boxes.shown().first().links, QStringList());

    // The added 120 characters make sure the heading is cut, whatever the length of the name in
    // the row.
    const QString longName = name + QStringLiteral(" ") + QStringLiteral("spring-roses-and-tulips-").repeated(5);
    DesignActionsMenu menu(nullptr, {QStringLiteral("/lib/") + longName}, {}, QString(), nullptr);
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    auto *heading = menu.findChild<ElidedLabel *>(QStringLiteral("designMenuHeading"));
    QVERIFY(heading);
    QCOMPARE(shownText(heading), longName);
    // Paints at once instead of at a later event, before the shortened text is read.
    heading->repaint();
    QVERIFY2(heading->shownText() != longName, "the heading is not cut");
    // The tool tip must show the whole name as written, with only the line breaks that wrapping
    // adds.
    QCOMPARE(shownToolTip(heading->toolTip()), wrapToolTipText(longName, 100));
    QCOMPARE(toolTipLinks(heading->toolTip()), QStringList());
}

QTEST_MAIN(TestDesignActionsMenu)
#include "tst_designactionsmenu.moc"
