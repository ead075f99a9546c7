/*
 * Checks the file helpers on real temporary folders: reading, whole and piecewise writing,
 * copying, deleting, recursive removal, collecting files, and the path and wildcard functions. A
 * typical test builds a tree, runs one helper, and then compares both the contents and the
 * complete list of files left, so that stray temporary files show up. A second tree often plays
 * the part of data outside the folder, which links point to and which must stay untouched.
 * Failures are compared as message text, and conditions that would affect the whole process are
 * set up in a child process.
 */
#include "framework/core/error.h"
#include "framework/core/filetools.h"
#include "tests/support/childprocess.h"
#include "tests/support/errortext.h"
#include "tests/support/temporarytree.h"

#include <QDirIterator>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

// Opens the path the same way and returns the reason Qt gives, so a test can expect the system's
// wording without spelling it out.
QString openErrorString(const QString &path, QIODevice::OpenMode mode)
{
    QFile file(path);
    file.open(mode);
    return file.errorString();
}

// Relative paths of every file below a folder, without following links.
QStringList filesBelow(const QString &root)
{
    QStringList found;
    // Hidden adds dot files and System adds special files such as pipes. Without FollowSymlinks a
    // linked folder is not entered, but a link to a file is listed like a file.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(root).relativeFilePath(it.next()));
    // The iterator promises no order, so expected lists have to be sorted as well.
    found.sort();
    return found;
}

// Marks a file as one that not even root may remove; false where the file
// system has no such flag.
bool setImmutable(const QString &path, bool on)
{
    // O_NONBLOCK keeps the open from waiting if the path is a pipe without a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only this one bit changes; the flags read before are written back with it, so other
        // attributes of the file survive.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        // Linux lets only a privileged process change this flag, so the function also returns
        // false for an ordinary user.
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

mode_t modeOf(const QString &path)
{
    struct stat status{};
    // The value for a failed stat has bits outside 07777, so it can never equal a real mode and
    // the comparison in the test fails.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return mode_t(-1);
    return status.st_mode & 07777;
}

} // namespace

class TestFileTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readFileReturnsAllBytes();
    void readFileFailures_data();
    void readFileFailures();
    void writeFileCreatesMissingFolders();
    void writeFileReplacesOnlyWhenComplete_data();
    void writeFileReplacesOnlyWhenComplete();
    void writeFileInPiecesKeepsTheOldFileWhenMakingFails();
    void writeFailsWhenParentIsAFile_data();
    void writeFailsWhenParentIsAFile();
    void writeFileRemovesLeftoverTemporaryFiles();
    void writeFileAccess_data();
    void writeFileAccess();
    void copyFile();
    void copyFileReportsWhichSideFailed();
    void copyDirectoryCopiesVisibleFilesOnly();
    void copyDirectoryIntoItselfEnds();
    void copyDirectoryNeverWritesThroughDestinationLinks_data();
    void copyDirectoryNeverWritesThroughDestinationLinks();
    void deleteFilesStopsAtFirstFailure();
    void deleteFilesReportsUndeletablePath();
    void removeDirectoryRemovesEverything();
    void removeDirectoryNeverLeavesTheFolder();
    void removeDirectoryOfALinkRemovesOnlyTheLink();
    void removeDirectoryOfMissingPathSucceeds();
    void removeDirectoryStopsAtUnremovableFile();
    void removeDirectoryNeverFollowsASwappedInLink_data();
    void removeDirectoryNeverFollowsASwappedInLink();
    void removeDirectoryOfALinkInAnySpelling_data();
    void removeDirectoryOfALinkInAnySpelling();
    void removeDirectoryOfAFileRefuses();
    void touchFileKeepsContentAndRenewsTime();
    void commonFolderPrefix_data();
    void commonFolderPrefix();
    void collectFilesVisitsLevelByLevel();
    void collectFilesEndsOnLinkLoop();
    void uniqueDisplayNames_data();
    void uniqueDisplayNames();
    void wildcardExpression_data();
    void wildcardExpression();
    void wildcardMatching_data();
    void wildcardMatching();
};

void TestFileTools::readFileReturnsAllBytes()
{
    TemporaryTree tree;
    static const char raw[] = "line one\r\nline two\r\n\0binary";
    static const char translated[] = "line one\nline two\n\0binary";
    // The explicit length keeps the zero byte in the middle, where a plain C string would end, and
    // leaves out the terminating one.
    const QByteArray bytes(raw, sizeof raw - 1);
    tree.file(QStringLiteral("data.bin"), bytes);
    QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("data.bin"))), bytes);
    // With the second argument true each "\r\n" is read as "\n", while the zero byte and what
    // follows it must still arrive.
    QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("data.bin")), true),
             QByteArray(translated, sizeof translated - 1));
}

void TestFileTools::readFileFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expectedStart");
    QTest::newRow("missing file") << QStringLiteral("no/such/file.pes") << QStringLiteral("Failed to load no/such/file.pes: ");
    QTest::newRow("a folder") << QStringLiteral("/tmp") << QStringLiteral("Failed to load /tmp: ");
    // Opens, but every read of its first page fails.
    QTest::newRow("read error after open") << QStringLiteral("/proc/self/mem")
                                           << QStringLiteral("Failed to read /proc/self/mem: ");
}

void TestFileTools::readFileFailures()
{
    QFETCH(QString, path);
    QFETCH(QString, expectedStart);
    const QString message = errorText([&] { FileTools::readFile(path); });
    QVERIFY2(message.startsWith(expectedStart), qPrintable(message));
    // Some reason has to follow the fixed start of the message.
    QVERIFY(message.size() > expectedStart.size());
    // Only a failed open can be repeated to get the same reason. /proc/self/mem opens without
    // error and fails later, so for that row the start of the message is all that is compared.
    if (expectedStart.startsWith(QLatin1String("Failed to load")))
        QCOMPARE(message, expectedStart + openErrorString(path, QIODevice::ReadOnly));
}

void TestFileTools::writeFileCreatesMissingFolders()
{
    TemporaryTree tree;
    const QString target = tree.path(QStringLiteral("new/folder/lib.dat"));
    FileTools::writeFile(target, "library");
    QCOMPARE(FileTools::readFile(target), QByteArray("library"));
    // The second write meets an existing file and folder. The list below then shows a single file,
    // so neither write left a temporary one behind.
    FileTools::writeFile(target, "second");
    QCOMPARE(FileTools::readFile(target), QByteArray("second"));
    QCOMPARE(filesBelow(tree.root()), QStringList{"new/folder/lib.dat"});
}

void TestFileTools::writeFileReplacesOnlyWhenComplete_data()
{
    QTest::addColumn<bool>("atomic");
    QTest::newRow("atomic write") << true;
    QTest::newRow("direct write") << false;
}

void TestFileTools::writeFileReplacesOnlyWhenComplete()
{
    QFETCH(bool, atomic);
    TemporaryTree tree;
    const QByteArray old = TemporaryTree::patternBytes(1000);
    tree.file(QStringLiteral("lib.dat"), old);
    const QString target = tree.path(QStringLiteral("lib.dat"));

    // A file-size limit makes the write fail part-way, as a full disk would.
    const ChildResult child = runInChild([&] {
        // By default SIGXFSZ kills the process. With the signal ignored, the write returns an
        // error instead, and the helper can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // 256 KiB are written against a limit of 4096 bytes, so the write starts and then breaks
        // off. The hard limit is lowered too and an ordinary process could not raise it again,
        // which is why this happens in a child.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const QByteArray large(256 * 1024, 'N');
        const QString message = errorText([&] {
            atomic ? FileTools::writeFile(target, large) : FileTools::writeFileDirect(target, large);
        });
        // The child's variables are out of the parent's reach, so the message goes back through
        // standard error.
        std::fputs(message.toUtf8().constData(), stderr);
        // Leaves at once, without running destructors or exit handlers in the child. Exit code 1
        // means that no error was reported although the write could not have fitted.
        std::_Exit(message.isEmpty() ? 1 : 0);
    });
    QVERIFY(child.exitedNormally);
    QCOMPARE(child.exitCode, 0);
    // The system's reason, not "Unknown error".
    QCOMPARE(child.standardError, "Failed to write " + target.toUtf8() + ": File too large");
    // A direct write gives no promise about the old content, so only the atomic one is held to it.
    if (atomic) {
        QCOMPARE(FileTools::readFile(target), old);
        QCOMPARE(filesBelow(tree.root()), QStringList{"lib.dat"});
    }
}

// Content made while it is written: the pieces land in order, and a failure
// in making them leaves the old file and no temporary file.
void TestFileTools::writeFileInPiecesKeepsTheOldFileWhenMakingFails()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib.dat"), QByteArray("old"));
    const QString target = tree.path(QStringLiteral("lib.dat"));
    // The callback receives a function that appends one piece. A large piece between two small
    // ones, 4 + 20000 + 4 bytes, shows that the order holds whatever the size.
    FileTools::writeFile(target, [](const FileTools::PieceWriter &write) {
        write("one ");
        write(QByteArray(20000, 'x'));
        write(" two");
    });
    QCOMPARE(FileTools::readFile(target), "one " + QByteArray(20000, 'x') + " two");

    const QString message = errorText([&] {
        FileTools::writeFile(target, [](const FileTools::PieceWriter &write) {
            // One piece is already written when the exception comes. It must reach the caller
            // unchanged, not wrapped in a "Failed to write" message.
            write("partial");
            throw Error(QStringLiteral("cannot write the non-finite number"));
        });
    });
    QCOMPARE(message, QStringLiteral("cannot write the non-finite number"));
    QCOMPARE(FileTools::readFile(target), "one " + QByteArray(20000, 'x') + " two");
    QCOMPARE(filesBelow(tree.root()), QStringList{"lib.dat"});
}

void TestFileTools::writeFailsWhenParentIsAFile_data()
{
    QTest::addColumn<int>("operation");
    QTest::newRow("writeFile") << 0;
    QTest::newRow("writeFileDirect") << 1;
}

void TestFileTools::writeFailsWhenParentIsAFile()
{
    QFETCH(int, operation);
    TemporaryTree tree;
    tree.file(QStringLiteral("plain"), QByteArray("keep"));
    // The path needs "plain" to be a folder, but it is a file. The helper can neither create the
    // folder nor may it replace the file to make room.
    const QString target = tree.path(QStringLiteral("plain/lib.dat"));
    const QString message = errorText([&] {
        operation == 0 ? FileTools::writeFile(target, "x") : FileTools::writeFileDirect(target, "x");
    });
    QVERIFY2(message.startsWith(QStringLiteral("Failed to write %1: ").arg(target)), qPrintable(message));
    QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("plain"))), QByteArray("keep"));
}

void TestFileTools::writeFileRemovesLeftoverTemporaryFiles()
{
    TemporaryTree outside;
    outside.file(QStringLiteral("kept.hlml"), QByteArray("outside"));
    TemporaryTree tree;
    tree.file(QStringLiteral("lib.hlml"), QByteArray("old"))
        .file(QStringLiteral("lib.hlml.a1B2c3"), QByteArray("left by a killed save"))
        .file(QStringLiteral("lib.hlml.ZZZZZZ"), QByteArray("another"))
        .file(QStringLiteral("lib.hlml.abc"), QByteArray("other pattern"))
        .file(QStringLiteral("lib.hlml.a1B2c3d"), QByteArray("other pattern"))
        .file(QStringLiteral("lib.hlml.bak"), QByteArray("backup"))
        .file(QStringLiteral("other.hlml.a1B2c3"), QByteArray("other file"))
        .folder(QStringLiteral("lib.hlml.folder"))
        .link(QStringLiteral("lib.hlml.linked"), outside.path(QStringLiteral("kept.hlml")));
    // Removed are only regular files whose name is the target's name, a dot and six letters or
    // digits: "a1B2c3" and "ZZZZZZ". Three or seven characters do not fit. "linked" and "folder"
    // have six, but one is a link and the other a folder, so both stay.
    QStringList expected{"lib.hlml", "lib.hlml.a1B2c3d", "lib.hlml.abc", "lib.hlml.bak", "lib.hlml.linked", "other.hlml.a1B2c3"};
    // Only root may give a file to another user, so this case is added just for a run as root.
    if (geteuid() == 0) {
        // Another user's file of the pattern is not ours to remove.
        tree.file(QStringLiteral("lib.hlml.foreig"), QByteArray("someone else's"));
        QCOMPARE(::chown(QFile::encodeName(tree.path(QStringLiteral("lib.hlml.foreig"))).constData(), 4242, 4242), 0);
        expected << "lib.hlml.foreig";
    }
    FileTools::writeFile(tree.path(QStringLiteral("lib.hlml")), "new");
    QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("lib.hlml"))), QByteArray("new"));
    // The extra name was appended at the end, while filesBelow returns its list sorted.
    expected.sort();
    QCOMPARE(filesBelow(tree.root()), expected);
    QVERIFY(QFileInfo(tree.path(QStringLiteral("lib.hlml.linked"))).isSymLink());
    // filesBelow lists no folders, so the folder needs its own check.
    QVERIFY(QFileInfo(tree.path(QStringLiteral("lib.hlml.folder"))).isDir());
    QCOMPARE(FileTools::readFile(outside.path(QStringLiteral("kept.hlml"))), QByteArray("outside"));
}

void TestFileTools::writeFileAccess_data()
{
    QTest::addColumn<bool>("ownerOnly");
    QTest::addColumn<int>("oldMode"); // -1: no file there yet
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("folderMode"); // of the file's folder, missing before
    // With the umask of 022 set in the test, a usual file gets 0666 less 022 = 0644 and a usual
    // folder 0777 less 022 = 0755. A -1 in the last column means that the folder existed before
    // and its mode is not compared.
    QTest::newRow("private, new in a missing folder") << true << -1 << 0600 << 0700;
    QTest::newRow("private, replacing a file all may read") << true << 0644 << 0600 << -1;
    QTest::newRow("usual, new in a missing folder") << false << -1 << 0644 << 0755;
    QTest::newRow("usual, replacing keeps the mode") << false << 0640 << 0640 << -1;
}

// The temporary file that takes the old one's place brings its own mode: a
// private file stays private however it was before, and its new folder is
// made private too (folders above it get the usual mode).
void TestFileTools::writeFileAccess()
{
    QFETCH(bool, ownerOnly);
    QFETCH(int, oldMode);
    QFETCH(int, fileMode);
    QFETCH(int, folderMode);
    // The umask belongs to the whole process and decides the modes expected here, so it is fixed
    // for this test. The guard puts the old one back even when a failed check returns early.
    const mode_t umask = ::umask(022);
    const auto restoreUmask = qScopeGuard([umask] { ::umask(umask); });
    TemporaryTree tree;
    const QString target = tree.path(QStringLiteral("above/data/lib.hlml"));
    if (oldMode >= 0) {
        tree.file(QStringLiteral("above/data/lib.hlml"), QByteArray("old"));
        // chmod sets the mode exactly, independent of the umask and of how the tree created the
        // file.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), mode_t(oldMode)) == 0);
    }
    FileTools::writeFile(target, "new", ownerOnly ? FileTools::Access::OwnerOnly : FileTools::Access::Usual);
    QCOMPARE(FileTools::readFile(target), QByteArray("new"));
    QCOMPARE(modeOf(target), mode_t(fileMode));
    if (folderMode >= 0) {
        QCOMPARE(modeOf(tree.path(QStringLiteral("above/data"))), mode_t(folderMode));
        QCOMPARE(modeOf(tree.path(QStringLiteral("above"))), mode_t(0755));
    }
}

void TestFileTools::copyFile()
{
    TemporaryTree tree;
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    tree.file(QStringLiteral("a.pes"), 5000, old);
    const QString copy = tree.path(QStringLiteral("out/deep/a.pes"));
    FileTools::copyFile(tree.path(QStringLiteral("a.pes")), copy);
    QCOMPARE(FileTools::readFile(copy), TemporaryTree::patternBytes(5000));
    // The copy gets a fresh time and does not inherit the one from 2001. The missing folders
    // "out/deep" are created on the way.
    QVERIFY(QFileInfo(copy).lastModified() > old);
}

void TestFileTools::copyFileReportsWhichSideFailed()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("a.pes"), 10).file(QStringLiteral("plain"), 1);
    // A source that cannot be read is reported with "load" and its own path, a destination that
    // cannot be written with "write" and the destination's path, so the user learns which of the
    // two to look at.
    const QString missing = tree.path(QStringLiteral("missing.pes"));
    QVERIFY(errorText([&] { FileTools::copyFile(missing, tree.path(QStringLiteral("b.pes"))); })
                .startsWith(QStringLiteral("Failed to load %1: ").arg(missing)));
    const QString blocked = tree.path(QStringLiteral("plain/b.pes"));
    QVERIFY(errorText([&] { FileTools::copyFile(tree.path(QStringLiteral("a.pes")), blocked); })
                .startsWith(QStringLiteral("Failed to write %1: ").arg(blocked)));
}

void TestFileTools::copyDirectoryCopiesVisibleFilesOnly()
{
    TemporaryTree outside;
    outside.file(QStringLiteral("elsewhere/secret.pes"), 3).file(QStringLiteral("target.pes"), 7);
    TemporaryTree tree;
    tree.file(QStringLiteral("src/a.pes"), 1)
        .file(QStringLiteral("src/sub/b.pes"), 2)
        .file(QStringLiteral("src/sub/deeper/c.pes"), 3)
        .file(QStringLiteral("src/.hidden.pes"), 4)
        .file(QStringLiteral("src/.hiddendir/d.pes"), 5)
        .link(QStringLiteral("src/linkeddir"), outside.path(QStringLiteral("elsewhere")))
        .link(QStringLiteral("src/linked.pes"), outside.path(QStringLiteral("target.pes")));
    FileTools::copyDirectory(tree.path(QStringLiteral("src")), tree.path(QStringLiteral("dst")));
    // Both hidden entries are missing, and so is everything behind the linked folder: "secret.pes"
    // lies outside the source and must not be pulled in.
    QCOMPARE(filesBelow(tree.path(QStringLiteral("dst"))),
             (QStringList{"a.pes", "linked.pes", "sub/b.pes", "sub/deeper/c.pes"}));
    QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("dst/sub/deeper/c.pes"))), TemporaryTree::patternBytes(3));
    // A link to a file is copied as the file's content, not as a link.
    QVERIFY(!QFileInfo(tree.path(QStringLiteral("dst/linked.pes"))).isSymLink());
    QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("dst/linked.pes"))), TemporaryTree::patternBytes(7));
}

void TestFileTools::copyDirectoryIntoItselfEnds()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("a.pes"), 1).file(QStringLiteral("sub/b.pes"), 2);
    // The destination lies inside the source. The copy must not take in the files it has just
    // made, so the result has no "sub/copy/sub/copy" and the call ends.
    FileTools::copyDirectory(tree.root(), tree.path(QStringLiteral("sub/copy")));
    QCOMPARE(filesBelow(tree.root()), (QStringList{"a.pes", "sub/b.pes", "sub/copy/a.pes", "sub/copy/sub/b.pes"}));
}

void TestFileTools::copyDirectoryNeverWritesThroughDestinationLinks_data()
{
    QTest::addColumn<QString>("link");   // planted in the destination before the copy
    QTest::addColumn<QString>("target"); // relative to the outside tree
    QTest::addColumn<bool>("copied");    // whether the copy still succeeds
    QTest::newRow("link in place of a file") << "a.pes" << "victim.pes" << true;
    // Nothing exists at the link's target, so writing through the link would create "created.pes"
    // outside. The file list of the outside tree at the end would show it.
    QTest::newRow("link to a missing file") << "a.pes" << "created.pes" << true;
    // A link in place of a file is replaced by a real file, but a link in place of a folder is
    // not: the copy stops with an error at the first file that would go below it.
    QTest::newRow("link in place of a folder") << "sub" << "folder" << false;
}

void TestFileTools::copyDirectoryNeverWritesThroughDestinationLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(bool, copied);
    TemporaryTree outside;
    outside.file(QStringLiteral("victim.pes"), QByteArray("outside")).folder(QStringLiteral("folder"));
    TemporaryTree tree;
    tree.file(QStringLiteral("src/a.pes"), 3).file(QStringLiteral("src/sub/b.pes"), 4);
    // Planting the link also creates "dst", so the copy runs into an existing destination.
    tree.link(QStringLiteral("dst/") + link, outside.path(target));
    const QString message = errorText([&] {
        FileTools::copyDirectory(tree.path(QStringLiteral("src")), tree.path(QStringLiteral("dst")));
    });
    QCOMPARE(message.isEmpty(), copied);
    if (copied) {
        QCOMPARE(filesBelow(tree.path(QStringLiteral("dst"))), (QStringList{"a.pes", "sub/b.pes"}));
        QVERIFY(!QFileInfo(tree.path(QStringLiteral("dst/a.pes"))).isSymLink());
        QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("dst/a.pes"))), TemporaryTree::patternBytes(3));
    } else {
        QVERIFY2(message.startsWith(QStringLiteral("Failed to write %1: ").arg(tree.path("dst/sub/b.pes"))),
                 qPrintable(message));
    }
    // Checked for every row, whether the copy succeeded or failed: no file added outside and the
    // old one unchanged.
    QCOMPARE(filesBelow(outside.root()), QStringList{"victim.pes"});
    QCOMPARE(FileTools::readFile(outside.path(QStringLiteral("victim.pes"))), QByteArray("outside"));
}

void TestFileTools::deleteFilesStopsAtFirstFailure()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("a.txt")).file(QStringLiteral("b.txt"));
    const QStringList paths{tree.path(QStringLiteral("a.txt")), tree.path(QStringLiteral("gone.txt")), QString(),
                            tree.path(QStringLiteral("b.txt"))};
    // The missing "gone.txt" is passed over without an error; the empty name after it stops the
    // run. "a.txt" is already deleted by then and does not come back, and "b.txt" is never
    // reached.
    QCOMPARE(errorText([&] { FileTools::deleteFiles(paths); }), QStringLiteral("Delete file: No name given"));
    QCOMPARE(filesBelow(tree.root()), QStringList{"b.txt"});
}

void TestFileTools::deleteFilesReportsUndeletablePath()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("folder/inside.txt")).file(QStringLiteral("after.txt"));
    // A folder exists but is no file to delete.
    const QString folder = tree.path(QStringLiteral("folder"));
    // The folder comes first in the list, so "after.txt" still being there shows that the run
    // stopped.
    QCOMPARE(errorText([&] { FileTools::deleteFiles({folder, tree.path(QStringLiteral("after.txt"))}); }),
             folder + QStringLiteral(": Failed to delete file"));
    QCOMPARE(filesBelow(tree.root()), (QStringList{"after.txt", "folder/inside.txt"}));
}

void TestFileTools::removeDirectoryRemovesEverything()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/a.pes"), 10)
        .file(QStringLiteral("lib/.hidden"), 1)
        .file(QStringLiteral("lib/.git/config"), 1)
        .file(QStringLiteral("lib/sub/deeper/b.pes"), 1)
        .folder(QStringLiteral("lib/empty"))
        .link(QStringLiteral("lib/dangling"), QStringLiteral("does-not-exist"));
    // A pipe is neither a regular file nor a folder. The removal has to unlink it without opening
    // it for reading, which could wait forever.
    QVERIFY(::mkfifo(QFile::encodeName(tree.path(QStringLiteral("lib/sub/pipe"))).constData(), 0600) == 0);
    QVERIFY(FileTools::removeDirectory(tree.path(QStringLiteral("lib"))));
    QVERIFY(!QFileInfo::exists(tree.path(QStringLiteral("lib"))));
}

void TestFileTools::removeDirectoryNeverLeavesTheFolder()
{
    TemporaryTree outside;
    outside.file(QStringLiteral("keep/design.pes"), 5).file(QStringLiteral("single.pes"), 6);
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/a.pes"))
        .link(QStringLiteral("lib/0-first-linked-folder"), outside.path(QStringLiteral("keep")))
        .link(QStringLiteral("lib/sub/linked-file.pes"), outside.path(QStringLiteral("single.pes")))
        .link(QStringLiteral("lib/sub/up"), QStringLiteral(".."))
        .link(QStringLiteral("lib/sub/root"), QStringLiteral("../.."));
    QVERIFY(FileTools::removeDirectory(tree.path(QStringLiteral("lib"))));
    QVERIFY(!QFileInfo::exists(tree.path(QStringLiteral("lib"))));
    QCOMPARE(filesBelow(outside.root()), (QStringList{"keep/design.pes", "single.pes"}));
    QCOMPARE(FileTools::readFile(outside.path(QStringLiteral("single.pes"))), TemporaryTree::patternBytes(6));
    // The tree's root, which "../.." pointed to, is still a folder.
    QVERIFY(QFileInfo(tree.root()).isDir());
}

void TestFileTools::removeDirectoryOfALinkRemovesOnlyTheLink()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("real/a.pes")).link(QStringLiteral("alias"), QStringLiteral("real"));
    QVERIFY(FileTools::removeDirectory(tree.path(QStringLiteral("alias"))));
    // isSymLink looks at the entry itself, whereas an existence check would follow the link and
    // ask about its target.
    QVERIFY(!QFileInfo(tree.path(QStringLiteral("alias"))).isSymLink());
    QCOMPARE(filesBelow(tree.root()), QStringList{"real/a.pes"});
}

void TestFileTools::removeDirectoryOfMissingPathSucceeds()
{
    TemporaryTree tree;
    // What the caller wants, that the folder is gone, already holds, so this counts as success.
    QVERIFY(FileTools::removeDirectory(tree.path(QStringLiteral("never/created"))));
}

void TestFileTools::removeDirectoryStopsAtUnremovableFile()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/stuck.pes"), 3);
    const QString stuck = tree.path(QStringLiteral("lib/stuck.pes"));
    if (!setImmutable(stuck, true))
        QSKIP("This file system cannot mark a file as unremovable");
    const bool removed = FileTools::removeDirectory(tree.path(QStringLiteral("lib")));
    // The flag is cleared before any check, because a failed check returns at once and would leave
    // a file behind that the temporary tree cannot delete.
    setImmutable(stuck, false);
    QVERIFY(!removed);
    QCOMPARE(FileTools::readFile(stuck), TemporaryTree::patternBytes(3));
}

void TestFileTools::removeDirectoryNeverFollowsASwappedInLink_data()
{
    QTest::addColumn<int>("visit"); // the hook call for "lib/a" at which the swap happens
    // Visit 1 is the call before the folder is entered, visit 2 the one after its content is
    // deleted and before the folder itself goes.
    QTest::newRow("swapped before the folder is entered") << 1;
    QTest::newRow("swapped once the folder is emptied") << 2;
}

// Another process replaces a subfolder with a link to a folder outside
// between two steps of the removal; the hook makes that moment exact.
void TestFileTools::removeDirectoryNeverFollowsASwappedInLink()
{
    QFETCH(int, visit);
    TemporaryTree outside;
    outside.file(QStringLiteral("keep/design.pes"), 5).folder(QStringLiteral("moved"));
    TemporaryTree tree;
    tree.file(QStringLiteral("lib/a/inner.pes"), 1).file(QStringLiteral("lib/b/other.pes"), 2);
    const QString swapped = tree.path(QStringLiteral("lib/a"));
    int visits = 0;
    FileTools::setRemovalHook([&](const QString &path) {
        // visits counts only calls for the swapped path, because the comparison before the "||"
        // ends the condition for all others. The swap itself runs once, at the chosen visit.
        if (path != swapped || ++visits != visit)
            return;
        // A failed QVERIFY in here leaves only the lambda; the removal goes on, but the test is
        // still marked as failed.
        QVERIFY(QFile::rename(swapped, outside.path(QStringLiteral("moved/a"))));
        QVERIFY(QFile::link(outside.path(QStringLiteral("keep")), swapped));
    });
    const bool removed = FileTools::removeDirectory(tree.path(QStringLiteral("lib")));
    // The hook refers to local variables of this test, so it has to be taken out before a failed
    // check can return.
    FileTools::setRemovalHook({});
    // After the swap the hook is not called again for this path. With the swap at visit 1 the
    // count stays at 1, so the link was not entered and emptied like a folder.
    QCOMPARE(visits, visit);
    QVERIFY(removed);
    QVERIFY(!QFileInfo::exists(tree.path(QStringLiteral("lib"))));
    QStringList expected{"keep/design.pes"};
    // Swapped at visit 1, the real folder moved away with its file still inside, and the file
    // survives in its new place. At visit 2 "inner.pes" was already deleted, so "moved/a" is empty
    // and adds nothing to the list.
    if (visit == 1)
        expected << "moved/a/inner.pes";
    QCOMPARE(filesBelow(outside.root()), expected);
}

void TestFileTools::removeDirectoryOfALinkInAnySpelling_data()
{
    QTest::addColumn<QString>("spelling");
    // With a slash or "/." at the end the system resolves the link and acts on the real folder.
    // These spellings must be reduced to the bare name first, or the content of "real" would be
    // lost.
    QTest::newRow("trailing slash") << "alias/";
    QTest::newRow("trailing dot") << "alias/.";
    QTest::newRow("two trailing slashes") << "alias//";
    QTest::newRow("trailing dot and slash") << "alias/./";
}

void TestFileTools::removeDirectoryOfALinkInAnySpelling()
{
    QFETCH(QString, spelling);
    TemporaryTree tree;
    tree.file(QStringLiteral("real/a.pes")).link(QStringLiteral("alias"), QStringLiteral("real"));
    QVERIFY(FileTools::removeDirectory(tree.path(spelling)));
    QVERIFY(!QFileInfo(tree.path(QStringLiteral("alias"))).isSymLink());
    QCOMPARE(filesBelow(tree.root()), QStringList{"real/a.pes"});
}

void TestFileTools::removeDirectoryOfAFileRefuses()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("design.pes"), 3);
    // A file is refused with false, unlike a missing path, which counts as success.
    QVERIFY(!FileTools::removeDirectory(tree.path(QStringLiteral("design.pes"))));
    QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("design.pes"))), TemporaryTree::patternBytes(3));
}

void TestFileTools::touchFileKeepsContentAndRenewsTime()
{
    TemporaryTree tree;
    const QDateTime old(QDate(2010, 5, 6), QTime(7, 8, 9));
    tree.file(QStringLiteral("a.pes"), 300, old).file(QStringLiteral("b.pes"), 1, old);
    // The missing path in the middle is passed over without an error and without being created,
    // and "b.pes" after it is still renewed.
    FileTools::touchFiles({tree.path(QStringLiteral("a.pes")), tree.path(QStringLiteral("missing/x.pes")),
                           tree.path(QStringLiteral("b.pes"))});
    for (const char *name : {"a.pes", "b.pes"}) {
        const QString path = tree.path(QString::fromLatin1(name));
        QVERIFY(QFileInfo(path).lastModified() > old.addYears(1));
    }
    QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("a.pes"))), TemporaryTree::patternBytes(300));
    QCOMPARE(FileTools::readFile(tree.path(QStringLiteral("b.pes"))), TemporaryTree::patternBytes(1));
}

void TestFileTools::commonFolderPrefix_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty list") << QStringList() << QString();
    // Character by character the paths share "C:/a/b", but that is no folder of both. The prefix
    // is cut back to the last slash, which gives "C:/a/".
    QTest::newRow("siblings sharing a name start") << QStringList{"C:/a/b/x.pes", "C:/a/bc/y.pes"} << "C:/a/";
    QTest::newRow("single path gives its folder") << QStringList{"C:/a/x.pes"} << "C:/a/";
    // Without a slash at the end "C:/a" counts as a file name in "C:/", even though the other path
    // uses it as a folder.
    QTest::newRow("folder and its child") << QStringList{"C:/a", "C:/a/b"} << "C:/";
    QTest::newRow("different drives") << QStringList{"C:/a/x.pes", "D:/a/x.pes"} << "";
    QTest::newRow("case matters") << QStringList{"C:/A/x.pes", "C:/a/x.pes"} << "C:/";
    QTest::newRow("identical folder paths") << QStringList{"/home/u/", "/home/u/"} << "/home/u/";
}

void TestFileTools::commonFolderPrefix()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, expected);
    QCOMPARE(FileTools::commonFolderPrefix(paths), expected);
}

void TestFileTools::collectFilesVisitsLevelByLevel()
{
    TemporaryTree tree;
    tree.file(QStringLiteral("s/t/c.PES"))
        .file(QStringLiteral("s/b.pes"))
        .file(QStringLiteral("a.pes"))
        .file(QStringLiteral("notes.txt"))
        .file(QStringLiteral(".hidden.pes"));
    const QString root = tree.root();
    // The second path names a file that does not exist. It is still returned, cleaned from
    // "//given/../named.pes" to "/named.pes", so given files are not looked up on disk.
    const QStringList found = FileTools::collectFiles({root, root + QStringLiteral("//given/../named.pes")},
                                                      {QStringLiteral("*.pes")});
    // Paths given directly come first, then the files of each folder level in turn. "*.pes" also
    // takes "c.PES", so case is ignored, while the hidden file and the text file are left out.
    QCOMPARE(found, (QStringList{root + "/named.pes", root + "/a.pes", root + "/s/b.pes", root + "/s/t/c.PES"}));
}

void TestFileTools::collectFilesEndsOnLinkLoop()
{
    TemporaryTree tree;
    // "s/up" leads back to the root, so following it without remembering visited folders would
    // never end or would list files twice under longer paths.
    tree.file(QStringLiteral("a.pes")).file(QStringLiteral("s/b.pes")).link(QStringLiteral("s/up"), QStringLiteral(".."));
    const QStringList found = FileTools::collectFiles({tree.root()}, {QStringLiteral("*.pes")});
    QCOMPARE(found, (QStringList{tree.path("a.pes"), tree.path("s/b.pes")}));
}

void TestFileTools::uniqueDisplayNames_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("one path gives its file name") << QStringList{"C:/x/a/f.pes"} << QStringList{"f.pes"};
    // "f.pes" and "a/f.pes" are the same for both paths, and only the third part tells "x" from
    // "y".
    QTest::newRow("names grow together until they differ")
        << QStringList{"C:/x/a/f.pes", "D:/y/a/f.pes"} << QStringList{"x/a/f.pes", "y/a/f.pes"};
    QTest::newRow("only shared names grow")
        << QStringList{"C:/designs/a/rose.pes", "C:/designs/b/rose.pes", "C:/designs/b/tulip.pes"}
        << QStringList{"a/rose.pes", "b/rose.pes", "tulip.pes"};
    // No number of parts can tell equal paths apart, so growing has to end at the whole path.
    QTest::newRow("same path twice gives the whole path")
        << QStringList{"C:/x/f.pes", "C:/x/f.pes"} << QStringList{"C:/x/f.pes", "C:/x/f.pes"};
    QTest::newRow("names differing in case are different")
        << QStringList{"C:/a/Rose.pes", "C:/b/rose.pes"} << QStringList{"Rose.pes", "rose.pes"};
    QTest::newRow("groups interleaved keep input order")
        << QStringList{"/A/x.pes", "/B/y.pes", "/C/x.pes", "/D/y.pes"}
        << QStringList{"A/x.pes", "B/y.pes", "C/x.pes", "D/y.pes"};
    // After "r/f.pes" the first path has only its leading slash left to add, while the second
    // still gains "q". The results then differ and growing stops.
    QTest::newRow("shorter path used up shows its leading slash")
        << QStringList{"/r/f.pes", "/q/r/f.pes"} << QStringList{"/r/f.pes", "q/r/f.pes"};
    // "y/f.pes" would already be unique after two parts, but it began in the same group as the
    // other two and grows with them until all three differ.
    QTest::newRow("three of a kind grow in step")
        << QStringList{"/a/x/f.pes", "/b/x/f.pes", "/b/y/f.pes"}
        << QStringList{"a/x/f.pes", "b/x/f.pes", "b/y/f.pes"};
}

void TestFileTools::uniqueDisplayNames()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    QCOMPARE(FileTools::uniqueDisplayNames(paths), expected);
}

void TestFileTools::wildcardExpression_data()
{
    QTest::addColumn<QString>("wildcard");
    QTest::addColumn<QString>("expression");
    QTest::newRow("star and dot") << "*.pes" << "^.*\\.pes$";
    QTest::newRow("question mark and plus") << "a?b+" << "^a.b\\+$";
    // The C++ literals double each backslash. The wildcard is really ten characters long, and each
    // of them gets one backslash in front.
    QTest::newRow("every escaped character") << "$(){}\\+.^|" << "^\\$\\(\\)\\{\\}\\\\\\+\\.\\^\\|$";
    QTest::newRow("brackets stay a class") << "[ab]*.pes" << "^[ab].*\\.pes$";
    // An empty wildcard matches only an empty text, not everything.
    QTest::newRow("empty") << "" << "^$";
}

void TestFileTools::wildcardExpression()
{
    QFETCH(QString, wildcard);
    QFETCH(QString, expression);
    const QRegularExpression sensitive = FileTools::wildcardToRegularExpression(wildcard, Qt::CaseSensitive);
    const QRegularExpression insensitive = FileTools::wildcardToRegularExpression(wildcard, Qt::CaseInsensitive);
    // Case sensitivity goes into the options alone; the pattern text is the same for both.
    QCOMPARE(sensitive.pattern(), expression);
    QCOMPARE(sensitive.patternOptions(), QRegularExpression::NoPatternOption);
    QCOMPARE(insensitive.pattern(), expression);
    QCOMPARE(insensitive.patternOptions(), QRegularExpression::CaseInsensitiveOption);
}

void TestFileTools::wildcardMatching_data()
{
    QTest::addColumn<QString>("wildcard");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("matches");
    QTest::newRow("upper-case pattern, insensitive") << "*.PES" << false << "C:/d/rose.pes" << true;
    QTest::newRow("upper-case pattern, sensitive") << "*.PES" << true << "C:/d/rose.pes" << false;
    QTest::newRow("whole text is anchored") << "*.pes" << false << "C:/d/rose.pes.bak" << false;
    // The wildcard is held against the whole path, not the file name, so it needs a leading "*" to
    // match anything below a folder.
    QTest::newRow("name without star matches no absolute path") << "rose*" << false << "C:/d/rose.pes" << false;
    QTest::newRow("dot is literal") << "a.pes" << false << "aXpes" << false;
    QTest::newRow("class matches a member") << "[ab].pes" << true << "b.pes" << true;
    QTest::newRow("class rejects others") << "[ab].pes" << true << "c.pes" << false;
    QTest::newRow("question mark is one character") << "?.pes" << true << "ab.pes" << false;
}

void TestFileTools::wildcardMatching()
{
    QFETCH(QString, wildcard);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, text);
    QFETCH(bool, matches);
    const QRegularExpression expression = FileTools::wildcardToRegularExpression(
        wildcard, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // match() would also find the expression in the middle of a text. That the whole text has to
    // fit comes from the "^" and "$" in the pattern.
    QCOMPARE(expression.match(text).hasMatch(), matches);
}

QTEST_GUILESS_MAIN(TestFileTools)
#include "tst_filetools.moc"
