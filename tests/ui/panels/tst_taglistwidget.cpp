/*
 * Drives a TagListWidget through its item model, its selection model and its signals, with no
 * project behind it. Qt Test runs init() and cleanup() around each test function and each data
 * row, so a case starts with a new widget and its own SettingsSandbox. A test fills the list with
 * setTags(), selects by name or by row, and creates its QSignalSpy after that setup, so the spy
 * counts just what the tested step emits. Rows 0 and 1 are fixed, which puts the first tag at row
 * 2.
 */
#include "tests/support/settingssandbox.h"
#include "tests/ui/panels/recordedactions.h"
#include "ui/panels/taglistwidget.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

class TestTagListWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void emptyListShowsTheFixedRows();
    void refillKeepsOrDropsTheSelection();
    void selectionRules_data();
    void selectionRules();
    void selectingByNames();
    void newTagRowPlacement_data();
    void newTagRowPlacement();
    void newTagCommitIsTrimmedAndHighlighted();
    void unchangedPlaceholderIsRemovedSilently();
    void renameEmitsOnlyRealChanges();
    void contextMenuOffersRemoveAndRename_data();
    void contextMenuOffersRemoveAndRename();

private:
    // The cast gives null if the widget's model is not a QStandardItemModel, and the tests use the
    // result unchecked. They depend on that type to read items and to edit them with setText().
    QStandardItemModel *rows() const { return qobject_cast<QStandardItemModel *>(m_list->model()); }
    QModelIndex row(int number) const { return rows()->index(number, 0); }

    std::unique_ptr<SettingsSandbox> m_sandbox;
    std::unique_ptr<TagListWidget> m_list;
};

void TestTagListWidget::init()
{
    m_sandbox = std::make_unique<SettingsSandbox>();
    m_list = std::make_unique<TagListWidget>(nullptr);
}

void TestTagListWidget::cleanup()
{
    // Reverse order of init(): the widget goes while its settings sandbox still exists.
    m_list.reset();
    m_sandbox.reset();
}

void TestTagListWidget::emptyListShowsTheFixedRows()
{
    m_list->setTags({});
    QCOMPARE(rows()->rowCount(), 2);
    QCOMPARE(rows()->item(0)->text(), QStringLiteral("- show all files -"));
    QCOMPARE(rows()->item(1)->text(), QStringLiteral("- untagged files -"));
    // With no tags to choose, "show all" is the selected row, and it counts as an empty list of
    // names rather than as a tag.
    QVERIFY(m_list->selectionModel()->isSelected(row(0)));
    QVERIFY(m_list->selectedTags().isEmpty());
    QVERIFY(m_list->preferredWidth() > 0);
}

void TestTagListWidget::refillKeepsOrDropsTheSelection()
{
    m_list->setTags({"a", "b", "c"});
    m_list->setSelectedTags({"a", "c"});
    QSignalSpy changed(m_list.get(), &TagListWidget::selectedTagsChanged);
    // Both selected names survive this refill, so the selection stays and no signal goes out,
    // although the list has grown.
    m_list->setTags({"a", "b", "c", "d"});
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_list->selectedTags(), (QStringList{"a", "c"}));
    // "c" is gone, so {a, c} shrinks to {a} and is announced once.
    m_list->setTags({"a", "b"});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toStringList(), QStringList{"a"});
    // Losing the last selected name falls back to row 0 and emits an empty list.
    m_list->setTags({"b"});
    QCOMPARE(changed.count(), 2);
    QVERIFY(changed.last().first().toStringList().isEmpty());
    QVERIFY(m_list->selectionModel()->isSelected(row(0)));
}

// Rows: 0 show all, 1 untagged, 2 "a", 3 "b". The start selection, then one
// selection change as a click would make it.
void TestTagListWidget::selectionRules_data()
{
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<QList<int>>("change");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("emitted");

    // The commands travel through the data table as plain ints, and selectionRules() turns them
    // back into SelectionFlags.
    const int select = int(QItemSelectionModel::Select);
    const int clear = int(QItemSelectionModel::ClearAndSelect);
    const int toggle = int(QItemSelectionModel::Toggle);
    QTest::newRow("click untagged") << QList<int>{2} << QList<int>{1} << clear << QStringList{"<untagged>"};
    QTest::newRow("click show all") << QList<int>{2} << QList<int>{0} << clear << QStringList{};
    // Select adds row 2 to the selected row 0. Since "a" alone is expected, the widget itself has
    // to drop the fixed row.
    QTest::newRow("ctrl+click tag while show all") << QList<int>{0} << QList<int>{2} << select << QStringList{"a"};
    QTest::newRow("ctrl+click tag while untagged") << QList<int>{1} << QList<int>{3} << select << QStringList{"b"};
    // The other way round: the untagged row pushes out both tags, as it can't be combined with
    // names.
    QTest::newRow("ctrl+click untagged while tags") << QList<int>{2, 3} << QList<int>{1} << select
                                                   << QStringList{"<untagged>"};
    // Toggling the one selected row leaves nothing selected, which has to end as "show all".
    QTest::newRow("ctrl+click the only tag") << QList<int>{2} << QList<int>{2} << toggle << QStringList{};
    // All four rows arrive selected at once. The tags win over both fixed rows, leaving "a" and
    // "b".
    QTest::newRow("range over fixed rows and tags") << QList<int>{0} << QList<int>{0, 1, 2, 3} << clear
                                                   << QStringList{"a", "b"};
}

void TestTagListWidget::selectionRules()
{
    QFETCH(QList<int>, start);
    QFETCH(QList<int>, change);
    QFETCH(int, command);
    QFETCH(QStringList, emitted);
    m_list->setTags({"a", "b"});
    // The rows are gathered in one QItemSelection so that they change in a single select() call,
    // as a range click does.
    QItemSelection first;
    for (int number : start)
        first.select(row(number), row(number));
    m_list->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
    QSignalSpy changed(m_list.get(), &TagListWidget::selectedTagsChanged);

    QItemSelection second;
    for (int number : change)
        second.select(row(number), row(number));
    m_list->selectionModel()->select(second, QItemSelectionModel::SelectionFlags(command));

    // One signal is expected even where the widget has to correct the selection it was given; the
    // correction must not be announced as a second change.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().first().toStringList(), emitted);
    QCOMPARE(m_list->selectedTags(), emitted);
    if (emitted.isEmpty())
        QVERIFY(m_list->selectionModel()->isSelected(row(0)));
}

void TestTagListWidget::selectingByNames()
{
    m_list->setTags({"a", "b"});
    // A name that is not in the list is ignored, and the known one is still selected.
    m_list->setSelectedTags({"b", "gone"});
    QCOMPARE(m_list->selectedTags(), QStringList{"b"});
    QSignalSpy changed(m_list.get(), &TagListWidget::selectedTagsChanged);
    // Selecting what is already selected must stay silent.
    m_list->setSelectedTags({"b"});
    QCOMPARE(changed.count(), 0);
    // With unknown names alone nothing remains to select, so row 0 takes over.
    m_list->setSelectedTags({"gone"});
    QVERIFY(m_list->selectedTags().isEmpty());
    QVERIFY(m_list->selectionModel()->isSelected(row(0)));
    // The untagged row goes by the name "<untagged>" here, although it displays "- untagged files
    // -".
    m_list->setSelectedTags({"<untagged>"});
    QCOMPARE(m_list->selectedTags(), QStringList{"<untagged>"});
}

void TestTagListWidget::newTagRowPlacement_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("placeholderRow");
    // "a" is at row 2, so the placeholder takes row 3 and moves "b" to row 4. With no tag or
    // several selected there is no single tag to go below, and it goes to row 1, directly under
    // "show all".
    QTest::newRow("below the one selected tag") << QStringList{"a"} << 3;
    QTest::newRow("no tag selected") << QStringList{} << 1;
    QTest::newRow("several tags selected") << QStringList{"a", "b"} << 1;
}

void TestTagListWidget::newTagRowPlacement()
{
    QFETCH(QStringList, selected);
    QFETCH(int, placeholderRow);
    m_list->setTags({"a", "b"});
    m_list->setSelectedTags(selected);
    m_list->show();
    m_list->startAddingTag();
    QCOMPARE(rows()->item(placeholderRow)->text(), QStringLiteral("<enter tag name>"));
    // Two fixed rows, two tags and the placeholder.
    QCOMPARE(rows()->rowCount(), 5);
}

void TestTagListWidget::newTagCommitIsTrimmedAndHighlighted()
{
    m_list->setTags({"a"});
    m_list->show();
    // The owner refills the list before the signal returns.
    connect(m_list.get(), &TagListWidget::tagAdded, this, [this](const QString &name) { m_list->setTags({"a", name}); });
    QSignalSpy added(m_list.get(), &TagListWidget::tagAdded);
    // Nothing is selected, so the placeholder appears at row 1. Setting that item's text stands
    // for finishing the edit in the inline editor.
    m_list->startAddingTag();
    rows()->item(1)->setText("  new  ");
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toString(), QStringLiteral("new"));
    // The refill during the signal has replaced the placeholder: the rows are now the two fixed
    // ones, "a" and "new", which puts the new tag at row 3. The highlight has to land on this
    // refilled row.
    QStandardItem *item = rows()->item(3);
    QCOMPARE(item->text(), QStringLiteral("new"));
    // rgb() leaves out the alpha value, so just the colour itself is compared.
    QCOMPARE(item->background().color().rgb(), QApplication::palette().color(QPalette::Highlight).rgb());
    // The highlight wears off with time; this keeps the event loop running until the background is
    // the base colour again, for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(item->background().color(), m_list->palette().color(QPalette::Base), 10000);
}

void TestTagListWidget::unchangedPlaceholderIsRemovedSilently()
{
    m_list->setTags({"a"});
    m_list->show();
    QSignalSpy added(m_list.get(), &TagListWidget::tagAdded);
    m_list->startAddingTag();
    QCOMPARE(rows()->rowCount(), 4);
    // The open editor is looked up by its row first and by keyboard focus second, because Escape
    // has to be sent to the editor itself.
    QWidget *editor = m_list->indexWidget(row(1));
    if (!editor)
        editor = QApplication::focusWidget();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    // Cancelling takes the placeholder away again: from 4 rows back to the two fixed ones and "a".
    QCOMPARE(rows()->rowCount(), 3);
    QCOMPARE(added.count(), 0);
}

void TestTagListWidget::renameEmitsOnlyRealChanges()
{
    m_list->setTags({"a"});
    QSignalSpy renamed(m_list.get(), &TagListWidget::tagRenamed);
    // Trimmed, " a " is the old name, so no rename is reported.
    rows()->item(2)->setText(" a ");
    QCOMPARE(renamed.count(), 0);
    // The old name is reported as "a", not as the " a " set just before, and the new one arrives
    // trimmed.
    rows()->item(2)->setText(" b ");
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.first().at(0).toString(), QStringLiteral("a"));
    QCOMPARE(renamed.first().at(1).toString(), QStringLiteral("b"));
}

void TestTagListWidget::contextMenuOffersRemoveAndRename_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<int>("clickedRow");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("removed");

    // The rows are 2 "A&B", 3 "b", 4 "c" and 5 "<b>x</b>". A click outside the selection acts on
    // the clicked tag alone. The ampersand is doubled in the menu text because Qt reads a single
    // one as a shortcut mark; the emitted name keeps just one.
    QTest::newRow("tag outside the selection")
        << QStringList{"b", "c"} << 2 << QStringList{"Remove 'A&&B'", "Rename 'A&&B'"} << QStringList{"A&B"};
    // A click inside the selection acts on all of it, and Rename is not offered for several tags.
    QTest::newRow("one of three selected tags")
        << QStringList{"A&B", "b", "c"} << 3 << QStringList{"Remove 3 tags"} << QStringList{"A&B", "b", "c"};
    QTest::newRow("markup in a name is plain menu text")
        << QStringList{} << 5 << QStringList{"Remove '<b>x</b>'", "Rename '<b>x</b>'"} << QStringList{"<b>x</b>"};
    QTest::newRow("fixed row shows nothing") << QStringList{} << 1 << QStringList{} << QStringList{};
}

void TestTagListWidget::contextMenuOffersRemoveAndRename()
{
    QFETCH(QStringList, selected);
    QFETCH(int, clickedRow);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, removed);
    RecordedActions recorded;
    m_list->setTags({"A&B", "b", "c", "<b>x</b>"});
    m_list->setSelectedTags(selected);
    m_list->resize(200, 300);
    m_list->show();
    // The widget needs a real size and an exposed window, since the click position is taken from
    // the row's rectangle and a popup is opened from it.
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    QSignalSpy removeTags(m_list.get(), &TagListWidget::removeTags);
    QStringList shown;
    // Scheduled before the request because the menu is handled while the emit below is still
    // running: the entries are compared right after it returns, so this timer has to fire inside
    // it.
    QTimer::singleShot(50, this, [&shown] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                shown.append(action->text());
            // The first entry is the remove action. Closing the menu then lets the emit return.
            menu->actions().first()->trigger();
            menu->close();
        }
    });
    emit m_list->customContextMenuRequested(m_list->visualRect(row(clickedRow)).center());
    QCOMPARE(shown, entries);
    QCOMPARE(removeTags.count(), removed.isEmpty() ? 0 : 1);
    if (!removed.isEmpty())
        QCOMPARE(removeTags.first().first().toStringList(), removed);
    // A right click is recorded just where a menu appears, so the fixed row leaves no record.
    QCOMPARE(recorded.actions("Tags").count("tag right-clicked"), entries.isEmpty() ? 0 : 1);
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output is included at the end,
// where the class is already known.
QTEST_MAIN(TestTagListWidget)
#include "tst_taglistwidget.moc"
