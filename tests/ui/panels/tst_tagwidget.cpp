/*
 * Tests TagWidget, which edits the tags of the selected files, together with its TagLabel chips
 * and its combo box. select() hands it the tags properties of some files; the chips then show the
 * tags on those files, and the combo box offers the library's tags. Edits made with addTag() or a
 * chip's button must reach the files, the undo stack and the recorded actions, and a new tag must
 * reach the library too. Changes made directly on a file or the project must come back to the
 * chips and the combo box.
 */
#include "framework/gui/elidedlabel.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertystringlist.h"
#include "library/project.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/ui/panels/recordedactions.h"
#include "ui/panels/taglabel.h"
#include "ui/panels/tagwidget.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestTagWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void chipsTellAllOrSome();
    void chipsAreReusedInSortedOrder();
    void chipRemoveIsOneUndoStepOverTheSelection();
    void addedNamesAreChecked_data();
    void addedNamesAreChecked();
    void addingATagEveryoneHasStillLeavesOneStep();
    void noSelectionAddsToTheLibraryOnly();
    void chipShowsTagNamesAsTyped();
    void changesElsewhereRebuildTheChips();

private:
    QList<PropertyStringList *> select(const QList<QSharedPointer<IFile>> &files);
    QStringList chipTexts() const;

    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<RecordedActions> m_recorded;
    std::unique_ptr<TagWidget> m_editor;
    // These shared pointers keep the files in use while the editor works with raw pointers to
    // their tags properties.
    QList<QSharedPointer<IFile>> m_files;
};

void TestTagWidget::init()
{
    m_library = std::make_unique<LibraryFixture>();
    m_recorded = std::make_unique<RecordedActions>();
    m_files = {m_library->addRecord("/lib/a.pes"), m_library->addRecord("/lib/b.pes"),
               m_library->addRecord("/lib/c.pes")};
    // The starting state the tests count on: a has red and blue, b has red and c has nothing.
    m_files[0]->setTags({"red", "blue"});
    m_files[1]->setTags({"red"});
    m_library->project->setAllTags({"blue", "red"});
    // Done after all the tagging, so that a test's own steps are counted from zero.
    m_library->project->undoStack()->clear();
    m_editor = std::make_unique<TagWidget>(m_library->project, nullptr);
    m_editor->setAllTagsProperty(m_library->project->allTagsProperty());
}

void TestTagWidget::cleanup()
{
    // The editor goes before the files, since it was given pointers to their properties.
    m_editor.reset();
    m_files.clear();
    m_recorded.reset();
    m_library.reset();
}

// Makes the given files the editor's selection; an empty list means that nothing is selected. The
// cast is unchecked and relies on tagsProperty() being a PropertyStringList.
QList<PropertyStringList *> TestTagWidget::select(const QList<QSharedPointer<IFile>> &files)
{
    QList<PropertyStringList *> properties;
    for (const QSharedPointer<IFile> &file : files)
        properties.append(static_cast<PropertyStringList *>(file->tagsProperty()));
    m_editor->setTagProperties(properties);
    return properties;
}

QStringList TestTagWidget::chipTexts() const
{
    QStringList texts;
    for (const TagLabel *label : m_editor->tagLabels())
        texts.append(label->text());
    return texts;
}

void TestTagWidget::chipsTellAllOrSome()
{
    // Of three files, blue is on one and red on two, so both count as "some".
    select({m_files[0], m_files[1], m_files[2]});
    QCOMPARE(chipTexts(), (QStringList{"blue", "red"}));
    QCOMPARE(m_editor->tagLabels().at(0)->multiSelect(), TagLabel::OnSomeSelected);
    QCOMPARE(m_editor->tagLabels().at(1)->multiSelect(), TagLabel::OnSomeSelected);
    // Without c, red is on both selected files and changes to "all", while blue remains on one of
    // two.
    select({m_files[0], m_files[1]});
    QCOMPARE(m_editor->tagLabels().at(0)->multiSelect(), TagLabel::OnSomeSelected);
    QCOMPARE(m_editor->tagLabels().at(1)->multiSelect(), TagLabel::OnAllSelected);
    // The difference must also reach the user, through the tooltip and the background colour.
    QVERIFY(m_editor->tagLabels().at(1)->findChild<ElidedLabel *>()->toolTip().contains("on all selected files"));
    QVERIFY(m_editor->tagLabels().at(0)->findChild<ElidedLabel *>()->toolTip().contains("on some of the selected"));
    QVERIFY(m_editor->tagLabels().at(1)->styleSheet().contains("background-color:#fff"));
    QVERIFY(m_editor->tagLabels().at(0)->styleSheet().contains("background-color:#eee"));
}

void TestTagWidget::chipsAreReusedInSortedOrder()
{
    select({m_files[0]});
    const QList<TagLabel *> before = m_editor->tagLabels();
    select({m_files[1]});
    QCOMPARE(chipTexts(), QStringList{"red"});
    // The same TagLabel object that showed "blue" now shows "red": chips are given new content,
    // not rebuilt, when the selection changes.
    QCOMPARE(m_editor->tagLabels().first(), before.first());
    // The order ignores case and compares numbers by value: tag9 comes before Tag10. A plain
    // string comparison would put Tag10 first of all.
    m_files[1]->setTags({"zeta", "alpha", "Tag10", "tag9"});
    QCOMPARE(chipTexts(), (QStringList{"alpha", "tag9", "Tag10", "zeta"}));
}

void TestTagWidget::chipRemoveIsOneUndoStepOverTheSelection()
{
    select({m_files[0], m_files[1], m_files[2]});
    // The chips are sorted, blue before red, so red is at index 1.
    TagLabel *red = m_editor->tagLabels().at(1);
    red->findChild<QToolButton *>()->defaultAction()->trigger();
    QCOMPARE(m_files[0]->tags(), QStringList{"blue"});
    QVERIFY(m_files[1]->tags().isEmpty());
    GUndoStack *undo = m_library->project->undoStack();
    // Two files lose the tag, but one undo step covers them both.
    QCOMPARE(undo->count(), 1);
    QCOMPARE(undo->undoText(), QStringLiteral("remove tag 'red'"));
    QCOMPARE(chipTexts(), QStringList{"blue"});
    // The library keeps the tag, and so does the combo box.
    QVERIFY(m_library->project->allTags().contains("red"));
    QVERIFY(m_editor->comboBox()->findText("red") >= 0);
    // Counts the selected files, including c, which didn't have the tag.
    QCOMPARE(m_recorded->detailsOf("tag unassigned").value("files"), QStringLiteral("3"));
    // The undo changes the files behind the editor's back, and the chips must follow.
    undo->undo();
    QCOMPARE(m_files[1]->tags(), QStringList{"red"});
    QCOMPARE(chipTexts(), (QStringList{"blue", "red"}));
}

void TestTagWidget::addedNamesAreChecked_data()
{
    // An empty "stored" means that no tag may be created. "refused" tells whether an error is
    // shown for it, which a blank entry doesn't get.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("refused");
    QTest::newRow("blanks around are dropped") << "  green " << "green" << false;
    QTest::newRow("reserved name") << "<untagged>" << QString() << true;
    // The name is trimmed before the check, so blanks don't get the reserved name past it.
    QTest::newRow("reserved name with blanks") << " <untagged> " << QString() << true;
    QTest::newRow("reserved name in other case is a tag") << "<Untagged>" << "<Untagged>" << false;
    QTest::newRow("other case is a new tag") << "Red" << "Red" << false;
    QTest::newRow("blank does nothing") << "   " << QString() << false;
}

void TestTagWidget::addedNamesAreChecked()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    // File c starts without tags, so afterwards it must hold exactly the stored name or nothing.
    select({m_files[2]});
    RecordingMessageBoxes boxes;
    QSignalSpy visible(m_editor.get(), &TagWidget::ensureVisible);
    // Fills the field as typing would, so that the check below can show it is emptied, even after
    // a refused name.
    m_editor->comboBox()->setEditText(typed);
    m_editor->addTag(typed);

    QCOMPARE(boxes.shown().size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(boxes.shown().first().informativeText.trimmed(), QStringLiteral("Tag name not allowed!"));
    QCOMPARE(m_files[2]->tags(), stored.isEmpty() ? QStringList() : QStringList{stored});
    QCOMPARE(m_library->project->allTags().contains(stored), !stored.isEmpty());
    // Adding the tag to the library and to the file is one step together.
    QCOMPARE(m_library->project->undoStack()->count(), stored.isEmpty() ? 0 : 1);
    QCOMPARE(m_recorded->actions("Properties").contains("tag assigned"), !stored.isEmpty());
    QVERIFY(m_editor->comboBox()->currentText().isEmpty());
    // Asked for once whatever became of the name, refused and blank ones included.
    QCOMPARE(visible.count(), 1);
}

void TestTagWidget::addingATagEveryoneHasStillLeavesOneStep()
{
    select({m_files[0], m_files[1]});
    m_editor->addTag("red");
    // Both files already have "red": it is not added twice, and the order of their tags stays as
    // it was.
    QCOMPARE(m_files[0]->tags(), (QStringList{"red", "blue"}));
    // A step is left although no file's tags changed.
    QCOMPARE(m_library->project->undoStack()->count(), 1);
    QCOMPARE(m_library->project->undoStack()->undoText(), QStringLiteral("add tag 'red'"));
    // "newTag" tells whether the library lacked the tag before, and it already had "red".
    QCOMPARE(m_recorded->detailsOf("tag assigned").value("newTag"), QStringLiteral("false"));
    QCOMPARE(m_recorded->detailsOf("tag assigned").value("files"), QStringLiteral("2"));
}

void TestTagWidget::noSelectionAddsToTheLibraryOnly()
{
    select({});
    QVERIFY(!m_editor->comboBox()->isEnabled());
    QVERIFY(m_editor->tagLabels().isEmpty());
    // The combo box is disabled, so the method is called directly. The tag still goes into the
    // library, with 0 files recorded.
    m_editor->addTag("lonely");
    QVERIFY(m_library->project->allTags().contains("lonely"));
    QCOMPARE(m_recorded->detailsOf("tag assigned").value("files"), QStringLiteral("0"));
    QCOMPARE(m_recorded->detailsOf("tag assigned").value("newTag"), QStringLiteral("true"));
}

void TestTagWidget::chipShowsTagNamesAsTyped()
{
    TagLabel chip("<b>x</b> & A&B", TagLabel::OnAllSelected, nullptr);
    QCOMPARE(chip.text(), QStringLiteral("<b>x</b> & A&B"));
    const QString tip = chip.findChild<ElidedLabel *>()->toolTip();
    // The tooltip is rich text with the name in bold, so the name's own markup has to be escaped
    // there. text() above returns it unescaped.
    QVERIFY(tip.contains("<b>&lt;b&gt;x&lt;/b&gt; &amp; A&amp;B</b>"));
    QVERIFY(chip.findChild<QToolButton *>()->defaultAction()->toolTip().contains("&lt;b&gt;x"));
    QSignalSpy removed(&chip, &TagLabel::removeTag);
    chip.findChild<QToolButton *>()->click();
    QCOMPARE(removed.count(), 1);
    // The signal carries the chip itself, which tells a receiver with several chips which one was
    // clicked.
    QCOMPARE(removed.first().first().value<TagLabel *>(), &chip);
    // A new text must also renew the tooltip, because chips are reused for other tags.
    chip.setText("other");
    QVERIFY(chip.findChild<ElidedLabel *>()->toolTip().contains("<b>other</b>"));
}

void TestTagWidget::changesElsewhereRebuildTheChips()
{
    select({m_files[0]});
    m_editor->comboBox()->setEditText("half typed");
    // A new library list refills the combo box, which drops the half-typed text.
    m_library->project->setAllTags({"blue", "red", "more"});
    QCOMPARE(m_editor->comboBox()->count(), 3);
    QVERIFY(m_editor->comboBox()->currentText().isEmpty());
    // Setting the file's tags directly is enough to renew the chips; select() isn't called again.
    m_files[0]->setTags({"only"});
    QCOMPARE(chipTexts(), QStringList{"only"});
}

QTEST_MAIN(TestTagWidget)
#include "tst_tagwidget.moc"
