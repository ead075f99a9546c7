/*
 * Feeds hand-written libraries in the text and XML formats to the reader and checks the resulting
 * `Project` or the error message. A test usually passes its bytes to `write()`, which stores them
 * as a new file in the shared `m_tree`, loads that path with `loadError()`, where an empty string
 * means success, and then looks at the project. `initTestCase()` has to come first, since it makes
 * both the prototypes and the tree. Failures fall into two groups: a file refused up front leaves
 * the library as it was, while one that fails in its body leaves it empty.
 */
#include "framework/core/errordoesnotexist.h"
#include "framework/core/filetools.h"
#include "framework/properties/propertytextsourcebuffer.h"
#include "library/datamodelbootstrap.h"
#include "library/datamodelreader.h"
#include "tests/support/changecounter.h"
#include "tests/support/samplelibrary.h"
#include "tests/support/temporarytree.h"

#include <QDomDocument>
#include <QtTest>

namespace {

const QByteArray TextHeader("!ptf-1 hemloom_zidididaz schema=1 app=9.9\n");

QByteArray xmlLibrary(const QByteArray &version, const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hemloom_zidididaz version=\"" + version + "\">" + body
           + "</hemloom_zidididaz>\n";
}

// A 1.0 record: its threads are complete thread elements without ids.
QByteArray oldRecord(const QByteArray &path, const QList<QByteArrayList> &threads, bool withThreads = true)
{
    QByteArray record = "<file><absolute_file_path>" + path + "</absolute_file_path>";
    // Without threads the element is left out altogether, which is a different input from an empty
    // `<threads>`.
    if (withThreads) {
        record += "<threads>";
        // Each inner list must hold colour, name and chart, in this order; `at()` does not allow a
        // shorter one.
        for (const QByteArrayList &thread : threads)
            record += "<thread><color>" + thread.at(0) + "</color><color_name>" + thread.at(1)
                      + "</color_name><chart>" + thread.at(2) + "</chart></thread>";
        record += "</threads>";
    }
    return record + "</file>";
}

// A pool entry copied into plain values, so that tests can compare it field by field.
struct ThreadText
{
    QString color;
    QString name;
    QString chart;
    int id;
};

QList<ThreadText> poolOf(Project &project)
{
    QList<ThreadText> threads;
    for (int i = 0; i < project.threadPool()->count(); ++i) {
        const Thread *thread = project.threadPool()->at(i);
        // QColor::name() gives "#rrggbb" in lower case, so "red" and "#FF0000" in a file both show
        // up here as "#ff0000".
        threads.append({thread->color().name(), thread->colorName(), thread->chart(), thread->id()});
    }
    return threads;
}

// `count` text records, each with the same members.
QByteArray textRecords(int count, const QByteArray &members = QByteArray())
{
    // The blank after each record separates it from the next: a count of 2 gives "{file} {file} ".
    return ("{file" + members + "} ").repeated(count);
}

QStringList elementNames(const QDomElement &parent)
{
    QStringList names;
    // Goes through direct children in document order and passes over text nodes, so the result
    // shows the order of the elements too.
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

} // namespace

class TestDataModelReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedFileLeavesLibraryUnchanged_data();
    void refusedFileLeavesLibraryUnchanged();
    void missingFileIsDoesNotExist();
    void failureInBodyEmptiesLibrary_data();
    void failureInBodyEmptiesLibrary();
    void textWithByteOrderMark();
    void manyRecordsReadAsWritten_data();
    void manyRecordsReadAsWritten();
    void characterAcrossALaterChunkEnd();
    void observersHearOnceAtTheEnd();
    void xmlVersionsReadWithoutUpgrade_data();
    void xmlVersionsReadWithoutUpgrade();
    void oldXmlLibraryIsUpgraded();
    void oldXmlLibraryWithoutFiles();
    void upgradeDocumentPlacesPoolAfterFiles();
    void checkDocumentVersion_data();
    void checkDocumentVersion();
    void limitsBoundWhatIsBuilt_data();
    void limitsBoundWhatIsBuilt();

private:
    QString write(const QByteArray &bytes);

    // Made in `initTestCase()`; `write()` and the test for a missing file depend on it.
    std::unique_ptr<TemporaryTree> m_tree;
};

void TestDataModelReader::initTestCase()
{
    // The file and thread prototypes are null until this call, so it comes before the first load.
    bootstrapDataModel();
    m_tree = std::make_unique<TemporaryTree>();
}

QString TestDataModelReader::write(const QByteArray &bytes)
{
    // Counts across all tests and rows, so each call writes a file of its own: library-1.hlml,
    // library-2.hlml and so on.
    static int counter = 0;
    const QString name = QStringLiteral("library-%1.hlml").arg(++counter);
    m_tree->file(name, bytes);
    return m_tree->path(name);
}

// Rows whose fault is found before the library is touched: a wrong header, root or version, XML
// that cannot become a document, or invalid UTF-8 near the start.
void TestDataModelReader::refusedFileLeavesLibraryUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // %1: the path

    const QString notValid = "'%1' is not a valid hemloomZidididaz project file";
    QTest::newRow("empty file") << QByteArray() << notValid;
    QTest::newRow("not ptf after !") << QByteArray("!abc hemloom_zidididaz schema=1\n{}") << notValid;
    QTest::newRow("blank before text header") << " " + TextHeader + "{}" << notValid;
    // Column 7 is the place right after "!ptf-2", where the format number ends.
    QTest::newRow("newer text format") << QByteArray("!ptf-2 hemloom_zidididaz schema=1\n{}")
                                       << "project file error: file uses a newer, unknown text format (at / 1:7)";
    QTest::newRow("text header without schema") << QByteArray("!ptf-1 hemloom_zidididaz app=1\n{}")
                                                << "project file error: header is missing the schema field (at / 1:31)";
    QTest::newRow("other text root") << QByteArray("!ptf-1 other_root schema=1\n{}")
                                     << "'%1' is a 'other_root' file, not a hemloomZidididaz project";
    QTest::newRow("newer text schema") << QByteArray("!ptf-1 hemloom_zidididaz schema=2\n{}")
                                       << "'%1' uses text schema 2; this build reads up to schema 1.";
    QTest::newRow("other xml root") << QByteArray("<library version=\"1.1\"/>")
                                    << "'%1' is not a hemloomZidididaz project file";
    QTest::newRow("xml without version") << QByteArray("<hemloom_zidididaz/>") << "'%1' has no valid format version";
    QTest::newRow("xml version not a number") << QByteArray("<hemloom_zidididaz version=\"abc\"/>")
                                              << "'%1' has no valid format version";
    QTest::newRow("newer xml version") << xmlLibrary("1.2", "")
                                       << "'%1' uses project format 1.2; this build reads up to format 1.1.";
    // The third segment alone makes 1.1.0 count as newer than 1.1, even though it is zero.
    QTest::newRow("xml version with third segment")
        << xmlLibrary("1.1.0", "") << "'%1' uses project format 1.1.0; this build reads up to format 1.1.";
    // A 1.0 file is parsed into a document before anything reaches the library, so broken XML
    // leaves the old content in place. The "truncated xml" row shows the opposite for 1.1, which
    // is streamed.
    QTest::newRow("broken old xml") << xmlLibrary("1.0", "<files><file></files>")
                                    << "XML parser error: Opening and ending tag mismatch. (line 2)";
    // Deep enough to overflow the stack of a document parser.
    const int depth = 80000;
    // The tags are balanced, so only the depth, 80000 against a limit of 64, can be the reason for
    // refusal.
    QTest::newRow("old xml nested deep")
        << xmlLibrary("1.0", "<files>" + QByteArray("<file>").repeated(depth) + QByteArray("</file>").repeated(depth)
                                 + "</files>")
        << "'%1' nests its elements more than 64 levels deep; it is no hemloomZidididaz project file";
    // Column 23 is the byte E9 itself: "{smart_folders=[" takes 16 columns and "/d/Ros" the next
    // six.
    QTest::newRow("invalid UTF-8 in text")
        << TextHeader + "{smart_folders=[/d/Ros\xE9]}" << "project file error: invalid UTF-8 (at / 2:23)";
}

void TestDataModelReader::refusedFileLeavesLibraryUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = write(bytes);
    const QSharedPointer<Project> project = makeSampleLibrary();
    // Puts one step on the undo stack, so that the test can also see whether a refused load drops
    // the history.
    project->addTag("undoable");
    // A message without %1 comes back from arg() as it is, so rows that do not name the path work
    // here too.
    QCOMPARE(loadError(*project, path), message.arg(path));
    // Refusing a file must not rewrite it.
    QCOMPARE(FileTools::readFile(path), bytes);
    // Built and changed in the same way as the loaded project, and so stands for its state before
    // the attempt.
    const QSharedPointer<Project> expected = makeSampleLibrary();
    expected->addTag("undoable");
    QVERIFY(project->valueEquals(*expected));
    QCOMPARE(project->missingFolders(), expected->missingFolders());
    QCOMPARE(project->undoStack()->count(), 1);
}

void TestDataModelReader::missingFileIsDoesNotExist()
{
    Project project;
    const QString path = m_tree->path("absent.hlml");
    try {
        // Loaded directly instead of through `loadError()`, because the type of the error matters
        // here and not only its text.
        project.load(path);
        QFAIL("no error");
    } catch (const ErrorDoesNotExist &error) {
        QCOMPARE(error.text(), QString("Failed to open file '%1'").arg(path));
    }
}

// These files have an acceptable header or version, so the library has already been cleared when
// the fault in the body turns up.
void TestDataModelReader::failureInBodyEmptiesLibrary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // a trailing "..." matches any rest

    QTest::newRow("unknown list element")
        << TextHeader + "{files=[{folder absolute_file_path=/a}]}" << "Unknown list element 'folder'";
    QTest::newRow("thread among files") << TextHeader + "{files=[{thread id=1}]}"
                                        << "cannot add property to list (expected item tag 'file'): wrong type";
    QTest::newRow("duplicate thread id")
        << TextHeader + "{thread_pool=[{thread id=3} {thread color=#ff0000 id=3}]}"
        << "Corrupt project: duplicate thread id 3 in pool";
    QTest::newRow("unknown thread id") << TextHeader
                                              + "{files=[{file absolute_file_path=/a threads=[0 7]}]"
                                                " thread_pool=[{thread id=0}]}"
                                       << "Corrupt project: file references unknown thread id 7";
    // Ids may lie far apart, and the lookup must still find 2000000000 and miss 7, which falls
    // between the two ids of the pool.
    QTest::newRow("unknown thread id, ids far apart")
        << TextHeader
               + "{files=[{file absolute_file_path=/a threads=[2000000000 7]}]"
                 " thread_pool=[{thread id=2000000000} {thread id=3}]}"
        << "Corrupt project: file references unknown thread id 7";
    QTest::newRow("negative thread id") << TextHeader + "{thread_pool=[{thread id=-1}]}"
                                        << "Corrupt project: invalid thread id -1 in pool";
    // 2147483647 is the largest 32-bit int. New threads are numbered upwards from the ids in the
    // pool, so this one would leave no next id.
    QTest::newRow("thread id without successor") << TextHeader + "{thread_pool=[{thread id=2147483647}]}"
                                                 << "Corrupt project: invalid thread id 2147483647 in pool";
    // What the writer never writes is damage, not something to read past.
    QTest::newRow("unknown key") << TextHeader + "{smart_folders=[/a] bogus_key=[1 2 3]}"
                                 << "project file error: unknown key 'bogus_key' (at /bogus_key 2:31)";
    // Column 17 is the inner bracket, the first place where a list stands instead of a text.
    QTest::newRow("list inside the folder list")
        << TextHeader + "{smart_folders=[[/a]]}" << "project file error: expected a value (at /smart_folders/ 2:17)";
    // The message begins like that of a single inner list: reading stops at the first unexpected
    // bracket, however many follow.
    QTest::newRow("lists nested 100,000 deep")
        << TextHeader + "{smart_folders=" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}"
        << "project file error: expected a value...";
    QTest::newRow("truncated text") << TextHeader + "{smart_folders=[/a] files=["
                                    << "project file error: unexpected end of file inside a list...";
    // In XML the same fault is wrapped in the list's own message, with the cause in brackets on a
    // second line.
    QTest::newRow("unknown list element in xml")
        << xmlLibrary("1.1", "<files><folder/></files>")
        << "Failed to read list 'file' from XML!\n(Unknown list element 'folder')";
    QTest::newRow("duplicate thread id in xml")
        << xmlLibrary("1.1", "<thread_pool><thread><id>3</id></thread><thread><id>3</id></thread></thread_pool>")
        << "Corrupt project: duplicate thread id 3 in pool";
    // The closing root tag and its newline are 21 bytes; the 22nd is the ">" of "</string>", so
    // the file ends in the middle of a tag.
    QTest::newRow("truncated xml") << xmlLibrary("1.1", "<smart_folders><string>/a</string>").chopped(22)
                                   << "XML parser error: ...";
}

void TestDataModelReader::failureInBodyEmptiesLibrary()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = write(bytes);
    const QSharedPointer<Project> project = makeSampleLibrary();
    project->addTag("undoable");
    // Attached before the load; it is cleared later so that only the append after the failure is
    // counted.
    ChangeCounter counter({project->fileList()});
    const QString error = loadError(*project, path);
    // The dots mark a prefix, for messages whose end depends on a position or on the XML parser's
    // wording.
    if (message.endsWith("..."))
        QVERIFY2(error.startsWith(message.chopped(3)), qPrintable(error));
    else
        QCOMPARE(error, message);
    // Neither the sample library's content nor the part read before the fault may remain.
    QVERIFY(isEmptyLibrary(*project));
    // The bracket is closed: changes reach observers at once again.
    counter.clear();
    project->fileList()->append(new File(project.data()));
    QCOMPARE(counter.changes(project->fileList()), 1);
}

void TestDataModelReader::textWithByteOrderMark()
{
    // The three bytes of the mark may stand before the header, although a blank there makes the
    // file invalid.
    const QString path = write("\xEF\xBB\xBF" + TextHeader + "{smart_folders=[/designs] all_tags=[b a]}");
    Project project;
    QCOMPARE(loadError(project, path), QString());
    QCOMPARE(project.smartFolders(), QStringList{"/designs"});
    // Stored as the file has it; only adding sorts.
    QCOMPARE(project.allTags(), (QStringList{"b", "a"}));
}

void TestDataModelReader::manyRecordsReadAsWritten_data()
{
    QTest::addColumn<int>("firstThreadId");
    QTest::newRow("pool ids from 0") << 0;
    QTest::newRow("pool ids far from 0") << 2000000000;
}

// More records than the reader looks at before it decides whether a member's
// texts repeat: names go from unique to one repeated text and back, tags and
// charts repeat throughout. Every text must come back as it was written.
void TestDataModelReader::manyRecordsReadAsWritten()
{
    QFETCH(int, firstThreadId);
    constexpr int Records = 1500;
    // Integer division picks the middle third: records 500 to 999 are all "Rose", while 499 is
    // "Design 499" and 1000 is "Design 1000".
    const auto nameOf = [](int i) { return i / 500 == 1 ? QStringLiteral("Rose") : QStringLiteral("Design %1").arg(i); };
    QByteArray text = TextHeader + "{files=[";
    for (int i = 0; i < Records; ++i) {
        // Record 7, for example, gets the path /d/7.pes, the tag t1 (7 % 3) and the second thread
        // of the pool (7 % 2).
        text += "{file absolute_file_path=\"/d/" + QByteArray::number(i) + ".pes\" name=\"" + nameOf(i).toUtf8()
                + "\" tags=[t" + QByteArray::number(i % 3) + "] threads=["
                + QByteArray::number(firstThreadId + i % 2) + "]}\n";
    }
    // The pool follows the files, so the records name thread ids that the reader has not met yet.
    text += "] thread_pool=[{thread chart=Madeira id=" + QByteArray::number(firstThreadId) + "} {thread chart=Madeira id="
            + QByteArray::number(firstThreadId + 1) + "}]}";
    Project project;
    QCOMPARE(loadError(project, write(text)), QString());
    const QList<QSharedPointer<IFile>> files = project.files();
    QCOMPARE(files.size(), Records);
    // Found by path, so the comparison does not depend on the order in which `files()` returns the
    // records.
    QHash<QString, QSharedPointer<IFile>> byPath;
    for (const QSharedPointer<IFile> &file : files)
        byPath.insert(file->path(), file);
    for (int i = 0; i < Records; ++i) {
        const QSharedPointer<IFile> file = byPath.value(QStringLiteral("/d/%1.pes").arg(i));
        QVERIFY2(file, qPrintable(QString::number(i)));
        QCOMPARE(file->name(), nameOf(i));
        QCOMPARE(file->tags(), QStringList{QStringLiteral("t%1").arg(i % 3)});
        // The ids themselves are compared, not positions in the pool; with a first id of
        // 2000000000 the two differ widely.
        QCOMPARE(file.staticCast<File>()->threadIds(), QList<int>{firstThreadId + i % 2});
    }
    QCOMPARE(project.threadPool()->count(), 2);
    QCOMPARE(project.threadPool()->at(1)->chart(), QString("Madeira"));
}

// A library read from the disk a chunk at a time: a character cut by the end
// of the second chunk is checked whole, and the file loads.
void TestDataModelReader::characterAcrossALaterChunkEnd()
{
    // The offset in bytes at which the second chunk ends, taken from the reader's own constant so
    // that the test follows a change of it.
    const qsizetype chunkEnd = 2 * qsizetype(PropertyTextSourceBuffer::DefaultChunkSize);
    QByteArray text = TextHeader + "{\n\tsmart_folders=[\n";
    QStringList folders;
    // Adds the folder to the file's text and to the expected list together, so the two cannot
    // drift apart.
    const auto addFolder = [&](const QByteArray &folder) {
        text += "\t\t\"" + folder + "\"\n";
        folders << QString::fromUtf8(folder);
    };
    // Stops early enough to leave room. An entry is a little over 1000 bytes, so even after the
    // last one about 1000 bytes remain before the chunk's end, and the filler below keeps a
    // positive length.
    for (int i = 0; text.size() < chunkEnd - 2048; ++i)
        addFolder("/designs/" + QByteArray::number(i) + '/' + QByteArray(1000, 'x'));
    // Three of the thread's four bytes before the chunk's end, one after it:
    // the most that the end of a chunk can leave for the next.
    const QByteArray thread = "\xF0\x9F\xA7\xB5";
    const QByteArray before = "/designs/";
    // Two tabs and the opening quote stand before the folder on its line.
    const qsizetype folderStart = text.size() + 3;
    // The filler takes up what is left after "/designs/", so the four-byte character starts
    // exactly 3 bytes before the chunk's end.
    addFolder(before + QByteArray(chunkEnd - 3 - folderStart - before.size(), 'y') + thread + "/spools");
    // Checks the layout itself; if the arithmetic were off, the load could succeed without a
    // character being cut.
    QCOMPARE(text.indexOf(thread), chunkEnd - 3);
    for (int i = 0; text.size() < 800 * 1024; ++i)
        addFolder("/more/" + QByteArray::number(i) + '/' + QByteArray(1000, 'z'));
    text += "\t]\n}\n";

    Project project;
    QCOMPARE(loadError(project, write(text)), QString());
    QCOMPARE(project.smartFolders(), folders);
}

void TestDataModelReader::observersHearOnceAtTheEnd()
{
    const QString path = write(TextHeader
                               + "{smart_folders=[/d] files=[{file absolute_file_path=/d/b threads=[0]}"
                                 " {file absolute_file_path=/d/a threads=[0]}] thread_pool=[{thread id=0}]}");
    Project project;
    // Gives the load something to clear, so that the clearing shows up as a change of the file
    // list.
    project.setFiles({QSharedPointer<File>(new File(&project))});
    ChangeCounter counter({project.smartFoldersProperty(), project.fileList(), project.threadPool()});
    QCOMPARE(loadError(project, path), QString());
    // Clearing is told before the reading starts, the reading once at its end.
    QCOMPARE(counter.changes(project.fileList()), 2);
    QCOMPARE(counter.changes(project.smartFoldersProperty()), 1);
    QCOMPARE(counter.changes(project.threadPool()), 2);
    // The file has /d/b before /d/a; the list comes out ordered by path.
    QCOMPARE(project.files().at(0)->path(), QString("/d/a"));
    // The highest id loaded is 0, so a thread added afterwards must get 1 and not an id already
    // taken.
    QCOMPARE(project.threadPool()->findOrAddThread(Qt::red, "", "")->id(), 1);
}

// The same content under three versions that need no upgrade; the row names tell which of the two
// ways of reading each one takes.
void TestDataModelReader::xmlVersionsReadWithoutUpgrade_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("1.1 streamed") << QByteArray("1.1");
    QTest::newRow("1 through the document") << QByteArray("1");
    QTest::newRow("0.9 through the document") << QByteArray("0.9");
}

void TestDataModelReader::xmlVersionsReadWithoutUpgrade()
{
    QFETCH(QByteArray, version);
    const QString path = write(xmlLibrary(
        version, "<smart_folders><string>/d</string></smart_folders><files><file>"
                 "<absolute_file_path>/d/a.pes</absolute_file_path><threads><int>4</int></threads></file></files>"
                 "<thread_pool><thread><color>#00ff00</color><id>4</id></thread></thread_pool>"));
    Project project;
    QCOMPARE(loadError(project, path), QString());
    QCOMPARE(project.smartFolders(), QStringList{"/d"});
    QCOMPARE(project.files().size(), 1);
    // The file names thread 4, while the pool's only thread is at position 0, so the colour is
    // found by id and not by index.
    QCOMPARE(project.files().at(0)->threads().at(0)->color(), QColor(0, 255, 0));
    // No upgrade took place, so the library counts as unmodified, unlike one loaded from 1.0.
    QVERIFY(project.undoStack()->isClean());
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestDataModelReader::oldXmlLibraryIsUpgraded()
{
    // Equal threads share a pool entry, numbered as they first appear. File b gives Red/M 0 and
    // Leaf 1, and its "red" is 0 again; file a reuses 0, then adds Red/Other as 2 and Odd as 3.
    const QByteArray body = "<smart_folders><string>/d</string></smart_folders><files>"
                            + oldRecord("/d/b.pes", {{"#FF0000", "Red", "M"}, {"#008000", "Leaf", ""},
                                                     {"red", "Red", "M"}})
                            + oldRecord("/d/a.pes", {{"red", "Red", "M"}, {"#ff0000", "Red", "Other"},
                                                     {"nonsense", "Odd", ""}})
                            + oldRecord("/d/c.pes", {}, false) + "</files>";
    const QString path = write(xmlLibrary("1.0", body));
    Project project;
    QCOMPARE(loadError(project, path), QString());

    const QList<ThreadText> pool = poolOf(project);
    // Six thread elements come down to four entries, since three of them are the same red with the
    // same name and chart.
    QCOMPARE(pool.size(), 4);
    QCOMPARE(pool.at(0).id, 0);
    QCOMPARE(pool.at(0).color, QString("#ff0000"));
    QCOMPARE(pool.at(0).name, QString("Red"));
    QCOMPARE(pool.at(0).chart, QString("M"));
    QCOMPARE(pool.at(1).name, QString("Leaf"));
    // Colour and name equal those of entry 0; the different chart alone makes it a thread of its
    // own.
    QCOMPARE(pool.at(2).chart, QString("Other"));
    QCOMPARE(pool.at(3).id, 3);
    // A colour that cannot be parsed does not cost the thread its place in the pool.
    QCOMPARE(pool.at(3).name, QString("Odd"));

    const QList<QSharedPointer<IFile>> files = project.files();
    QCOMPARE(files.size(), 3);
    const auto ids = [](const QSharedPointer<IFile> &file) { return file.staticCast<File>()->threadIds(); };
    QCOMPARE(files.at(0)->path(), QString("/d/a.pes"));
    QCOMPARE(ids(files.at(0)), (QList<int>{0, 2, 3}));
    // Now second because of its path, although it was read first and so gave the pool its ids 0
    // and 1. Its repeated thread stays in the list as a repeated id.
    QCOMPARE(ids(files.at(1)), (QList<int>{0, 1, 0}));
    // A record without a `<threads>` element loads with no threads instead of failing.
    QVERIFY(ids(files.at(2)).isEmpty());
    QCOMPARE(project.smartFolders(), QStringList{"/d"});
    // Counts as modified, with nothing to undo.
    QVERIFY(!project.undoStack()->isClean());
    QCOMPARE(project.undoStack()->count(), 0);
}

void TestDataModelReader::oldXmlLibraryWithoutFiles()
{
    const QString path = write(xmlLibrary("1.0", "<all_tags><string>t</string></all_tags>"));
    Project project;
    QCOMPARE(loadError(project, path), QString());
    QCOMPARE(project.allTags(), QStringList{"t"});
    QCOMPARE(project.threadPool()->count(), 0);
    // The upgrade counts as a modification even when there were no threads to move.
    QVERIFY(!project.undoStack()->isClean());
}

void TestDataModelReader::upgradeDocumentPlacesPoolAfterFiles()
{
    QDomDocument document;
    QVERIFY(document.setContent(xmlLibrary(
        "1.0", "<smart_folders/><files>"
                   + oldRecord("/d/a.pes", {{"#0000ff", "Blue", "C"}, {"blue", "Blue", "C"}})
                   + "</files><all_tags/>")));
    // The return value tells that the document was upgraded; it is changed in place, and the
    // checks below look at the same object.
    QVERIFY(DataModelReader::checkDocumentVersion(document));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.attribute("version"), QString("1.1"));
    // The pool goes directly behind `files`, not at the end of the root.
    QCOMPARE(elementNames(root), (QStringList{"smart_folders", "files", "thread_pool", "all_tags"}));
    const QDomElement pool = root.firstChildElement("thread_pool");
    QCOMPARE(elementNames(pool), QStringList{"thread"});
    QCOMPARE(elementNames(pool.firstChildElement()), (QStringList{"color", "color_name", "chart", "id"}));
    QCOMPARE(pool.firstChildElement().firstChildElement("color").text(), QString("#0000ff"));
    QCOMPARE(pool.firstChildElement().firstChildElement("id").text(), QString("0"));
    const QDomElement threads = root.firstChildElement("files").firstChildElement("file").firstChildElement("threads");
    QCOMPARE(elementNames(threads), (QStringList{"int", "int"}));
    // text() joins the texts of all children, so "00" means two ids of 0: both spellings of blue
    // became one thread.
    QCOMPARE(threads.text(), QString("00"));

    QDomDocument withoutFiles;
    QVERIFY(withoutFiles.setContent(xmlLibrary("1.0", "<smart_folders/>")));
    // Called directly here; with no `files` element to follow, the pool is added to the root all
    // the same.
    DataModelReader::upgradeDocument(withoutFiles);
    QCOMPARE(elementNames(withoutFiles.documentElement()), (QStringList{"smart_folders", "thread_pool"}));
}

// Only "1.0" as written asks for the upgrade. "1" and "1.0.0" pass as they are, so the comparison
// does not treat missing and zero segments as equal.
void TestDataModelReader::checkDocumentVersion_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("upgraded");
    QTest::newRow("1.0") << QByteArray("1.0") << true;
    QTest::newRow("1.0.0") << QByteArray("1.0.0") << false;
    QTest::newRow("1") << QByteArray("1") << false;
    QTest::newRow("1.1") << QByteArray("1.1") << false;
}

void TestDataModelReader::checkDocumentVersion()
{
    QFETCH(QByteArray, version);
    QFETCH(bool, upgraded);
    QDomDocument document;
    QVERIFY(document.setContent(xmlLibrary(version, "<files/>")));
    QCOMPARE(DataModelReader::checkDocumentVersion(document), upgraded);
    // A pool appears only through the upgrade, so its absence shows that the document was left
    // alone.
    QCOMPARE(document.documentElement().firstChildElement("thread_pool").isNull(), !upgraded);
}

void TestDataModelReader::limitsBoundWhatIsBuilt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("records");
    QTest::addColumn<qint64>("valueBytes");
    QTest::addColumn<qint64>("xmlNodes");
    QTest::addColumn<bool>("loads");

    // Far above what the rows reach, so in each row only the smaller limit can refuse the file.
    const qint64 many = 1000000;
    const QByteArray pool = "thread_pool=[{thread id=0} {thread id=1}]";
    // Exactly three records under a limit of three: the limit itself is still allowed.
    QTest::newRow("designs at the record limit") << TextHeader + "{files=[" + textRecords(3) + "]}" << 3ll << many
                                                 << many << true;
    QTest::newRow("one design past it") << TextHeader + "{files=[" + textRecords(4) + "]}" << 3ll << many << many
                                        << false;
    // Two designs and two threads make four records, one more than the limit, though neither list
    // passes it alone.
    QTest::newRow("thread colours count as records")
        << TextHeader + "{files=[" + textRecords(2) + "] " + pool + "}" << 3ll << many << many << false;
    QTest::newRow("xml designs past the record limit")
        << xmlLibrary("1.1", "<files>" + QByteArray("<file/>").repeated(4) + "</files>") << 3ll << many << many
        << false;
    // Refused for records as well, although a 1.0 file takes the way through a document.
    QTest::newRow("old xml designs past the record limit")
        << xmlLibrary("1.0", "<files>" + oldRecord("/a", {}).repeated(4) + "</files>") << 3ll << many << many
        << false;

    // Each text counts as a QString of its length, each list entry with its
    // slot as well.
    const QByteArray path = " absolute_file_path=/designs/a.pes";
    QTest::newRow("texts within the size limit")
        << TextHeader + "{files=[" + textRecords(10, path) + "]}" << many << 1000ll << many << true;
    // A path of 14 characters is 28 bytes as UTF-16, so a hundred of them are 2800, past the limit
    // of 1000. The ten in the row above have only 280 bytes of characters.
    QTest::newRow("texts past the size limit")
        << TextHeader + "{files=[" + textRecords(100, path) + "]}" << many << 1000ll << many << false;
    // The letters alone are only 2000 bytes; the limit of 10000 is passed because every entry's
    // own cost is counted too.
    QTest::newRow("tags past the size limit")
        << TextHeader + "{files=[{file tags=[" + QByteArray("a ").repeated(1000) + "]}]}" << many << 10000ll << many
        << false;
    // 3000 ids of four bytes each are 12000 bytes, so lists of numbers are bounded like lists of
    // texts.
    QTest::newRow("thread ids past the size limit")
        << TextHeader + "{files=[{file threads=[" + QByteArray("0 ").repeated(3000) + "]}] " + pool + "}" << many
        << 10000ll << many << false;
    QTest::newRow("folders past the size limit")
        << TextHeader + "{smart_folders=[" + QByteArray("/a ").repeated(1000) + "]}" << many << 10000ll << many
        << false;
    QTest::newRow("xml tags past the size limit")
        << xmlLibrary("1.1", "<files><file><tags>" + QByteArray("<string>a</string>").repeated(1000)
                                 + "</tags></file></files>")
        << many << 10000ll << many << false;

    // An older file becomes a document before any record is made.
    const QByteArray blanks = xmlLibrary("1.0", "<files>" + QByteArray("<file/>\n").repeated(200) + "</files>");
    // 200 elements and the 200 line breaks between them are about 400 nodes, which fits 1000 here
    // and is too much for the 100 of the next row.
    QTest::newRow("old xml within the node limit") << blanks << many << many << 1000ll << true;
    QTest::newRow("old xml past the node limit") << blanks << many << many << 100ll << false;
    // There are 103 elements, below the limit of 150; only together with the 100 texts "x" do they
    // pass it.
    QTest::newRow("old xml texts count as nodes")
        << xmlLibrary("1.0", "<files><file>" + QByteArray("x<a/>").repeated(100) + "</file></files>") << many << many
        << 150ll << false;
}

// Refused as the limit is passed, with a message that says why; the
// library is left empty or as it was, never half read.
void TestDataModelReader::limitsBoundWhatIsBuilt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, records);
    QFETCH(qint64, valueBytes);
    QFETCH(qint64, xmlNodes);
    QFETCH(bool, loads);

    const QString path = write(bytes);
    Project project;
    QString error;
    try {
        // Uses the reader directly, since this is where the small limits can be passed in.
        DataModelReader(LibraryLimits{records, valueBytes, xmlNodes}).load(&project, path);
    } catch (const Error &caught) {
        error = caught.text();
    }
    // A file within its limits only has to load without an error; what it holds is checked by
    // other tests.
    if (loads) {
        QCOMPARE(error, QString());
        return;
    }
    const QString tooLarge = QStringLiteral("'%1' holds more than any hemloomZidididaz library").arg(path);
    // The message stands at the start, or in brackets inside another one when the limit is passed
    // while an XML list is being read.
    QVERIFY2(error.startsWith(tooLarge) || error.contains("(" + tooLarge), qPrintable(error));
    // The project was empty to begin with, so this holds whether the file was refused up front or
    // the library was cleared after a failure in the body.
    QVERIFY(isEmptyLibrary(project));
}

QTEST_GUILESS_MAIN(TestDataModelReader)
#include "tst_datamodelreader.moc"
