/*
 * Checks tag edits against the two places a project keeps tags: its own list of known tags and the
 * tag list of each design. A test builds a project with library(), runs TagOperations on it, then
 * reads the known tags from the project and the designs' tags through designTags(). The undo stack
 * is watched as well, since an edit that touches several designs must land there as one step. The
 * two places need not agree: a design may carry a tag the known list lacks, and several cases rest
 * on that.
 */
#include "framework/properties/gundostack.h"
#include "library/file.h"
#include "library/project.h"
#include "library/tagoperations.h"
#include "tests/support/changecounter.h"

#include <QtTest>

namespace {

// A library with the known tags and one design per tag list, named d0, d1, ...
QSharedPointer<Project> library(const QStringList &known, const QList<QStringList> &designTags)
{
    QSharedPointer<Project> project(new Project);
    QList<QSharedPointer<IFile>> files;
    for (int i = 0; i < designTags.size(); ++i) {
        auto file = QSharedPointer<File>::create(project.data());
        file->setPath(QStringLiteral("/designs/d%1.pes").arg(i));
        file->setTags(designTags.at(i));
        files.append(file);
    }
    project->setFiles(files);
    project->setAllTags(known);
    // Whatever the set-up pushed is dropped last, so a count of 1 in a test stands for the
    // operation under test alone.
    project->undoStack()->clear();
    return project;
}

// The outer list follows the order of the project's files, so the expected values name designs by
// position: index 0 is d0.
QList<QStringList> designTags(const Project &project)
{
    QList<QStringList> tags;
    for (const QSharedPointer<IFile> &file : project.files())
        tags.append(file->tags());
    return tags;
}

} // namespace

class TestTagOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void edits_data();
    void edits();
    void renameIsOneUndoStepAndNotifiesOnce();
    void removeTagsIsOneUndoStep();
    void addTagIsUndoable();
    void unusedTagsInNaturalOrder();
    void removeUnusedTagsKeepsUsedOnly();
    void countFilesWithAnyTag();
};

void TestTagOperations::edits_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QList<QStringList>>("before");
    QTest::addColumn<QStringList>("knownAfter");
    QTest::addColumn<QList<QStringList>>("after");

    // The design's "c" is not a known tag; it stays on the design and is not added to the known
    // list either.
    QTest::newRow("remove a") << "remove a" << QStringList{"a", "b"} << QList<QStringList>{{"a", "c"}, {"b"}}
                              << QStringList{"b"} << QList<QStringList>{{"c"}, {"b"}};
    QTest::newRow("remove unknown tag changes nothing")
        << "remove q" << QStringList{"a"} << QList<QStringList>{{"a"}} << QStringList{"a"} << QList<QStringList>{{"a"}};
    // On the design "z" takes the place of "a" at index 1, while the known list {a, b, y} loses
    // "a" and gets "z" at its sorted place, the end.
    QTest::newRow("rename keeps the position and sorts the known tags")
        << "rename a z" << QStringList{"a", "b", "y"} << QList<QStringList>{{"c", "a"}, {"b"}}
        << QStringList{"b", "y", "z"} << QList<QStringList>{{"c", "z"}, {"b"}};
    // The known list had no "a" to rename, so it must not gain "z".
    QTest::newRow("rename of a tag only designs carry")
        << "rename a z" << QStringList{"b"} << QList<QStringList>{{"a"}} << QStringList{"b"}
        << QList<QStringList>{{"z"}};
    // The "z" at index 0 stays, the "a" after it goes instead of turning into a second "z", and
    // "c" moves up.
    QTest::newRow("rename onto a name the design carries keeps it once")
        << "rename a z" << QStringList{"a"} << QList<QStringList>{{"z", "a", "c"}} << QStringList{"z"}
        << QList<QStringList>{{"z", "c"}};
    QTest::newRow("rename onto a known name keeps it once")
        << "rename a z" << QStringList{"a", "z"} << QList<QStringList>{{"a"}} << QStringList{"z"}
        << QList<QStringList>{{"z"}};
    QTest::newRow("rename compares case-sensitively")
        << "rename a z" << QStringList{"A"} << QList<QStringList>{{"A"}} << QStringList{"A"}
        << QList<QStringList>{{"A"}};
}

void TestTagOperations::edits()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, known);
    QFETCH(QList<QStringList>, before);
    QFETCH(QStringList, knownAfter);
    QFETCH(QList<QStringList>, after);

    QSharedPointer<Project> project = library(known, before);
    TagOperations tags(project);
    // The operation is split at spaces, so a tag in these rows can't contain one: "item 9" would
    // become two words.
    const QStringList words = operation.split(u' ');
    // Every first word but "remove" runs the rename, which reads a third word, so such a row needs
    // both an old and a new name.
    if (words.at(0) == "remove")
        tags.removeTag(words.at(1));
    else
        tags.renameTag(words.at(1), words.at(2));
    QCOMPARE(project->allTags(), knownAfter);
    QCOMPARE(designTags(*project), after);

    // Undo gives the designs back their tags; the known tags stay as edited.
    if (project->undoStack()->count() > 0) {
        // A row that changes no design may leave the stack empty; where something was pushed, it
        // must be a single step however many designs changed.
        QCOMPARE(project->undoStack()->count(), 1);
        project->undoStack()->undo();
        QCOMPARE(designTags(*project), before);
        QCOMPARE(project->allTags(), knownAfter);
    }
}

void TestTagOperations::renameIsOneUndoStepAndNotifiesOnce()
{
    // One design has only the tag, one has it beside another, and one lacks it and must come
    // through untouched.
    QSharedPointer<Project> project = library({"a"}, {{"a"}, {"a", "b"}, {"c"}});
    const QSharedPointer<IFile> first = project->files().at(0);
    ChangeCounter counter({first->tagsProperty()});
    TagOperations(project).renameTag("a", "z");
    QCOMPARE(counter.changes(first->tagsProperty()), 1);
    QCOMPARE(project->undoStack()->count(), 1);
    QCOMPARE(project->undoStack()->undoText(), QStringLiteral("rename tag"));
    project->undoStack()->undo();
    // The extra parentheses keep the preprocessor from splitting the braced list into macro
    // arguments at its commas.
    QCOMPARE(designTags(*project), (QList<QStringList>{{"a"}, {"a", "b"}, {"c"}}));
    project->undoStack()->redo();
    QCOMPARE(designTags(*project), (QList<QStringList>{{"z"}, {"z", "b"}, {"c"}}));
}

void TestTagOperations::removeTagsIsOneUndoStep()
{
    QSharedPointer<Project> project = library({"a", "b", "c"}, {{"a", "b", "c"}, {"b"}, {"c"}});
    // Two tags go from two designs in one call: d0 keeps only "c", d1 ends with an empty list, and
    // the stack still gets one step, not one per tag or design.
    TagOperations(project).removeTags({"a", "b"});
    QCOMPARE(designTags(*project), (QList<QStringList>{{"c"}, {}, {"c"}}));
    QCOMPARE(project->allTags(), QStringList{"c"});
    QCOMPARE(project->undoStack()->count(), 1);
    project->undoStack()->undo();
    QCOMPARE(designTags(*project), (QList<QStringList>{{"a", "b", "c"}, {"b"}, {"c"}}));
}

void TestTagOperations::addTagIsUndoable()
{
    QSharedPointer<Project> project = library({"b"}, {});
    TagOperations tags(project);
    tags.addTag("a");
    // "b" is known already, so this call pushes nothing and the count below stays at 1.
    tags.addTag("b");
    QCOMPARE(project->allTags(), (QStringList{"a", "b"}));
    QCOMPARE(project->undoStack()->count(), 1);
    project->undoStack()->undo();
    // Undo does take back an added known tag, whereas the known tags changed by a removal or
    // rename stay as edited.
    QCOMPARE(project->allTags(), QStringList{"b"});
}

void TestTagOperations::unusedTagsInNaturalOrder()
{
    // Comparing character by character would put "item 10" first, as '1' sorts before '9'; natural
    // order compares 9 with 10. "unknown" is carried but not known, so it counts as used and never
    // as unused.
    QSharedPointer<Project> project = library({"item 10", "item 9", "used"}, {{"used", "unknown"}});
    QCOMPARE(TagOperations(project).unusedTags(), (QStringList{"item 9", "item 10"}));
    QCOMPARE(TagOperations(project).usedTags(), (QSet<QString>{"used", "unknown"}));
}

void TestTagOperations::removeUnusedTagsKeepsUsedOnly()
{
    QSharedPointer<Project> project = library({"a", "b"}, {{"b", "c"}});
    TagOperations(project).removeUnusedTags();
    QCOMPARE(project->allTags(), QStringList{"b"});
    // Only the known list changes here, and that clean-up leaves no undo step.
    QCOMPARE(project->undoStack()->count(), 0);
}

void TestTagOperations::countFilesWithAnyTag()
{
    QSharedPointer<Project> project = library({}, {{"a", "b"}, {"b"}, {"c"}, {}});
    TagOperations tags(project);
    // The first design carries both tags but counts once, so the result is 2 and not 3.
    QCOMPARE(tags.countFilesWithAnyTag({"a", "b"}), 2);
    QCOMPARE(tags.countFilesWithAnyTag({"A"}), 0);
    // An empty request matches no design, not even the one without tags.
    QCOMPARE(tags.countFilesWithAnyTag({}), 0);
}

QTEST_GUILESS_MAIN(TestTagOperations)
#include "tst_tagoperations.moc"
