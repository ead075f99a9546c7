/*
 * Exercises the File record of a Project: its defaults and member order, which setters record undo
 * commands and which store silently, how tags are edited, how stored thread ids turn into threads
 * through the project's pool, and how records sort by path. The data model is bootstrapped once
 * before the tests run, and each test then builds its own Project, so undo and pool state do not
 * carry over. Values go in through File's setters and are read back through getters, raw member
 * properties and the texts on the undo stack. The undo tests take their edits as callables from
 * data tables, so one body serves several kinds of edit.
 */
#include "framework/properties/gundostack.h"
#include "library/datamodelbootstrap.h"
#include "library/file.h"
#include "library/naturalorder.h"
#include "library/project.h"
#include "library/threadpool.h"
#include "tests/support/changecounter.h"
#include "tests/support/recordinglogsink.h"

#include <QCryptographicHash>
#include <QtTest>

#include <functional>

namespace {

using FileEdit = std::function<void(File &)>;

// Goes by count(), which includes commands already undone, from oldest to newest. Comparing the
// whole list checks the number of commands and their wording in one step.
QStringList undoTexts(const QUndoStack *stack)
{
    QStringList texts;
    for (int i = 0; i < stack->count(); ++i)
        texts << stack->text(i);
    return texts;
}

} // namespace

// Data columns can hold a callable only if its type is known to the metatype system. The macro
// specializes a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FileEdit)

class TestFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newFileHasDefaults();
    void membersInSchemaOrder();
    void digestIsStoredAsLowerCaseHex();
    void derivedValuesAreStoredWithoutUndo();
    void userEditsAreUndoable_data();
    void userEditsAreUndoable();
    void equalUserEditRecordsNothing_data();
    void equalUserEditRecordsNothing();
    void notesEditsMergePerRecord();
    void addTag_data();
    void addTag();
    void removeTag_data();
    void removeTag();
    void threadsResolveThroughPool();
    void unknownThreadIdIsSkippedWithWarning();
    void setThreadsFindsOrAddsInPool();
    void sortsInNaturalOrderOfPath();
};

void TestFile::initTestCase()
{
    // Qt Test calls this slot once, ahead of the other tests, so the setup is in place before the
    // first File is built.
    bootstrapDataModel();
}

void TestFile::newFileHasDefaults()
{
    Project project;
    File file(&project);
    QCOMPARE(file.path(), QString());
    QCOMPARE(file.fileSize(), 0u);
    QCOMPARE(file.modificationDate(), 0u);
    QVERIFY(file.contentHash().isEmpty());
    QCOMPARE(file.name(), QString());
    // An unset size reads as -1 x -1, so an unknown size can be told from a real 0 x 0.
    QCOMPARE(file.designSize(), QSizeF(-1, -1));
    QCOMPARE(file.stitchCount(), 0);
    QVERIFY(file.threadIds().isEmpty());
    QVERIFY(file.threads().isEmpty());
    QCOMPARE(file.notes(), QString());
    QVERIFY(file.tags().isEmpty());
    QVERIFY(!file.isFavorite());
    QVERIFY(!file.hasStitches());
    QCOMPARE(file.prototype(), filePrototype());
    QVERIFY(file.valueEquals(*file.prototype()));
}

void TestFile::membersInSchemaOrder()
{
    Project project;
    File file(&project);
    // The names are compared as an ordered list, so a member that is moved or renamed fails here.
    QCOMPARE(file.memberNames(),
             (QStringList{"absolute_file_path", "file_size", "modification_date", "content_hash", "name",
                          "design_size", "stitch_count", "threads", "notes", "tags", "is_favorite"}));
    // Position i here must belong to position i in the name list above. A new member needs an
    // entry at the same place in both lists, or the loop below pairs the wrong ones or runs past
    // the end.
    const QList<Property *> accessors{file.pathProperty(),         file.fileSizeProperty(),
                                      file.modificationDateProperty(), file.contentHashProperty(),
                                      file.nameProperty(),         file.designSizeProperty(),
                                      file.stitchCountProperty(),  file.threadsProperty(),
                                      file.notesProperty(),        file.tagsProperty(),
                                      file.favoriteProperty()};
    const QStringList names = file.memberNames();
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(file.member(names.at(i)), accessors.at(i));
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(accessors.at(i)->parent(), static_cast<Property *>(&file));
    }
}

void TestFile::digestIsStoredAsLowerCaseHex()
{
    Project project;
    File file(&project);
    // An MD5 digest has 16 bytes and each byte becomes two hex digits, hence the 32 characters
    // expected below.
    const QByteArray digest = QCryptographicHash::hash("rose", QCryptographicHash::Md5);
    file.setContentHash(digest);
    // Reads the stored text itself, because contentHash() returns bytes and so cannot show which
    // letter case was stored.
    const QString stored = static_cast<PropertyString *>(file.contentHashProperty())->value();
    QCOMPARE(stored.size(), 32);
    QCOMPARE(stored, stored.toLower());
    QCOMPARE(stored, QString::fromLatin1(digest.toHex()));
    QCOMPARE(file.contentHash(), digest);
    // Clearing the hash must leave an empty text and read back as an empty digest.
    file.setContentHash(QByteArray());
    QCOMPARE(static_cast<PropertyString *>(file.contentHashProperty())->value(), QString());
    QVERIFY(file.contentHash().isEmpty());
}

void TestFile::derivedValuesAreStoredWithoutUndo()
{
    Project project;
    File file(&project);
    ChangeCounter counter({file.pathProperty(), file.stitchCountProperty()});
    file.setPath("/designs/rose.pes");
    file.setFileSize(1234);
    file.setModificationDate(1700000000);
    file.setName("Rose");
    file.setDesignSize(QSizeF(100, 80));
    file.setStitchCount(5000);
    file.setThreadIds({1, 2});
    // Seven setters have run and the stack is still empty, so undo cannot take back a path, a size
    // or a thread list set this way.
    QCOMPARE(project.undoStack()->count(), 0);
    QCOMPARE(file.path(), QString("/designs/rose.pes"));
    QCOMPARE(file.fileSize(), 1234u);
    QCOMPARE(file.modificationDate(), 1700000000u);
    QCOMPARE(file.designSize(), QSizeF(100, 80));
    QVERIFY(file.hasStitches());
    QCOMPARE(file.threadIds(), (QList<int>{1, 2}));
    QCOMPARE(counter.changes(file.pathProperty()), 1);
    // Storing the value already held must not notify: the counter stays at 1 after the second
    // 5000.
    file.setStitchCount(5000);
    QCOMPARE(counter.changes(file.stitchCountProperty()), 1);
}

// Each row names the member the edit touches and the one command text it must leave. setTags,
// addTag and removeTag change the same member but have their own texts, and setFavorite picks its
// text by the new value.
void TestFile::userEditsAreUndoable_data()
{
    QTest::addColumn<FileEdit>("prepare");
    QTest::addColumn<FileEdit>("edit");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("member");

    const FileEdit nothing = [](File &) {};
    QTest::newRow("notes") << nothing << FileEdit([](File &f) { f.setNotes("nice"); }) << "change notes"
                           << "notes";
    QTest::newRow("tags") << nothing << FileEdit([](File &f) { f.setTags({"b", "a"}); }) << "update file tags"
                          << "tags";
    QTest::newRow("add tag") << nothing << FileEdit([](File &f) { f.addTag("a"); }) << "add tag" << "tags";
    // Removing a tag and clearing the flag need something to remove first; on a default record
    // they would change nothing and record no command.
    QTest::newRow("remove tag") << FileEdit([](File &f) { f.setTags({"a"}); })
                                << FileEdit([](File &f) { f.removeTag("a"); }) << "remove tag" << "tags";
    QTest::newRow("mark favorite") << nothing << FileEdit([](File &f) { f.setFavorite(true); })
                                   << "mark as favorite" << "is_favorite";
    QTest::newRow("clear favorite") << FileEdit([](File &f) { f.setFavorite(true); })
                                    << FileEdit([](File &f) { f.setFavorite(false); }) << "clear favorite flag"
                                    << "is_favorite";
}

void TestFile::userEditsAreUndoable()
{
    QFETCH(FileEdit, prepare);
    QFETCH(FileEdit, edit);
    QFETCH(QString, undoText);
    QFETCH(QString, member);
    Project project;
    File file(&project);
    // Gets the same preparation but not the edit, so it holds the state that undo must restore.
    File before(&project);
    prepare(file);
    prepare(before);
    // Preparation can push commands of its own, for example setTags on both records in the "remove
    // tag" row. Clearing drops the commands but keeps the values, so what follows counts the edit
    // alone.
    project.undoStack()->clear();

    edit(file);
    QCOMPARE(undoTexts(project.undoStack()), QStringList{undoText});
    // Without this check, an edit that does nothing to the member would also pass the comparison
    // after undo.
    QVERIFY(!file.member(member)->valueEquals(*before.member(member)));
    project.undoStack()->undo();
    QVERIFY(file.member(member)->valueEquals(*before.member(member)));
    project.undoStack()->redo();
    QVERIFY(!file.member(member)->valueEquals(*before.member(member)));
}

// The rows start from a favorite with the notes "note" and the tags b, a. Tags match by exact
// case, so removing "A" finds nothing and must leave no command behind.
void TestFile::equalUserEditRecordsNothing_data()
{
    QTest::addColumn<FileEdit>("edit");
    QTest::newRow("favorite on favorite") << FileEdit([](File &f) { f.setFavorite(true); });
    QTest::newRow("same notes") << FileEdit([](File &f) { f.setNotes("note"); });
    QTest::newRow("same tags") << FileEdit([](File &f) { f.setTags({"b", "a"}); });
    QTest::newRow("remove absent tag") << FileEdit([](File &f) { f.removeTag("c"); });
    QTest::newRow("remove tag of other case") << FileEdit([](File &f) { f.removeTag("A"); });
}

void TestFile::equalUserEditRecordsNothing()
{
    QFETCH(FileEdit, edit);
    Project project;
    File file(&project);
    file.setFavorite(true);
    file.setNotes("note");
    file.setTags({"b", "a"});
    // The three setup edits are undoable themselves, so their commands have to go before the edit
    // under test is counted.
    project.undoStack()->clear();
    edit(file);
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestFile::notesEditsMergePerRecord()
{
    Project project;
    File first(&project);
    File second(&project);
    // Three edits in a row on one record fold into a single command, so one undo goes from "note"
    // straight back to the empty text and not to "no".
    first.setNotes("n");
    first.setNotes("no");
    first.setNotes("note");
    QCOMPARE(undoTexts(project.undoStack()), QStringList{"change notes"});
    // The same kind of edit on another record must start a new command; if it merged, undoing one
    // record's notes would involve the other's.
    second.setNotes("other");
    QCOMPARE(project.undoStack()->count(), 2);
    project.undoStack()->undo();
    project.undoStack()->undo();
    QCOMPARE(first.notes(), QString());
    QCOMPARE(second.notes(), QString());
}

void TestFile::addTag_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("between two") << QStringList{"a", "c"} << "b" << QStringList{"a", "b", "c"};
    // Adding does not look for duplicates, so the list may hold the same tag twice.
    QTest::newRow("present tag added again") << QStringList{"a"} << "a" << QStringList{"a", "a"};
    // Digit runs compare as numbers, so 9 comes before 10; plain text order would put Tag10 first
    // because "1" sorts before "9".
    QTest::newRow("by number") << QStringList{"Tag10"} << "Tag9" << QStringList{"Tag9", "Tag10"};
    // Adding sorts the whole list and does not just find a place for the new tag: z, b plus m
    // becomes b, m, z, and the earlier order is lost.
    QTest::newRow("unsorted list is sorted") << QStringList{"z", "b"} << "m" << QStringList{"b", "m", "z"};
}

void TestFile::addTag()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, tag);
    QFETCH(QStringList, expected);
    Project project;
    File file(&project);
    file.setTags(tags);
    file.addTag(tag);
    QCOMPARE(file.tags(), expected);
}

void TestFile::removeTag_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("case-sensitive") << QStringList{"a"} << "A" << QStringList{"a"};
    // One call takes out one occurrence, so a tag held twice is still there afterwards.
    QTest::newRow("first of duplicates") << QStringList{"a", "a"} << "a" << QStringList{"a"};
    // Unlike adding, removing does not sort: c, b, a without b stays c, a.
    QTest::newRow("order kept") << QStringList{"c", "b", "a"} << "b" << QStringList{"c", "a"};
}

void TestFile::removeTag()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, tag);
    QFETCH(QStringList, expected);
    Project project;
    File file(&project);
    file.setTags(tags);
    file.removeTag(tag);
    QCOMPARE(file.tags(), expected);
}

void TestFile::threadsResolveThroughPool()
{
    Project project;
    ThreadPool *pool = project.threadPool();
    const QSharedPointer<Thread> red = pool->findOrAddThread(Qt::red, "Red", "");
    const QSharedPointer<Thread> blue = pool->findOrAddThread(Qt::blue, "Blue", "");
    File file(&project);
    // Blue is listed twice on purpose: order and repeats must survive the lookup, giving three
    // entries and not two distinct ones.
    file.setThreadIds({blue->id(), red->id(), blue->id()});
    const QList<QSharedPointer<IThread>> threads = file.threads();
    QCOMPARE(threads.size(), 3);
    // Shared pointers compare by address, so this shows that the pool's own thread object comes
    // back and not an equal copy.
    QCOMPARE(threads.at(0), qSharedPointerCast<IThread>(blue));
    QCOMPARE(threads.at(1), qSharedPointerCast<IThread>(red));
    QCOMPARE(threads.at(2)->colorName(), QString("Blue"));
}

void TestFile::unknownThreadIdIsSkippedWithWarning()
{
    Project project;
    ThreadPool *pool = project.threadPool();
    // The colors and names all differ, so six separate threads are added. The checks below rely on
    // ids counting up from 0 in order of adding, so that id 3 is the thread named "3".
    for (int id = 0; id <= 5; ++id)
        pool->findOrAddThread(QColor(id, 0, 0), QString::number(id), "");
    File file(&project);
    file.setPath("/designs/rose.pes");
    file.setThreadIds({3, 99, 5});
    // Created after the setters, so that the messages compared below belong to the lookup.
    RecordingLogSink sink;
    const QList<QSharedPointer<IThread>> threads = file.threads();
    QCOMPARE(threads.size(), 2);
    QCOMPARE(threads.at(0)->colorName(), QString("3"));
    QCOMPARE(threads.at(1)->colorName(), QString("5"));
    QCOMPARE(sink.messages("File"), QStringList{"unresolved thread id 99 in \"/designs/rose.pes\""});
    // The lookup skips 99 but leaves it stored. threads() can therefore be shorter than
    // threadIds(), here 2 against 3, and an index into one does not fit the other.
    QCOMPARE(file.threadIds(), (QList<int>{3, 99, 5}));
}

void TestFile::setThreadsFindsOrAddsInPool()
{
    Project project;
    const QSharedPointer<IThread> same1(new Thread(nullptr));
    const QSharedPointer<IThread> same2(new Thread(nullptr));
    // Two separate objects get equal content, to show that the pool matches threads by value and
    // not by address.
    for (const QSharedPointer<IThread> &thread : {same1, same2}) {
        thread->setColor(Qt::red);
        thread->setColorName("Rose");
    }
    const QSharedPointer<Thread> known = project.threadPool()->findOrAddThread(Qt::green, "Leaf", "Madeira");

    File file(&project);
    file.setThreads({same1, same2, QSharedPointer<IThread>(new Thread(nullptr))});
    const QList<int> ids = file.threadIds();
    QCOMPARE(ids.size(), 3);
    QCOMPARE(ids.at(0), ids.at(1));
    QVERIFY(ids.at(0) != known->id());
    // Leaf was there before, the two Rose threads share one entry, and the default thread adds the
    // third.
    QCOMPARE(project.threadPool()->count(), 3);
    QCOMPARE(project.undoStack()->count(), 0);

    // Another default thread must find the entry made for the first one, so the id is reused and
    // the pool does not grow.
    file.setThreads({QSharedPointer<IThread>(new Thread(nullptr))});
    QCOMPARE(file.threadIds(), QList<int>{ids.at(2)});
}

void TestFile::sortsInNaturalOrderOfPath()
{
    Project project;
    const QSharedPointer<File> two(new File(&project));
    const QSharedPointer<File> ten(new File(&project));
    two->setPath("/d/file2.pes");
    ten->setPath("/d/file10.pes");
    QCOMPARE(two->sortKey(), QString("/d/file2.pes"));
    // The number decides: 2 comes before 10, although "1" sorts before "2" as text.
    QVERIFY(two->sortsBefore(ten->sortKey()));
    QVERIFY(!ten->sortsBefore(two->sortKey()));
    // A key must not sort before itself; sort algorithms need such a strict order.
    QVERIFY(!two->sortsBefore(two->sortKey()));
    QVERIFY(fileLessByPath(two, ten));
    QVERIFY(!fileLessByPath(ten, two));
}

// Runs on a QCoreApplication, without a GUI. The moc output is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFile)
#include "tst_file.moc"
