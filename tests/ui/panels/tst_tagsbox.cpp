/*
 * Tests the TagsBox panel against a project from LibraryFixture and the filter model from
 * createProjectModels(). A change enters through the panel's methods, its commands, its list or
 * the filter model, and the tests check what follows: the project's tags, the tags of files, the
 * undo stack, the filter, the message boxes and the recorded actions. init() leaves m_box empty,
 * so a test calls makeBox() first, which also empties the undo stack so that later counts start at
 * zero. Panel and filter keep each other in step, in both directions.
 */
#include "framework/properties/gundostack.h"
#include "library/ifiltermodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/ui/panels/recordedactions.h"
#include "ui/panels/tagsbox.h"
#include "ui/panels/taglistwidget.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestTagsBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newTagNamesAreChecked_data();
    void newTagNamesAreChecked();
    void addedTagIsOneUndoStepAndShowsInTheList();
    void renameIsOneUndoStepAndKeepsTheFilter();
    void renameToItsOwnNameIsADuplicate();
    void removingAskedAndRecorded_data();
    void removingAskedAndRecorded();
    void longRemovalListsAreShortened();
    void removingAFilteredTagClearsTheFilter();
    void unusedTagsAreRemovedAfterConfirmation();
    void listSelectionDrivesTheTagFilter();
    void filterSetElsewhereSelectsWithoutRecording();
    void removeWithNothingSelectedDoesNothing();
    void combineTipFollowsSelectionAndDismissal();
    void tagListCountIsRecordedOnChange();
    void tagNamesInQuestionsAreShownAsTyped();

private:
    void makeBox(const QStringList &tags);
    QSharedPointer<IFile> addDesign(const QString &path, const QStringList &tags);

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<RecordedActions> m_recorded;
    std::unique_ptr<ProjectModels> m_models;
    std::unique_ptr<TagsBox> m_box;
};

void TestTagsBox::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_recorded = std::make_unique<RecordedActions>();
    m_models = createProjectModels(m_library->project);
}

void TestTagsBox::cleanup()
{
    // The panel uses the filter model and the project, so it goes first and the library last.
    m_box.reset();
    m_models.reset();
    m_recorded.reset();
    m_library.reset();
}

void TestTagsBox::makeBox(const QStringList &tags)
{
    // The tags are set before the panel is built, so it finds them on construction. Clearing the
    // undo stack keeps this setup out of the step counts that the tests compare.
    m_library->project->setAllTags(tags);
    m_library->project->undoStack()->clear();
    m_box = std::make_unique<TagsBox>(nullptr, m_library->project, m_models->filterModel());
}

// Adds a file with the given tags, then clears the undo stack so that the tagging doesn't count as
// a step. Call it before the action under test, as it would wipe that action's step too.
QSharedPointer<IFile> TestTagsBox::addDesign(const QString &path, const QStringList &tags)
{
    QSharedPointer<IFile> file = m_library->addRecord(path);
    file->setTags(tags);
    m_library->project->undoStack()->clear();
    return file;
}

void TestTagsBox::newTagNamesAreChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("message");

    // An empty reason marks a name that must be accepted; otherwise the reason is the recorded
    // detail and the message is what the user reads.
    QTest::newRow("empty name") << QString() << "empty" << "Empty tag name not allowed!";
    QTest::newRow("reserved name") << "<untagged>" << "reserved" << "Tag name not allowed!";
    // The comparison is case-sensitive, for existing tags as well as for the reserved name:
    // "flowers" next to "Flowers" and "<Untagged>" are both fine.
    QTest::newRow("same name, same case") << "Flowers" << "duplicate" << "Tag with this name already exists!";
    QTest::newRow("differs only in case") << "flowers" << QString() << QString();
    // onTagAdded() takes the name as it comes. Trimming belongs to TagListWidget, which sends
    // "new" when "  new  " is typed.
    QTest::newRow("blanks are a name") << "  " << QString() << QString();
    QTest::newRow("reserved name in upper case") << "<Untagged>" << QString() << QString();
}

void TestTagsBox::newTagNamesAreChecked()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QFETCH(QString, message);
    makeBox({"Flowers"});
    // Has to exist before the call, so that a message box raised by it is recorded.
    RecordingMessageBoxes boxes;

    m_box->onTagAdded(name);

    // For an accepted name: no box, the tag in the library and an action recorded.
    if (reason.isEmpty()) {
        QVERIFY(boxes.shown().isEmpty());
        QVERIFY(m_library->project->allTags().contains(name));
        QVERIFY(m_recorded->actions("Tags").contains("tag added"));
        return;
    }
    // A refused name leaves the library as it was, shows one error and records the reason instead
    // of an added tag.
    QCOMPARE(m_library->project->allTags(), QStringList{"Flowers"});
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Error"));
    QCOMPARE(boxes.shown().first().informativeText.trimmed(), message);
    QCOMPARE(m_recorded->detailsOf("tag name rejected").value("reason"), reason);
    QVERIFY(!m_recorded->actions("Tags").contains("tag added"));
}

void TestTagsBox::addedTagIsOneUndoStepAndShowsInTheList()
{
    makeBox({"b"});
    m_box->onTagAdded("a");
    QCOMPARE(m_library->project->undoStack()->count(), 1);
    QCOMPARE(m_library->project->undoStack()->undoText(), QStringLiteral("new tag"));
    QStandardItemModel *rows = qobject_cast<QStandardItemModel *>(m_box->tagList()->model());
    QCOMPARE(rows->rowCount(), 4);
    // "a" was added after "b" but stands above it, so the list shows the tags sorted.
    QCOMPARE(rows->item(2)->text(), QStringLiteral("a"));
    QCOMPARE(rows->item(3)->text(), QStringLiteral("b"));
}

void TestTagsBox::renameIsOneUndoStepAndKeepsTheFilter()
{
    makeBox({"A", "other"});
    QSharedPointer<IFile> one = addDesign("/lib/one.pes", {"A", "other"});
    QSharedPointer<IFile> two = addDesign("/lib/two.pes", {"A"});
    // The filter uses the tag about to be renamed, so the rename has to replace the name there
    // too; otherwise the filter would look for a tag that no longer exists.
    m_models->filterModel()->setTags({"A", "other"});

    m_box->onTagRenamed("A", "B");

    QCOMPARE(m_library->project->allTags(), (QStringList{"B", "other"}));
    QCOMPARE(one->tags(), (QStringList{"B", "other"}));
    QCOMPARE(two->tags(), QStringList{"B"});
    QCOMPARE(m_models->filterModel()->tags(), (QStringList{"B", "other"}));
    GUndoStack *undo = m_library->project->undoStack();
    // The library's tag list and both files change, yet it all has to be a single step, so that
    // one undo takes it back as a whole.
    QCOMPARE(undo->count(), 1);
    QCOMPARE(undo->undoText(), QStringLiteral("rename tag"));
    // One undo must give both files their old name again.
    undo->undo();
    QCOMPARE(one->tags(), (QStringList{"A", "other"}));
    QCOMPARE(two->tags(), QStringList{"A"});
    QVERIFY(m_recorded->actions("Tags").contains("tag renamed"));
}

void TestTagsBox::renameToItsOwnNameIsADuplicate()
{
    makeBox({"A"});
    RecordingMessageBoxes boxes;
    // The list widget doesn't report an unchanged name, so the panel is called directly here. Its
    // duplicate check finds "A" already in the library and refuses before anything reaches the
    // undo stack.
    m_box->onTagRenamed("A", "A");
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(m_recorded->detailsOf("tag name rejected").value("reason"), QStringLiteral("duplicate"));
    QCOMPARE(m_library->project->undoStack()->count(), 0);
}

void TestTagsBox::removingAskedAndRecorded_data()
{
    // "answer" is the button the message box returns, "question" the expected text, empty when
    // none may appear, and "files" the recorded number of files that carry the tags.
    QTest::addColumn<QStringList>("remove");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("files");
    QTest::addColumn<bool>("removed");

    // The answer is No and the tag is still removed, which shows that no question was asked for a
    // tag without files.
    QTest::newRow("one unused tag is not asked") << QStringList{"unused"} << int(QMessageBox::No) << QString()
                                                 << "tag removed" << "0" << true;
    // A single tag is asked about by its number of files, several tags by their own number.
    QTest::newRow("one used tag, yes") << QStringList{"A"} << int(QMessageBox::Yes) << "This tag is attached to 2 files"
                                       << "tag removed" << "2" << true;
    QTest::newRow("one used tag, no") << QStringList{"A"} << int(QMessageBox::No) << "This tag is attached to 2 files"
                                      << "tag removal cancelled" << "2" << false;
    // "A" is on two files and "unused" on none, which gives 2 files for the pair.
    QTest::newRow("two tags, yes") << QStringList{"A", "unused"} << int(QMessageBox::Yes) << "Delete 2 tags?"
                                   << "tags removed" << "2" << true;
    // Cancelling records the same counts as removing does, under another action name.
    QTest::newRow("two tags, no") << QStringList{"A", "unused"} << int(QMessageBox::No) << "Delete 2 tags?"
                                  << "tags removal cancelled" << "2" << false;
}

void TestTagsBox::removingAskedAndRecorded()
{
    QFETCH(QStringList, remove);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QString, recorded);
    QFETCH(QString, files);
    QFETCH(bool, removed);
    makeBox({"A", "unused"});
    QSharedPointer<IFile> one = addDesign("/lib/one.pes", {"A"});
    addDesign("/lib/two.pes", {"A"});
    RecordingMessageBoxes boxes(answer);

    m_box->removeTags(remove);

    QCOMPARE(boxes.shown().size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty())
        QCOMPARE(boxes.shown().first().text, question);
    QCOMPARE(m_recorded->detailsOf(recorded).value("files"), files);
    // The number of tags is checked just for removals of several; the action names differ between
    // one and many.
    if (remove.size() > 1)
        QCOMPARE(m_recorded->detailsOf(recorded).value("tags"), QString::number(remove.size()));
    for (const QString &tag : remove)
        QCOMPARE(m_library->project->allTags().contains(tag), !removed);
    // The file loses "A" only if the removal went through and "A" was among the removed tags. In
    // the row that removes just "unused" it keeps it.
    QCOMPARE(one->tags().contains("A"), !(removed && remove.contains("A")));
    // Taking tags out of the library and off the files is one step together, and a cancelled
    // removal leaves none.
    QCOMPARE(m_library->project->undoStack()->count(), removed ? 1 : 0);
}

void TestTagsBox::longRemovalListsAreShortened()
{
    QStringList tags;
    for (int i = 1; i <= 12; ++i)
        tags.append(QStringLiteral("t%1").arg(i));
    makeBox(tags);
    addDesign("/lib/one.pes", {"t1"});
    // Answering No keeps all twelve tags, so the second question below can be asked about the same
    // library.
    RecordingMessageBoxes boxes(QMessageBox::No);

    m_box->removeTags(tags);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Delete 12 tags?"));
    // Twelve names are cut to the first nine and a line of dots, which makes ten lines.
    const QString expected = tags.mid(0, 9).join('\n') + "\n...\n\n"
                             + "The selected tags are attached to 1 files and will also be removed from them.";
    QCOMPARE(boxes.shown().first().informativeText.trimmed(), expected);

    // Ten is the limit: ten names still fit, so t10 is listed and no dots follow before the blank
    // line.
    m_box->removeTags(tags.mid(0, 10));
    QCOMPARE(boxes.shown().last().text, QStringLiteral("Delete 10 tags?"));
    QVERIFY(boxes.shown().last().informativeText.startsWith(tags.mid(0, 10).join('\n') + "\n\n"));
}

void TestTagsBox::removingAFilteredTagClearsTheFilter()
{
    makeBox({"A", "B", "C"});
    m_models->filterModel()->setTags({"A", "B"});
    RecordingMessageBoxes boxes(QMessageBox::Yes);
    // "C" is not part of the filter, so the filter stays untouched.
    m_box->removeTags({"C"});
    QCOMPARE(m_models->filterModel()->tags(), (QStringList{"A", "B"}));
    // Removing one filtered tag empties the whole filter: "A" goes as well, although it still
    // exists.
    m_box->removeTags({"B"});
    QVERIFY(m_models->filterModel()->tags().isEmpty());
}

void TestTagsBox::unusedTagsAreRemovedAfterConfirmation()
{
    makeBox({"used", "x1", "x2"});
    addDesign("/lib/one.pes", {"used"});
    // The filter names a tag that will not be removed, to show below that the filter is cleared
    // all the same.
    m_models->filterModel()->setTags({"used"});
    {
        // In its own scope, so that the recorder answering No is gone before the one answering Yes
        // is created.
        RecordingMessageBoxes boxes(QMessageBox::No);
        m_box->removeUnusedTags();
        QCOMPARE(boxes.shown().first().text, QStringLiteral("Delete 2 unused tags?"));
        QCOMPARE(boxes.shown().first().informativeText.trimmed(), QStringLiteral("x1\nx2"));
        QCOMPARE(m_library->project->allTags().size(), 3);
        QCOMPARE(m_recorded->detailsOf("unused tag removal cancelled").value("tags"), QStringLiteral("2"));
    }
    RecordingMessageBoxes boxes(QMessageBox::Yes);
    m_box->removeUnusedTags();
    QCOMPARE(m_library->project->allTags(), QStringList{"used"});
    // Cleared whether or not the filter used a removed tag.
    QVERIFY(m_models->filterModel()->tags().isEmpty());
    // Nothing is unused any more, so no second question appears: the one box counted is from the
    // call before. The attempt is still recorded.
    m_box->removeUnusedTags();
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(m_recorded->actions("Tags").last(), QStringLiteral("no unused tags to remove"));
}

void TestTagsBox::listSelectionDrivesTheTagFilter()
{
    makeBox({"A", "B"});
    TagListWidget *list = m_box->tagList();
    auto *rows = qobject_cast<QStandardItemModel *>(list->model());
    QItemSelectionModel *selection = list->selectionModel();

    // Rows 2 and 3 are "A" and "B", after the two fixed rows. The selection is made through the
    // selection model, as a click would make it.
    selection->select(rows->index(2, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(m_models->filterModel()->tags(), QStringList{"A"});
    QVERIFY(m_box->renameAction()->isEnabled());
    // The record says 'x' although the tag is "A": the tag's own name stays out of it.
    QCOMPARE(m_recorded->actions("Tags").last(), QStringLiteral("tag filter: 'x'"));

    // Select adds "B" to "A". Renaming needs exactly one tag, so its action is switched off, and
    // the record gives a count.
    selection->select(rows->index(3, 0), QItemSelectionModel::Select);
    QCOMPARE(m_models->filterModel()->tags(), (QStringList{"A", "B"}));
    QVERIFY(!m_box->renameAction()->isEnabled());
    QCOMPARE(m_recorded->actions("Tags").last(), QStringLiteral("tag filter: 2 tags"));

    // The untagged row sets the filter to the reserved name. It is a single selected row but not a
    // tag, so renaming stays off.
    selection->select(rows->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(m_models->filterModel()->tags(), QStringList{"<untagged>"});
    QVERIFY(!m_box->renameAction()->isEnabled());
    QCOMPARE(m_recorded->actions("Tags").last(), QStringLiteral("tag filter: untagged"));

    // "Show all": click recorded, filter cleared, list follows without a filter record.
    QAction *showAll = m_box->commands().last();
    // Counting first lets mid(before) pick out just what the click adds.
    const int before = int(m_recorded->actions("Tags").size());
    showAll->trigger();
    QVERIFY(m_models->filterModel()->tags().isEmpty());
    QVERIFY(list->selectedTags().isEmpty());
    QCOMPARE(m_recorded->actions("Tags").mid(before), QStringList{"clicked 'show-all-tags'"});
}

void TestTagsBox::filterSetElsewhereSelectsWithoutRecording()
{
    makeBox({"A", "B"});
    // Taken after makeBox(), because building the panel already records a "tag list updated".
    const int before = int(m_recorded->actions("Tags").size());
    // A filter set from outside moves the list's selection. That selection change must not be
    // recorded as if the user had picked a tag.
    m_models->filterModel()->setTags({"B"});
    QCOMPARE(m_box->tagList()->selectedTags(), QStringList{"B"});
    // Emitting the request on the model has to empty the tag filter and, through it, the list's
    // selection, again without a record.
    emit m_models->filterModel()->clearAllFilters();
    QVERIFY(m_models->filterModel()->tags().isEmpty());
    QVERIFY(m_box->tagList()->selectedTags().isEmpty());
    QCOMPARE(m_recorded->actions("Tags").size(), before);
}

void TestTagsBox::removeWithNothingSelectedDoesNothing()
{
    makeBox({"A"});
    // Answering Yes would let a removal through, so the unchanged library shows that no removal
    // was started.
    RecordingMessageBoxes boxes(QMessageBox::Yes);
    const int before = int(m_recorded->actions("Tags").size());
    // The remove command is the second one in commands(). With nothing selected it ends without a
    // question and without a record.
    m_box->commands().at(1)->trigger();
    QVERIFY(boxes.shown().isEmpty());
    QCOMPARE(m_recorded->actions("Tags").size(), before);
    QCOMPARE(m_library->project->allTags(), QStringList{"A"});
}

void TestTagsBox::combineTipFollowsSelectionAndDismissal()
{
    makeBox({"A"});
    // isVisible() is false for a child of a hidden window, so the panel has to be shown for the
    // hint checks to mean anything.
    m_box->show();
    m_models->filterModel()->setTags({"A"});
    // Rename being enabled shows that a tag is selected, so the missing hint is due to the library
    // having a single tag.
    QVERIFY(m_box->renameAction()->isEnabled());
    QVERIFY(!m_box->combineHint()->isVisible()); // one tag in the library

    // "A" is still the filter. With a second tag in the library there is something to combine it
    // with, and the hint appears.
    m_box->onTagAdded("B");
    QVERIFY(m_box->combineHint()->isVisible());
    m_box->combineHintButton()->click();
    QVERIFY(!m_box->combineHint()->isVisible());

    // Stays dismissed for a new panel (a later run).
    m_box = std::make_unique<TagsBox>(nullptr, m_library->project, m_models->filterModel());
    m_box->show();
    // The same situation as before, two tags with one selected. The hint stays away just because
    // the dismissal is kept outside the panel object.
    m_models->filterModel()->setTags({"B"});
    QVERIFY(!m_box->combineHint()->isVisible());
}

void TestTagsBox::tagListCountIsRecordedOnChange()
{
    makeBox({});
    // Building the panel records the first count, even for an empty library.
    QCOMPARE(m_recorded->detailsOf("tag list updated").value("tags"), QStringLiteral("0"));
    m_box->onTagAdded("first");
    QCOMPARE(m_recorded->detailsOf("tag list updated").value("tags"), QStringLiteral("1"));
    const int before = int(m_recorded->actions("Tags").count("tag list updated"));
    // The name changes but the number stays 1, so no further record is made: the count decides,
    // not the content.
    m_library->project->setAllTags({"renamed"});
    QCOMPARE(m_recorded->actions("Tags").count("tag list updated"), before);
}

void TestTagsBox::tagNamesInQuestionsAreShownAsTyped()
{
    makeBox({"<b>x</b>", "A&B"});
    QList<Qt::TextFormat> formats;
    // Puts in a presenter that gets the QMessageBox itself, as the text formats have to be read
    // from the box. The previous presenter is kept to be put back.
    MessageBoxPresenter previous = setMessageBoxPresenter([&formats](QMessageBox &box) {
        formats.append(box.textFormat());
        // Qt gives the informative text its own label, found here by its object name. If it
        // weren't found, the list would have one entry and the comparison below would fail.
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            formats.append(label->textFormat());
        return int(QMessageBox::No);
    });
    m_box->removeTags({"<b>x</b>", "A&B"});
    // Put back before the comparison, because a failing QCOMPARE returns from the function and the
    // lambda refers to the local list.
    setMessageBoxPresenter(previous);
    QCOMPARE(formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));
}

QTEST_MAIN(TestTagsBox)
#include "tst_tagsbox.moc"
