/*
 * Checks backup and restore of the library from end to end: a backup is a zip archive holding the
 * library as an entry, and a restore writes that entry over the library file and reloads the
 * project. Archives come either from the controller or from the helpers here, which can also forge
 * damaged ones. An empty string from restoreBackup means success, other text is the message for
 * the user. After a refusal the library file, the loaded project and the recorded service calls
 * must show no change. BackupHome gives a test its own settings, folder tree and saved library.
 */
#include "framework/core/filetools.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyserializer.h"
#include "library/backuparchivereader.h"
#include "library/datamodelwriter.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/ifile.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "tests/support/recordingprojectservices.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

#include <optional>

namespace {

// A restore looks for Entry first and turns to XmlEntry when Entry is missing or has no bytes.
const QString Entry = QStringLiteral("hemloom-zidididaz.hlml");
const QString XmlEntry = QStringLiteral("hemloom-zidididaz.xml");
// Messages are compared word for word. NoData is expected where no library entry can be found in
// the archive, NotValid where an entry is there but its content or its claimed sizes are refused.
const QString NotValid = QStringLiteral("Backup file is not a valid hemloomZidididaz backup.");
const QString NoData = QStringLiteral("Backup file does not contain project data.");

// A data folder and a controller with a loaded library of one folder and two
// designs, saved.
class BackupHome
{
public:
    BackupHome()
        : controller(&services)
    {
        // Has to come before loadOrCreateProject, so that the library is created inside the
        // temporary tree.
        GlobalSettings().setApplicationDataPath(tree.path(QStringLiteral("data")));
        controller.loadOrCreateProject();
        Project &project = *controller.project();
        project.setSmartFolders({QStringLiteral("/designs")}, QStringLiteral("add directory"));
        QList<QSharedPointer<IFile>> files;
        // The designs go in as rose.pes, leaf.dst, yet the tests expect paths() to give leaf.dst
        // first.
        for (const QString &name : {QStringLiteral("rose.pes"), QStringLiteral("leaf.dst")}) {
            auto file = QSharedPointer<File>::create(&project);
            file->setPath(QStringLiteral("/designs/") + name);
            files.append(file);
        }
        project.setFiles(files);
        project.setAllTags({QStringLiteral("flowers")});
        controller.saveIfModified();
    }

    QString libraryPath() const { return controller.projectFilePath(); }
    QStringList paths() const
    {
        QStringList paths;
        for (const QSharedPointer<IFile> &file : controller.project()->files())
            paths.append(file->path());
        return paths;
    }

    // The order of these members matters. They are built from top to bottom, so the sandbox is in
    // place before the controller is made and the services it points to already exist; they are
    // destroyed in reverse, so the controller goes first.
    SettingsSandbox settings;
    TemporaryTree tree;
    RecordingProjectServices services;
    ProjectController controller;
};

QByteArray zipArchive(const QList<QPair<QString, QByteArray>> &entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QZipWriter writer(&buffer);
    for (const auto &entry : entries)
        writer.addFile(entry.first, entry.second);
    // Closing writes the zip directory at the end of the archive; bytes taken from the buffer
    // before that would not form a readable archive.
    writer.close();
    return buffer.data();
}

// The archive with the sizes and checksum its directory gives for its first
// entry replaced (the local header keeps the true ones).
struct DirectoryClaims
{
    // A field left empty keeps the value that the zip writer gave it.
    std::optional<quint32> compressedSize;
    std::optional<quint32> size;
    std::optional<quint32> crc;
};

QByteArray withDirectoryClaims(QByteArray archive, const DirectoryClaims &claims)
{
    // The first PK 01 02 signature starts the directory record of the first entry. Inside that
    // record the checksum lies at byte 16, the compressed size at 20 and the uncompressed size at
    // 24, each as four little-endian bytes.
    const qsizetype record = archive.indexOf(QByteArray("PK\x01\x02", 4));
    const auto patch = [&](qsizetype offset, quint32 value) {
        // data() detaches the shared bytes before they are changed, so the archive passed in stays
        // as it was and can serve several rows.
        qToLittleEndian(value, archive.data() + record + offset);
    };
    if (claims.crc)
        patch(16, *claims.crc);
    if (claims.compressedSize)
        patch(20, *claims.compressedSize);
    if (claims.size)
        patch(24, *claims.size);
    return archive;
}

QByteArray libraryText(const QStringList &folders, const QStringList &designs = {}, bool xml = false)
{
    Project project;
    project.smartFoldersProperty()->assignValue(folders);
    QList<QSharedPointer<IFile>> files;
    for (const QString &design : designs) {
        auto file = QSharedPointer<File>::create(&project);
        file->setPath(design);
        files.append(file);
    }
    project.setFiles(files);
    PropertySerializer serializer;
    // Here 0 yields the xml form and 1 the text form.
    return DataModelWriter::serialize(serializer, &project, xml ? 0 : 1);
}

// Written out by hand so that the header can carry an accepted version such as 1.0 as well as a
// refused one such as 1.2.
QByteArray xmlLibrary(const QString &version)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hemloom_zidididaz version=\"" + version.toUtf8()
           + "\">\n<smart_folders>\n<string>/restored</string>\n</smart_folders>\n</hemloom_zidididaz>\n";
}

// Gives the permission bits without the file type. If stat fails the result is mode_t(-1), which
// no masked mode can equal, so a missing file fails the comparison instead of passing by chance.
mode_t modeOf(const QString &path)
{
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return mode_t(-1);
    return status.st_mode & 07777;
}

} // namespace

class TestLibraryBackups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void backupOfUnsavedLibrary();
    void restoresAcceptedForms_data();
    void restoresAcceptedForms();
    void refusedBackupChangesNothing_data();
    void refusedBackupChangesNothing();
    void failedWriteLeavesNoArchive();
    void libraryAndBackupsAreTheUsersAlone();
    void entrySizeLimit();
    void rebasedFolderPath_data();
    void rebasedFolderPath();
    void homeFoldersMoved_data();
    void homeFoldersMoved();
};

void TestLibraryBackups::roundTrip()
{
    BackupHome home;
    const QByteArray saved = FileTools::readFile(home.libraryPath());
    const QString archive = home.tree.path("backups/new/hemloom-backup.hlmb");
    QVERIFY(home.controller.createBackup(archive));

    QZipReader reader(archive);
    QCOMPARE(reader.fileInfoList().size(), 1);
    QCOMPARE(reader.fileInfoList().at(0).filePath, Entry);
    QCOMPARE(reader.fileData(Entry), saved);

    // The library moves on after the backup, so the old bytes found below can only have come from
    // the restore.
    home.controller.project()->setSmartFolders({"/designs", "/later"}, "add directory");
    home.controller.saveIfModified();
    // Drops the calls made while loading and saving, so that the list below holds those of the
    // restore alone.
    home.services.calls.clear();
    QCOMPARE(home.controller.restoreBackup(archive), QString());
    QCOMPARE(FileTools::readFile(home.libraryPath()), saved);
    QCOMPARE(home.controller.project()->smartFolders(), QStringList{"/designs"});
    QCOMPARE(home.paths(), (QStringList{"/designs/leaf.dst", "/designs/rose.pes"}));
    QCOMPARE(home.controller.project()->allTags(), QStringList{"flowers"});
    // Reloaded, then a rescan is left open for the caller to finish.
    QCOMPARE(home.services.calls, (QStringList{"forget", "filter begin", "filter end"}));
}

void TestLibraryBackups::backupOfUnsavedLibrary()
{
    BackupHome home;
    // This change is not saved, so the file on disk lacks /unsaved. Finding it in the archive
    // shows that saveBackupAs writes the project as it is in memory.
    home.controller.project()->setSmartFolders({"/designs", "/unsaved"}, "add directory");
    const QString archive = home.tree.path("save-failed.hlmb");
    QVERIFY(home.controller.saveBackupAs(archive));
    // A copy elsewhere does not count as saving the library: the project must stay modified, or
    // the change might never reach the library file.
    QVERIFY(!home.controller.project()->undoStack()->isClean());
    QZipReader reader(archive);
    QVERIFY(reader.fileData(Entry).contains("/unsaved"));
}

void TestLibraryBackups::restoresAcceptedForms_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QStringList>("folders");

    QTest::newRow("xml 1.0 under the older entry name")
        << zipArchive({{XmlEntry, xmlLibrary("1.0")}}) << QStringList{"/restored"};
    QTest::newRow("text with byte order mark")
        << zipArchive({{Entry, "\xEF\xBB\xBF" + libraryText({"/bom"})}}) << QStringList{"/bom"};
    QTest::newRow("empty text entry falls back to the xml entry")
        << zipArchive({{Entry, QByteArray()}, {XmlEntry, libraryText({"/xml"}, {}, true)}}) << QStringList{"/xml"};
    QTest::newRow("other entries ignored")
        << zipArchive({{"readme.txt", "hello"}, {Entry, libraryText({"/text"})}}) << QStringList{"/text"};
}

void TestLibraryBackups::restoresAcceptedForms()
{
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, folders);

    BackupHome home;
    const QString path = home.tree.path("backup.hlmb");
    FileTools::writeFile(path, archive);
    QCOMPARE(home.controller.restoreBackup(path), QString());
    QCOMPARE(home.controller.project()->smartFolders(), folders);
    QZipReader reader(path);
    // Follows the order of the restore, so that payload is the entry that was actually used.
    QByteArray payload = reader.fileData(Entry);
    if (payload.isEmpty())
        payload = reader.fileData(XmlEntry);
    // Written as it came; the next save that writes turns it into the text form.
    QCOMPARE(FileTools::readFile(home.libraryPath()), payload);
}

void TestLibraryBackups::refusedBackupChangesNothing_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("message");

    // A sound library with one folder and one design; the truncated row and the rows with false
    // directory claims are made from it.
    const QByteArray good = zipArchive({{Entry, libraryText({"/restored"}, {"/restored/a.pes"})}});
    QTest::newRow("not a zip archive") << QByteArray("PK but not really an archive") << NoData;
    // The directory of a zip archive is at its end, so cutting off the second half leaves no entry
    // to be found.
    QTest::newRow("truncated archive") << good.left(good.size() / 2) << NoData;
    QTest::newRow("no library entry") << zipArchive({{"other.txt", "x"}}) << NoData;
    // A newer version of the known format gets a message naming both versions, while foreign or
    // damaged content gets the general one.
    QTest::newRow("xml version 1.2")
        << zipArchive({{XmlEntry, xmlLibrary("1.2")}})
        << QStringLiteral("This backup uses project format 1.2; this build restores up to format 1.1.");
    QTest::newRow("xml of another program")
        << zipArchive({{Entry, "<?xml version=\"1.0\"?><other version=\"1.0\"/>"}}) << NotValid;
    QTest::newRow("text schema 2")
        << zipArchive({{Entry, "!ptf-1 hemloom_zidididaz schema=2\n{}\n"}})
        << QStringLiteral("This backup uses text schema 2; this build restores up to schema 1.");
    QTest::newRow("text of another root") << zipArchive({{Entry, "!ptf-1 other schema=1\n{}\n"}}) << NotValid;
    QTest::newRow("text format 2") << zipArchive({{Entry, "!ptf-2 hemloom_zidididaz schema=1\n{}\n"}}) << NotValid;
    // The header has to be the first thing in the text. A byte order mark may precede it, as an
    // accepted row shows, but a line break may not.
    QTest::newRow("header after a line break")
        << zipArchive({{Entry, "\n!ptf-1 hemloom_zidididaz schema=1\n{}\n"}}) << NotValid;
    QTest::newRow("opening brace") << zipArchive({{Entry, "{ \"smart_folders\": [] }"}}) << NotValid;
    // White space is not the same as empty: an entry of zero bytes is passed over, while this one
    // is read and refused.
    QTest::newRow("blank payload") << zipArchive({{Entry, " \t\r\n"}}) << NotValid;
    // Cutting 12 bytes off the end leaves the header intact, so the row passes only if the body is
    // parsed before the library file is replaced.
    QTest::newRow("good header, damaged body")
        << zipArchive({{Entry, libraryText({"/restored"}, {"/restored/a.pes"}).chopped(12)}}) << NotValid;
    // The first 90 bytes are the declaration line (39), the root tag line (34), the smart_folders
    // line (16) and the opening bracket of the next tag, so the text breaks off inside the folder
    // list.
    QTest::newRow("good xml header, damaged body")
        << zipArchive({{Entry, xmlLibrary("1.1").left(90)}}) << NotValid;

    // Sizes that the archive's directory claims are checked before anything
    // of that size is allocated or inflated.
    const QByteArray goodText = libraryText({"/restored"}, {"/restored/a.pes"});
    // The true length of the entry. The rows below claim one byte less and one byte more, so a
    // reader has to compare the claim with the inflated length exactly.
    const auto size = quint32(goodText.size());
    QTest::newRow("entry claims nearly 4 GiB")
        << withDirectoryClaims(good, {std::nullopt, 0xFFFFFFF0u, std::nullopt}) << NotValid;
    QTest::newRow("entry claims 300 MiB")
        << withDirectoryClaims(good, {std::nullopt, 300u << 20, std::nullopt}) << NotValid;
    QTest::newRow("compressed size claims nearly 4 GiB")
        << withDirectoryClaims(good, {0xFFFFFFF0u, std::nullopt, std::nullopt}) << NotValid;
    QTest::newRow("entry claims fewer bytes than it inflates to")
        << withDirectoryClaims(good, {std::nullopt, size - 1, std::nullopt}) << NotValid;
    QTest::newRow("entry claims more bytes than it inflates to")
        << withDirectoryClaims(good, {std::nullopt, size + 1, std::nullopt}) << NotValid;
    // Both sizes are right here, so only a checksum taken over the inflated bytes can reveal the
    // mismatch.
    QTest::newRow("checksum does not match") << withDirectoryClaims(good, {std::nullopt, std::nullopt, 0u}) << NotValid;
    // 64 MiB of blanks after a sound library deflate to about 64 KiB: a
    // directory that owns up to a small size must not make them inflate.
    QByteArray bomb = goodText + QByteArray(64 << 20, ' ');
    // The directory claims just the size of goodText, the sound part in front of the blanks.
    // Inflating has to stop and refuse once the data runs past that claim.
    QTest::newRow("small entry that inflates to 64 MiB")
        << withDirectoryClaims(zipArchive({{Entry, bomb}}), {std::nullopt, size, std::nullopt}) << NotValid;
    // Frees the 64 MiB at once; the row keeps only the deflated archive.
    bomb.clear();

    // Content that the writer never writes: skipping it would restore an
    // empty library over the user's.
    const QByteArray header = "!ptf-1 hemloom_zidididaz schema=1\n";
    // Opening and closing brackets balance, so the depth is what is put to the test: a parser that
    // called itself once per level could run out of stack here.
    const int depth = 100000;
    QTest::newRow("list inside the folder list") << zipArchive({{Entry, header + "{smart_folders=[[/a]]}\n"}}) << NotValid;
    QTest::newRow("lists nested 100,000 deep")
        << zipArchive({{Entry, header + "{smart_folders=" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}\n"}})
        << NotValid;
    QTest::newRow("unknown key") << zipArchive({{Entry, header + "{bogus_key=[1 2 3]}\n"}}) << NotValid;
    QTest::newRow("unknown key of a design")
        << zipArchive({{Entry, header + "{files=[{file absolute_file_path=/a colour_depth=3}]}\n"}}) << NotValid;
    QTest::newRow("object inside a design's thread ids")
        << zipArchive({{Entry, header + "{files=[{file absolute_file_path=/a threads=[{id=0}]}]}\n"}}) << NotValid;

    // A million empty designs are 7 MB of text that deflate to a few KB;
    // read in full they would take about a gigabyte and a minute and more.
    const QByteArray millionDesigns =
        zipArchive({{Entry, header + "{files=[" + QByteArray("{file} ").repeated(1000000) + "]}\n"}});
    // Makes sure that the archive really is tiny, so a refusal cannot be put down to the size of
    // the backup file.
    QVERIFY2(millionDesigns.size() < 16 * 1024, qPrintable(QString::number(millionDesigns.size())));
    QTest::newRow("a million empty designs in a few KB") << millionDesigns << NotValid;
}

void TestLibraryBackups::refusedBackupChangesNothing()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, message);

    BackupHome home;
    const QByteArray saved = FileTools::readFile(home.libraryPath());
    const QString path = home.tree.path("backup.hlmb");
    FileTools::writeFile(path, archive);
    // With the list emptied here, the check at the end shows that a refused restore calls no
    // service at all: the backup is judged before the loaded project is given up.
    home.services.calls.clear();
    QCOMPARE(home.controller.restoreBackup(path), message);
    QCOMPARE(FileTools::readFile(home.libraryPath()), saved);
    QCOMPARE(home.controller.project()->smartFolders(), QStringList{"/designs"});
    QCOMPARE(home.paths(), (QStringList{"/designs/leaf.dst", "/designs/rose.pes"}));
    QVERIFY(home.services.calls.isEmpty());
}

// Paths, tags and notes are private. Each write replaces the file with a
// new one, which must not bring the mode of the umask, nor keep the mode of
// a file that other users could read.
void TestLibraryBackups::libraryAndBackupsAreTheUsersAlone()
{
    // With a umask of 022 new files would normally get 0644, so a mode of 0600 has to be asked for
    // by the code under test. The umask belongs to the whole process, and the guard restores it
    // even when a failed check returns early.
    const mode_t umask = ::umask(022);
    const auto restoreUmask = qScopeGuard([umask] { ::umask(umask); });
    BackupHome home;
    QCOMPARE(modeOf(home.tree.path("data")), mode_t(0700));
    QCOMPARE(modeOf(home.libraryPath()), mode_t(0600));

    const QString archive = home.tree.path("backups/hemloom-backup.hlmb");
    // Puts a file that others can read where the backup will go; the check below confirms its mode
    // of 0644 before createBackup replaces it.
    home.tree.file("backups/hemloom-backup.hlmb", QByteArray("an older backup"));
    QCOMPARE(modeOf(archive), mode_t(0644));
    QVERIFY(home.controller.createBackup(archive));
    QCOMPARE(modeOf(archive), mode_t(0600));
    const QString another = home.tree.path("backups/another.hlmb");
    QVERIFY(home.controller.saveBackupAs(another));
    QCOMPARE(modeOf(another), mode_t(0600));

    const QByteArray library = QFile::encodeName(home.libraryPath());
    // The library is opened up to 0644 before the restore and again before the save, since both
    // replace the file and neither may carry the old mode over.
    QCOMPARE(::chmod(library.constData(), 0644), 0);
    QCOMPARE(home.controller.restoreBackup(archive), QString());
    QCOMPARE(modeOf(home.libraryPath()), mode_t(0600));
    QCOMPARE(::chmod(library.constData(), 0644), 0);
    home.controller.project()->setSmartFolders({"/designs", "/later"}, "add directory");
    QVERIFY(home.controller.saveIfModified());
    // Proves that the save did write, so the mode checked next is that of the new file.
    QVERIFY(FileTools::readFile(home.libraryPath()).contains("/later"));
    QCOMPARE(modeOf(home.libraryPath()), mode_t(0600));
}

void TestLibraryBackups::failedWriteLeavesNoArchive()
{
    BackupHome home;
    // A plain file stands where the backup's folder would have to be, so the write fails whatever
    // rights the user running the test has.
    home.tree.file("blocker", 3);
    const QString path = home.tree.path("blocker/backup.hlmb");
    QVERIFY(!home.controller.createBackup(path));
    QVERIFY(!QFileInfo::exists(path));
    // A backup file that cannot be opened has its own message, distinct from an archive without
    // library data.
    QCOMPARE(home.controller.restoreBackup(home.tree.path("nothing-here.hlmb")),
             QStringLiteral("Cannot read backup file."));
}

// An entry is read up to the limit and refused above it, stored or deflated.
void TestLibraryBackups::entrySizeLimit()
{
    const QByteArray text = libraryText({"/restored"});
    for (const bool deflated : {true, false}) {
        QByteArray bytes = zipArchive({{Entry, text}});
        if (!deflated) {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QZipWriter writer(&buffer);
            writer.setCompressionPolicy(QZipWriter::NeverCompress);
            writer.addFile(Entry, text);
            writer.close();
        }
        QBuffer archive(&bytes);
        archive.open(QIODevice::ReadOnly);
        // The limit is inclusive: an entry of exactly text.size() bytes passes, while the reader
        // below, with a limit one byte lower, refuses the same entry.
        BackupArchiveReader fits(archive, text.size());
        QCOMPARE(fits.read(Entry), BackupArchiveReader::Status::Read);
        QCOMPARE(fits.data(), text);
        // One reader can be asked for several names, and an absent entry is told apart from a
        // refused one.
        QCOMPARE(fits.read(XmlEntry), BackupArchiveReader::Status::Missing);
        BackupArchiveReader tooLarge(archive, text.size() - 1);
        QCOMPARE(tooLarge.read(Entry), BackupArchiveReader::Status::Invalid);
        // After a refusal no partial content may be handed out.
        QVERIFY(tooLarge.data().isEmpty());
    }
}

void TestLibraryBackups::rebasedFolderPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // The home part C:/Users/alice gives way to the new home and the rest is kept, which makes
    // D:/Users/bob/Embroidery.
    QTest::newRow("windows profile") << "C:/Users/alice/Embroidery" << "D:/Users/bob/Embroidery";
    QTest::newRow("windows profile, other case") << "c:/users/Alice/Embroidery/x" << "D:/Users/bob/Embroidery/x";
    QTest::newRow("linux home") << "/home/alice/Designs" << "D:/Users/bob/Designs";
    QTest::newRow("mac home itself") << "/Users/alice" << "D:/Users/bob";
    // An empty result means that the path does not lie in a home folder and has no counterpart in
    // the new one.
    QTest::newRow("other drive") << "E:/Designs" << "";
    // /homework begins with the letters of /home, so the prefix has to match whole folder names.
    QTest::newRow("home prefix inside a longer name") << "/homework/alice/x" << "";
    QTest::newRow("not at the start") << "/mnt/home/alice/x" << "";
    QTest::newRow("network share") << "//server/Users/alice/x" << "";
}

void TestLibraryBackups::rebasedFolderPath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // The new home is passed with a trailing slash, which must be neither doubled in front of the
    // rest nor left over when the path is the old home itself.
    QCOMPARE(ProjectController::rebasedFolderPath(path, "D:/Users/bob/"), expected);
}

void TestLibraryBackups::homeFoldersMoved_data()
{
    QTest::addColumn<QString>("folder");
    // How many of the ten designs in the backup have a file under the new home.
    QTest::addColumn<int>("present");
    QTest::addColumn<bool>("moved");

    // Nine of ten is enough to move the folder and eight is not, so the threshold lies above 80
    // and no higher than 90 percent.
    QTest::newRow("9 of 10 designs there") << "C:/Users/alice/Embroidery" << 9 << true;
    QTest::newRow("8 of 10 designs there") << "C:/Users/alice/Embroidery" << 8 << false;
    QTest::newRow("prefix case ignored") << "C:/users/Alice/Embroidery" << 10 << true;
    QTest::newRow("linux home") << "/home/alice-test-missing/Embroidery" << 10 << true;
    // All ten designs exist under the new home, but E:/Embroidery is not in a home folder and so
    // must stay.
    QTest::newRow("not in a home folder") << "E:/Embroidery" << 10 << false;
}

void TestLibraryBackups::homeFoldersMoved()
{
    QFETCH(QString, folder);
    QFETCH(int, present);
    QFETCH(bool, moved);

    BackupHome home;
    const QString current = home.tree.path("bob");
    QStringList designs;
    for (int i = 0; i < 10; ++i) {
        // The backup lists all ten designs under the old folder, but only the first few, as many
        // as present says, get a file under the new home.
        designs.append(folder + QStringLiteral("/sub/%1.pes").arg(i));
        if (i < present)
            home.tree.file(QStringLiteral("bob/Embroidery/sub/%1.pes").arg(i), 4);
    }
    // The second folder lies outside any home and must come through unchanged in both outcomes.
    const QStringList folders{folder, "/zz/elsewhere"};
    const QString archive = home.tree.path("backup.hlmb");
    FileTools::writeFile(archive, zipArchive({{Entry, libraryText(folders, designs)}}));

    // On Unix, Qt takes the home folder from HOME, so from here on the bob folder in the tree is
    // the current user's home. It has to be set before the restore, which decides whether to move
    // folders.
    qputenv("HOME", current.toUtf8());
    const QString error = home.controller.restoreBackup(archive);
    QCOMPARE(error, QString());
    const Project &project = *home.controller.project();
    if (moved) {
        QCOMPARE(project.smartFolders(), (QStringList{current + "/Embroidery", "/zz/elsewhere"}));
        QCOMPARE(home.paths().first(), current + "/Embroidery/sub/0.pes");
        // Moved paths differ from what the backup held, so the project has to count as modified
        // for a later save to write them.
        QVERIFY(!project.undoStack()->isEffectivelyClean());
        QVERIFY(home.services.calls.contains("forget"));
    } else {
        QCOMPARE(project.smartFolders(), folders);
        QCOMPARE(home.paths().first(), folder + "/sub/0.pes");
    }
    // Moved or not, no design may be lost or added.
    QCOMPARE(home.paths().size(), 10);
}

QTEST_GUILESS_MAIN(TestLibraryBackups)
#include "tst_librarybackups.moc"
