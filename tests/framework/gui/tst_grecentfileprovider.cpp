/*
 * Checks the list of recent files, from the stored setting through the filters for existence and
 * suffix to the menu actions. The provider owns a fixed set of actions; used ones are visible and
 * carry the path as data, the rest are hidden. Tests either add files through the provider or
 * write the setting "recentFileList" directly, in which case the provider has to be created or
 * setSuffixFilter called afterwards for it to be read. Settings and files live in a sandbox and a
 * temporary tree made anew for each test.
 */
#include "framework/core/gsettings.h"
#include "framework/gui/grecentfileprovider.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/showntext.h"
#include "tests/support/temporarytree.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

class TestGRecentFileProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void showsFirstFiveExistingInStoredOrder();
    void addingMovesToFrontAndSurvivesRestart();
    void missingFileReappearsWhenBack();
    void sameFileNamesAreToldApart();
    void suffixFilter_data();
    void suffixFilter();
    void emptyListHidesAllActions();
    void chosenActionAsksToLoadItsFile();
    void toolTipShowsThePathAsWritten_data();
    void toolTipShowsThePathAsWritten();

private:
    QStringList shownPaths(const GRecentFileProvider &provider) const;

    // Optional, so that init can build a new sandbox for each test and cleanup can end it at a
    // chosen moment.
    std::optional<SettingsSandbox> m_settings;
    std::optional<TemporaryTree> m_tree;
};

void TestGRecentFileProvider::init()
{
    m_settings.emplace();
    m_tree.emplace();
}

void TestGRecentFileProvider::cleanup()
{
    // Torn down in the reverse order of init.
    m_tree.reset();
    m_settings.reset();
}

// Returns the paths a user would see, in menu order. Hidden actions are skipped, as they belong to
// unused places.
QStringList TestGRecentFileProvider::shownPaths(const GRecentFileProvider &provider) const
{
    QStringList paths;
    for (const QAction *action : provider.actions()) {
        if (action->isVisible())
            paths.append(action->data().toString());
    }
    return paths;
}

void TestGRecentFileProvider::showsFirstFiveExistingInStoredOrder()
{
    QStringList stored;
    for (int i = 1; i <= 7; ++i) {
        const QString name = QStringLiteral("f%1.hlml").arg(i);
        // f2 and f4 are stored but never created on disk.
        if (i != 2 && i != 4)
            m_tree->file(name);
        stored.append(m_tree->path(name));
    }
    GSettings().setValue(QStringLiteral("recentFileList"), stored);

    GRecentFileProvider provider;
    // Of f1 to f7 the missing f2 and f4 are passed over, which leaves exactly five: f1, f3, f5, f6
    // and f7. Had the list been cut to five before the check, only three would show.
    QCOMPARE(shownPaths(provider), (QStringList{stored[0], stored[2], stored[4], stored[5], stored[6]}));
    QCOMPARE(provider.actions().at(1)->text(), QStringLiteral("f3.hlml"));
    // The text holds just the file name; the tool tip gives the full path.
    QCOMPARE(provider.actions().at(1)->toolTip(), stored[2]);
    QCOMPARE(provider.mostRecentFile(), stored[0]);
    // Hidden entries are not dropped from the store.
    QCOMPARE(GSettings().recentFileList(), stored);
}

void TestGRecentFileProvider::addingMovesToFrontAndSurvivesRestart()
{
    QStringList files;
    for (int i = 0; i < 7; ++i)
        files.append(m_tree->file(QStringLiteral("d%1.hlml").arg(i)).path(QStringLiteral("d%1.hlml").arg(i)));
    {
        // The inner scope destroys this provider, so the one created later can know the files from
        // the settings alone.
        GRecentFileProvider provider;
        QSignalSpy refreshed(&provider, &GRecentFileProvider::fileListRefreshed);
        for (const QString &file : files)
            provider.addFile(file);
        provider.addFile(files[3]);
        // Backslashes are stored as "/": the same file is not added twice.
        QString backslashed = files[5];
        // replace changes the string in place, which is why a copy is used and files[5] keeps its
        // slashes.
        provider.addFile(backslashed.replace(QLatin1Char('/'), QLatin1Char('\\')));
        // Seven first additions and two repeated ones: moving a known file to the front refreshes
        // as well.
        QCOMPARE(refreshed.count(), 9);
    }
    // After seven additions the newest five are 6, 5, 4, 3, 2. Adding 3 again gives 3, 6, 5, 4, 2,
    // and then 5 gives 5, 3, 6, 4, 2. Files 0 and 1 have dropped out.
    const QStringList expected{files[5], files[3], files[6], files[4], files[2]};
    QCOMPARE(GSettings().recentFileList(), expected);
    GRecentFileProvider restarted;
    QCOMPARE(shownPaths(restarted), expected);
}

void TestGRecentFileProvider::missingFileReappearsWhenBack()
{
    const QString a = m_tree->file(QStringLiteral("a.hlml")).path(QStringLiteral("a.hlml"));
    const QString b = m_tree->file(QStringLiteral("b.hlml")).path(QStringLiteral("b.hlml"));
    GRecentFileProvider provider;
    provider.addFile(a);
    provider.addFile(b);
    QVERIFY(QFile::remove(b));
    // Called for its refresh: the provider looks at the disk again and hides the file that is
    // gone.
    provider.setSuffixFilter(QString());
    QCOMPARE(shownPaths(provider), QStringList{a});
    m_tree->file(QStringLiteral("b.hlml"));
    provider.setSuffixFilter(QString());
    // b returns to its old place in front of a, because its entry was hidden and not removed.
    QCOMPARE(shownPaths(provider), (QStringList{b, a}));
}

void TestGRecentFileProvider::sameFileNamesAreToldApart()
{
    const QString first = m_tree->file(QStringLiteral("a/x.hlml")).path(QStringLiteral("a/x.hlml"));
    const QString second = m_tree->file(QStringLiteral("b/x.hlml")).path(QStringLiteral("b/x.hlml"));
    const QString ampersand = m_tree->file(QStringLiteral("c/R&D.hlml")).path(QStringLiteral("c/R&D.hlml"));
    GRecentFileProvider provider;
    // The newest comes first, so adding in this order puts first at index 0, second at 1 and the
    // ampersand file at 2.
    provider.addFile(ampersand);
    provider.addFile(second);
    provider.addFile(first);
    const QStringList names = provider.shownNames();
    QCOMPARE(names.size(), 3);
    // Both files are called x.hlml, so the shown names need something more than the file name to
    // differ.
    QVERIFY(names[0] != names[1]);
    QVERIFY(names[0].endsWith(QLatin1String("x.hlml")));
    QCOMPARE(names[2], QStringLiteral("R&D.hlml"));
    // A single "&" in an action's text marks a shortcut letter and is not displayed, so it is
    // doubled there. shownNames returns the plain name.
    QCOMPARE(provider.actions().at(2)->text(), QStringLiteral("R&&D.hlml"));
}

void TestGRecentFileProvider::suffixFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("same suffix") << QStringLiteral("a.hlml") << true;
    // Case does not matter when suffixes are compared.
    QTest::newRow("upper case") << QStringLiteral("b.HLML") << true;
    QTest::newRow("other suffix") << QStringLiteral("c.txt") << false;
    QTest::newRow("other upper") << QStringLiteral("d.TXT") << false;
}

void TestGRecentFileProvider::suffixFilter()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    const QString path = m_tree->file(name).path(name);

    GRecentFileProvider provider;
    provider.setSuffixFilter(QStringLiteral("hlml"));
    QSignalSpy refreshed(&provider, &GRecentFileProvider::fileListRefreshed);
    provider.addFile(path);
    // A refused file is neither stored nor announced.
    QCOMPARE(refreshed.count(), accepted ? 1 : 0);
    QCOMPARE(GSettings().recentFileList().size(), accepted ? 1 : 0);

    // A stored entry is shown by the same rule.
    GSettings().setValue(QStringLiteral("recentFileList"), QStringList{path});
    provider.setSuffixFilter(QStringLiteral("hlml"));
    QCOMPARE(shownPaths(provider).size(), accepted ? 1 : 0);
    QCOMPARE(provider.filterBySuffix({path}).size(), accepted ? 1 : 0);
}

void TestGRecentFileProvider::emptyListHidesAllActions()
{
    GRecentFileProvider provider;
    // The five actions exist even with nothing to show, so a menu filled once stays correct as
    // files come and go.
    QCOMPARE(provider.actions().size(), 5);
    QMenu menu;
    provider.fillMenu(&menu);
    QCOMPARE(menu.actions(), provider.actions());
    for (const QAction *action : provider.actions()) {
        QVERIFY(!action->isVisible());
        QVERIFY(action->text().isEmpty());
    }
    QVERIFY(provider.mostRecentFile().isEmpty());
}

void TestGRecentFileProvider::chosenActionAsksToLoadItsFile()
{
    const QString path = m_tree->file(QStringLiteral("a.hlml")).path(QStringLiteral("a.hlml"));
    GRecentFileProvider provider;
    provider.addFile(path);
    QSignalSpy load(&provider, &GRecentFileProvider::loadFile);
    // Triggering the action must emit loadFile once, with the path kept as its data.
    provider.actions().first()->trigger();
    QCOMPARE(load.count(), 1);
    QCOMPARE(load.first().first().toString(), path);
    // Called directly, there is no action to read.
    provider.openRecentFile();
    QCOMPARE(load.count(), 1);
}

void TestGRecentFileProvider::toolTipShowsThePathAsWritten_data()
{
    QTest::addColumn<QString>("name");
    // One row for each shared sample name, with the suffix added so that it looks like a library
    // file.
    for (const MarkupName &name : markupNames())
        QTest::newRow(name.row) << name.fileName + QStringLiteral(".hlml");
}

// A tool tip is rich text when it looks like markup: the path of a library
// named "<a href=...>rose.pes.hlml" showed as a link to another address.
void TestGRecentFileProvider::toolTipShowsThePathAsWritten()
{
    QFETCH(QString, name);
    // The file has to exist, or the entry would be hidden and the tool tip of the first action
    // would not be its path.
    m_tree->file(name);
    GSettings().setValue(QStringLiteral("recentFileList"), QStringList{m_tree->path(name)});
    GRecentFileProvider provider;
    QCOMPARE(shownPaths(provider), QStringList{m_tree->path(name)});
    const QString tip = provider.actions().first()->toolTip();
    // Compares what a reader of the tool tip would see, not the raw string, which may be escaped.
    // The second check makes sure that no part of the path has become a link.
    QCOMPARE(shownToolTip(tip), m_tree->path(name));
    QCOMPARE(toolTipLinks(tip), QStringList());
}

QTEST_MAIN(TestGRecentFileProvider)
#include "tst_grecentfileprovider.moc"
