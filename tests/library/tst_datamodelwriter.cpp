/*
 * Checks saving a project to disk and reading it back, in text form and in XML. The tests build a
 * Project in memory, save it through Project::save or DataModelWriter::write, then compare the
 * bytes with a new serialization or load the file and compare values and ids. bootstrapDataModel()
 * runs once before the first project is made. The application version and the no-omit environment
 * variable are shared by the whole process, so cleanup() puts them back after each test, also
 * after a failed one.
 */
#include "framework/app/applicationversion.h"
#include "framework/properties/propertyserializer.h"
#include "library/datamodelbootstrap.h"
#include "library/datamodelwriter.h"
#include "tests/support/childprocess.h"
#include "tests/support/samplelibrary.h"
#include "tests/support/temporarytree.h"

#include <QDir>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>

namespace {

QByteArray textOf(Project &project)
{
    PropertySerializer serializer;
    return serializeProjectText(serializer, &project);
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Ids in pool order, so comparing two lists checks the order as well as the ids.
QList<int> poolIds(Project &project)
{
    QList<int> ids;
    for (int i = 0; i < project.threadPool()->count(); ++i)
        ids << project.threadPool()->at(i)->id();
    return ids;
}

} // namespace

class TestDataModelWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void headerLine_data();
    void headerLine();
    void rootMembersAreAlwaysWritten();
    void defaultsAreLeftOut();
    void savedLibraryLoadsEqual_data();
    void savedLibraryLoadsEqual();
    void saveDropsUnusedThreads();
    void saveCreatesMissingFolder();
    void failedCommitKeepsOldFile();
    void failedSaveReportsPathAfterPruning();
};

void TestDataModelWriter::initTestCase()
{
    bootstrapDataModel();
}

void TestDataModelWriter::cleanup()
{
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Hemloom::ApplicationVersion));
    qunsetenv("VLM_TEXT_NO_OMIT");
}

void TestDataModelWriter::headerLine_data()
{
    QTest::addColumn<QString>("appVersion");
    QTest::addColumn<QByteArray>("header");
    // The expected version is spelled out, so this row has to change together with
    // Hemloom::ApplicationVersion.
    QTest::newRow("this build") << QString::fromLatin1(Hemloom::ApplicationVersion)
                                << QByteArray("!ptf-1 hemloom_zidididaz schema=1 app=2.4.0\n");
    // Without a version the app= part goes away together with the space before it.
    QTest::newRow("no version") << QString() << QByteArray("!ptf-1 hemloom_zidididaz schema=1\n");
}

void TestDataModelWriter::headerLine()
{
    QFETCH(QString, appVersion);
    QFETCH(QByteArray, header);
    QCoreApplication::setApplicationVersion(appVersion);
    Project project;
    const QByteArray text = textOf(project);
    // Takes the first line with its line feed. Without any line feed indexOf gives -1, so left(0)
    // is empty and the check fails.
    QCOMPARE(text.left(text.indexOf('\n') + 1), header);
}

void TestDataModelWriter::rootMembersAreAlwaysWritten()
{
    Project project;
    const QByteArray text = textOf(project);
    qsizetype position = 0;
    for (const char *member : {"preset_collections=", "smart_folders=", "files=", "thread_pool=", "all_tags="}) {
        // Each search starts at the previous hit, so the order is checked too. A member not found
        // gives -1 and fails, as does one found at offset 0, where the header stands.
        const qsizetype found = text.indexOf(member, position);
        QVERIFY2(found > position, member);
        position = found;
    }
}

void TestDataModelWriter::defaultsAreLeftOut()
{
    Project project;
    QSharedPointer<File> file(new File(&project));
    file->setPath("/d/a.pes");
    file->setThreadIds({project.threadPool()->findOrAddThread(QColor(), "", "")->id()});
    project.setFiles({file});
    const QByteArray omitted = textOf(project);
    QVERIFY(omitted.contains("absolute_file_path=/d/a.pes"));
    QVERIFY(!omitted.contains("file_size"));
    QVERIFY(!omitted.contains("color_name"));
    QVERIFY(omitted.contains("id=0"));

    // The variable takes effect between two calls in one process, so it is not read once and kept.
    qputenv("VLM_TEXT_NO_OMIT", "");
    const QByteArray full = textOf(project);
    QVERIFY(full.contains("file_size=0"));
    QVERIFY(full.contains("color_name"));
}

void TestDataModelWriter::savedLibraryLoadsEqual_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("text form") << 1;
    QTest::newRow("xml form") << 2;
}

void TestDataModelWriter::savedLibraryLoadsEqual()
{
    QFETCH(int, format);
    TemporaryTree tree;
    const QString path = tree.path("hemloom-zidididaz.hlml");
    const QSharedPointer<Project> saved = makeSampleLibrary();
    PropertySerializer serializer;
    DataModelWriter::write(serializer, saved.data(), path, format);
    if (format == 1)
        QCOMPARE(readBytes(path), textOf(*saved));

    Project loaded;
    QCOMPARE(loadError(loaded, path), QString());
    QVERIFY(loaded.valueEquals(*saved));
    QCOMPARE(loaded.undoStack()->count(), 0);
    QVERIFY(loaded.undoStack()->isClean());
    // The missing folders are no part of the file.
    QVERIFY(loaded.missingFolders().isEmpty());
    // Ids survive, and records resolve them to the same colours.
    QCOMPARE(poolIds(loaded), poolIds(*saved));
    const QSharedPointer<IFile> rose = loaded.files().at(0);
    QCOMPARE(rose->path(), QString("/designs/rose 2.pes"));
    QCOMPARE(rose->threads().size(), 3);
    QCOMPARE(rose->threads().at(1)->colorName(), QString("Leaf \"green\""));
    QCOMPARE(rose->contentHash(), QByteArray::fromHex("0123456789abcdef0123456789abcdef"));
}

void TestDataModelWriter::saveDropsUnusedThreads()
{
    TemporaryTree tree;
    const QString path = tree.path("library.hlml");
    Project project;
    // Four different colours, so each call adds a thread instead of finding one; the ids are 0 to
    // 3.
    for (int i = 0; i < 4; ++i)
        project.threadPool()->findOrAddThread(QColor(i, i, i), QString(), QString());
    QSharedPointer<File> file(new File(&project));
    file->setPath("/d/a.pes");
    // Threads 0 and 2 are used by no file. Saving removes them from the project in memory as well
    // as from the file, and the rest keep their ids and their pool order, hence 1, 3 and not 3, 1.
    file->setThreadIds({3, 1});
    project.setFiles({file});
    project.save(path);
    QCOMPARE(poolIds(project), (QList<int>{1, 3}));
    Project loaded;
    loaded.load(path);
    QCOMPARE(poolIds(loaded), (QList<int>{1, 3}));
    QCOMPARE(project.undoStack()->count(), 0);

    // Without files no thread is in use, so the pool is saved empty. Loading again into the same
    // project must replace its two threads.
    project.setFiles({});
    project.save(path);
    loaded.load(path);
    QCOMPARE(loaded.threadPool()->count(), 0);
}

void TestDataModelWriter::saveCreatesMissingFolder()
{
    TemporaryTree tree;
    const QString path = tree.path("new/data/folder/hemloom-zidididaz.hlml");
    const QSharedPointer<Project> project = makeSampleLibrary();
    project->save(path);
    QCOMPARE(readBytes(path), textOf(*project));
}

// The new content is too large for the process's file size limit, so the
// save file cannot be written: the old library must stay as it was, and no
// temporary file may be left beside it.
void TestDataModelWriter::failedCommitKeepsOldFile()
{
    TemporaryTree tree;
    const QByteArray old("!ptf-1 hemloom_zidididaz schema=1\n{}\n");
    tree.file("hemloom-zidididaz.hlml", old);
    const QString path = tree.path("hemloom-zidididaz.hlml");
    const QSharedPointer<Project> project = makeSampleLibrary();
    // Larger than the limit, yet small enough to sit in a write buffer until
    // the commit (where a failure used to go unnoticed).
    QVERIFY(textOf(*project).size() > 256);
    QVERIFY(textOf(*project).size() < 4096);

    // The limit holds for a whole process and cannot be raised again without privilege, so it is
    // set in a child.
    const ChildResult child = runInChild([&] {
        // The default action of this signal would kill the child; ignored, the write fails with an
        // error that save() can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256, 256};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            project->save(path);
            std::fputs("saved", stderr);
        } catch (const Error &error) {
            std::fputs(error.text().toUtf8().constData(), stderr);
        }
    });
    QVERIFY(child.exitedNormally);
    QVERIFY2(child.standardError.startsWith("Failed to write " + path.toUtf8() + ": "), child.standardError);
    QCOMPARE(readBytes(path), old);
    // Hidden files are listed too, since a temporary file may have a name with a leading dot.
    QCOMPARE(QDir(tree.root()).entryList(QDir::Files | QDir::Hidden), QStringList{"hemloom-zidididaz.hlml"});
}

void TestDataModelWriter::failedSaveReportsPathAfterPruning()
{
    TemporaryTree tree;
    tree.file("blocker", QByteArray("a file, not a folder"));
    const QString path = tree.path("blocker/hemloom-zidididaz.hlml");
    Project project;
    project.threadPool()->findOrAddThread(Qt::red, "Red", "");
    QString message;
    try {
        project.save(path);
    } catch (const Error &error) {
        message = error.text();
    }
    QVERIFY2(message.startsWith("Failed to write " + path + ": "), qPrintable(message));
    // The unused thread is gone although nothing was written: pruning comes before the write and
    // is not undone by its failure.
    QCOMPARE(project.threadPool()->count(), 0);
}

QTEST_GUILESS_MAIN(TestDataModelWriter)
#include "tst_datamodelwriter.moc"
