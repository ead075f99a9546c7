#include "interop/classids.h"
#include "platform/memoryregistrystore.h"
#include "platform/shellnotifier.h"
#include "app/shellextensionregistration.h"
#include "framework/core/boundedtoolrun.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/temporarytree.h"

#include <QProcess>
#include <QtTest>

using Platform::MemoryRegistryStore;
using Platform::RegistryValue;

// A column of the storedValues table holds these values, which travel through Qt's metatype
// system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Platform::RegistryValue)

namespace {

// No test creates this file: the path is only written and compared as text.
const QString Module = QStringLiteral("/opt/hemloom/hemloomShellExt.so");
const QString Command = QStringLiteral("/opt/hemloom/hemloomZidididaz-thumbnailer");
// Relative to a data folder, so it serves both to pick the entry among the generated files and to
// find it on disk.
const QString EntryPath = QStringLiteral("thumbnailers/hemloomZidididaz.thumbnailer");
const QString PackagePath = QStringLiteral("mime/packages/hemloomZidididaz-designs.xml");
// Plays two parts: the system's own knowledge of ".dst", and a package of another program that a
// registration must leave as it is.
const QByteArray TajimaPackage
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
      "  <mime-type type=\"application/x-tajima-dst\"><comment>Tajima design</comment><glob pattern=\"*.dst\"/></mime-type>\n"
      "</mime-info>\n";

// A file that cannot be opened gives a text no entry has, so a missing file never compares equal
// to an empty one or to the empty result of entryOf.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The entry as the program generates it, or empty when none has the path. Comparing a file with it
// shows only that the file was written as generated; the text itself is checked in
// thumbnailerEntryNamesTheCommandAndTheTypes.
QByteArray entryOf(const QString &command)
{
    for (const DesktopDataFile &file : desktopThumbnailerFiles(command))
        if (file.relativePath == EntryPath)
            return file.content;
    return {};
}

// Every row lies below this key, which itself stays when the extension is unregistered.
const QString Root = QStringLiteral("Software");

// The class id's text serves as a key name below CLSID, as a value name in the PreviewHandlers key
// and as the value of the suffix rows.
QString previewClass()
{
    return QString::fromStdString(Interop::classIdText(Interop::previewHandlerClassId));
}

QString thumbnailClass()
{
    return QString::fromStdString(Interop::classIdText(Interop::thumbnailProviderClassId));
}

// Counts the notifications while it lives. It installs itself as the process-wide notifier and its
// destructor clears that pointer, so two of them must not overlap: the end of one would also
// switch off the other.
class RecordingShellNotifier : public Platform::ShellNotifier
{
public:
    RecordingShellNotifier() { Platform::setShellNotifier(this); }
    ~RecordingShellNotifier() override { Platform::setShellNotifier(nullptr); }
    void associationsChanged() override { ++calls; }
    int calls = 0;
};

// Rows whose stored value differs from the wanted one.
QStringList differingRows(MemoryRegistryStore &store, const QString &module = Module)
{
    // A row that is absent from the store counts as differing too. The default value of a key has
    // an empty name, so its text ends with the bar.
    QStringList rows;
    for (const ShellExtensionRegistryEntry &row : shellExtensionRegistryEntries(module, Root))
        if (store.value(row.subKey, row.valueName) != row.value)
            rows.append(row.subKey + QLatin1Char('|') + row.valueName);
    return rows;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase before them, and
// takes the rows for storedValues from storedValues_data.
class TestShellExtensionRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rows();
    void firstRegistrationWritesEveryRow();
    void secondRegistrationWritesNothing();
    void storedValues_data();
    void storedValues();
    void movedExecutableRewritesTheModuleRows();
    void failedWriteLeavesTheOthersWritten();
    void unregisterKeepsKeysOthersUse();
    void registrationAtStart();
    void thumbnailerEntryNamesTheCommandAndTheTypes();
    void knownSuffixKeepsTheDatabasesType();
    void desktopFilesAreWrittenWhereTheyDiffer();

private:
    // A member, not a local of initTestCase, because the environment points into this tree until
    // the last test has ended.
    TemporaryTree m_xdg;
};

void TestShellExtensionRegistration::initTestCase()
{
    // The desktop's data of this test only: the user's folder, and the
    // system's database below it.
    // The system's database knows ".dst" by a type of its own.
    m_xdg.folder("data").file("system/mime/packages/tajima.xml", TajimaPackage);
    // The database has to be compiled before types are looked up in it. A tool that is not
    // installed gives a negative result, so the run stops here instead of failing later with wrong
    // types.
    QCOMPARE(QProcess::execute("update-mime-database", {m_xdg.path("system/mime")}), 0);
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_xdg.path("data")));
    // The folders are searched in order of preference, so the test's own database comes before
    // that of the machine.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_xdg.path("system")) + ":/usr/share");
}

// Samples by index, so the order of the list is fixed here as well as its contents.
void TestShellExtensionRegistration::rows()
{
    const QList<ShellExtensionRegistryEntry> rows = shellExtensionRegistryEntries(Module, Root);
    // Ten rows for the two classes and the handler list, then 13 design suffixes with two handlers
    // each: 10 + 26 = 36. A new suffix changes this number, the write counts below and the index
    // of the last row.
    QCOMPARE(rows.size(), 36);
    const QString p = "Software\\Classes\\CLSID\\" + previewClass();
    QCOMPARE(rows[1].subKey, "Software\\Classes\\CLSID\\" + thumbnailClass() + "\\InprocServer32");
    QCOMPARE(rows[1].value, RegistryValue::string(Module));
    QCOMPARE(rows[4].subKey, p);
    QCOMPARE(rows[4].valueName, QStringLiteral("AppID"));
    QCOMPARE(rows[6].value, RegistryValue::dword(1));
    QCOMPARE(rows[9].subKey, QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\PreviewHandlers"));
    QCOMPARE(rows[9].valueName, previewClass());
    QCOMPARE(rows[9].value, RegistryValue::string(QStringLiteral("hemloomZidididaz preview")));
    QCOMPARE(rows[10].subKey, QStringLiteral("Software\\Classes\\SystemFileAssociations\\.pes\\ShellEx\\"
                                             "{E357FCCD-A995-4576-B01F-234630154E96}"));
    // The key's last part tells which kind of handler it is, the value which class provides it:
    // the thumbnail class here, the preview class in row 35.
    QCOMPARE(rows[10].value, RegistryValue::string(thumbnailClass()));
    QCOMPARE(rows[35].subKey, QStringLiteral("Software\\Classes\\SystemFileAssociations\\.emd\\ShellEx\\"
                                             "{8895b1c6-b41f-4c1c-a562-0d564250836f}"));
    QCOMPARE(rows[35].value, RegistryValue::string(previewClass()));
}

void TestShellExtensionRegistration::firstRegistrationWritesEveryRow()
{
    MemoryRegistryStore store;
    const ShellExtensionRegistrationResult result = registerShellExtension(Module, Root, store);
    QVERIFY(result.success);
    QVERIFY(result.changed);
    // As many writes as rows: none is written twice.
    QCOMPARE(store.writeCount(), 36);
    QCOMPARE(differingRows(store), QStringList());
}

void TestShellExtensionRegistration::secondRegistrationWritesNothing()
{
    MemoryRegistryStore store;
    registerShellExtension(Module, Root, store);
    // The first registration may read as well, so only the reads of the second are counted.
    const int readsBefore = store.readCount();
    const ShellExtensionRegistrationResult result = registerShellExtension(Module, Root, store);
    QVERIFY(result.success);
    QVERIFY(!result.changed);
    QCOMPARE(store.writeCount(), 36);
    // One read for each row is enough to find that nothing differs.
    QCOMPARE(store.readCount() - readsBefore, 36);
}

void TestShellExtensionRegistration::storedValues_data()
{
    QTest::addColumn<QString>("key"); // below the preview handler's class key
    QTest::addColumn<QString>("name");
    QTest::addColumn<RegistryValue>("stored");
    QTest::addColumn<bool>("rewritten");

    const QString server = QStringLiteral("InprocServer32");
    const QString threading = QStringLiteral("ThreadingModel");
    // Letter case does not matter in stored text, so such a value is left alone.
    QTest::newRow("module path in other letter case") << server << "" << RegistryValue::string(Module.toUpper()) << false;
    QTest::newRow("threading model in other letter case") << server << threading << RegistryValue::string("APARTMENT") << false;
    QTest::newRow("other text") << server << threading << RegistryValue::string("Both") << true;
    // Starts with the whole wanted text: a comparison over the wanted length only would take it
    // for equal.
    QTest::newRow("text one longer") << server << threading << RegistryValue::string("Apartments") << true;
    // The length is given because the text would otherwise end at the zero: 9 letters, the zero
    // and 2 more make 12. Although the part before the zero is the wanted text, the row is
    // rewritten.
    QTest::newRow("text too long for the read buffer") << server << threading
                                                       << RegistryValue::string(QString::fromUtf16(u"Apartment\0xy", 12)) << true;
    // 9 letters and one zero make 10: with nothing behind the zero, the value counts as the wanted
    // text.
    QTest::newRow("text ends at its first zero") << server << threading
                                                 << RegistryValue::string(QString::fromUtf16(u"Apartment\0", 10)) << false;
    // The type counts as well as the content: text "1" does not stand for the number 1.
    QTest::newRow("number stored as text") << "" << "DisableLowILProcessIsolation" << RegistryValue::string("1") << true;
    QTest::newRow("other number") << "" << "DisableLowILProcessIsolation" << RegistryValue::dword(0) << true;
    QTest::newRow("text stored as number") << "" << "AppID" << RegistryValue::dword(1) << true;
}

// Registers everything, spoils one row and registers again, so that the second result depends on
// that row alone.
void TestShellExtensionRegistration::storedValues()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(RegistryValue, stored);
    MemoryRegistryStore store;
    registerShellExtension(Module, Root, store);
    // An empty key means the class key itself, which must not get a trailing backslash.
    const QString subKey = "Software\\Classes\\CLSID\\" + previewClass() + (key.isEmpty() ? "" : "\\" + key);
    store.setValue(subKey, name, stored);
    // Taken after the test's own write, so that only the writes of the registration are counted.
    const int writesBefore = store.writeCount();

    const ShellExtensionRegistrationResult result = registerShellExtension(Module, Root, store);
    QVERIFY(result.success);
    QTEST(result.changed, "rewritten");
    QTEST(store.writeCount() - writesBefore == 1, "rewritten");
    // Where nothing was rewritten the store keeps its tolerated spelling, so the exact comparison
    // is made only after a rewrite.
    if (result.changed)
        QCOMPARE(differingRows(store), QStringList());
}

void TestShellExtensionRegistration::movedExecutableRewritesTheModuleRows()
{
    MemoryRegistryStore store;
    registerShellExtension(Module, Root, store);
    const QString moved = QStringLiteral("/home/me/hemloom/hemloomShellExt.so");
    // Compared with the new path before it is registered: only the InprocServer32 values of the
    // two classes hold the module's path, so two rows differ.
    QCOMPARE(differingRows(store, moved).size(), 2);
    const int writesBefore = store.writeCount();
    QVERIFY(registerShellExtension(moved, Root, store).changed);
    QCOMPARE(store.writeCount() - writesBefore, 2);
    QCOMPARE(differingRows(store, moved), QStringList());
}

void TestShellExtensionRegistration::failedWriteLeavesTheOthersWritten()
{
    MemoryRegistryStore store;
    const QString preview = "Software\\Classes\\CLSID\\" + previewClass();
    // Makes the store refuse this one value; the other writes go through.
    store.failWritesOf(preview, QStringLiteral("AppID"));
    const ShellExtensionRegistrationResult result = registerShellExtension(Module, Root, store);
    QVERIFY(!result.success);
    QVERIFY(result.changed);
    // The refused write is counted too: 36 attempts, of which 35 took effect. That is why the
    // result is changed and yet no success.
    QCOMPARE(store.writeCount(), 36);
    QCOMPARE(differingRows(store), QStringList{preview + "|AppID"});
}

void TestShellExtensionRegistration::unregisterKeepsKeysOthersUse()
{
    MemoryRegistryStore store;
    registerShellExtension(Module, Root, store);
    const QString pes = QStringLiteral("Software\\Classes\\SystemFileAssociations\\.pes");
    // A handler of another program below a suffix this program also uses; its key keeps the parent
    // keys up to ".pes" alive.
    store.setValue(pes + "\\ShellEx\\{00000000-1111-2222-3333-444444444444}", {}, RegistryValue::string("other"));
    // Here the foreign part is a value in a shared key, not a key of its own.
    store.setValue(QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\PreviewHandlers"), "{other}",
                   RegistryValue::string("other"));

    const ShellExtensionRegistrationResult result = unregisterShellExtension(Root, store);
    QVERIFY(result.success);
    QVERIFY(result.changed);
    QStringList left;
    for (const MemoryRegistryStore::Key &key : store.keys())
        left.append(key.path);
    // The suffixes without foreign handlers are gone. CLSID stays although nothing is left below
    // it, since it is a shared key and not one of the program's own. The list is compared in the
    // store's order.
    QCOMPARE(left, (QStringList{"Software", "Software\\Classes", "Software\\Classes\\CLSID",
                                "Software\\Classes\\SystemFileAssociations", pes, pes + "\\ShellEx",
                                pes + "\\ShellEx\\{00000000-1111-2222-3333-444444444444}", "Software\\Microsoft",
                                "Software\\Microsoft\\Windows", "Software\\Microsoft\\Windows\\CurrentVersion",
                                "Software\\Microsoft\\Windows\\CurrentVersion\\PreviewHandlers"}));
    // The comparison above has shown that the key exists, so its information can be read directly.
    // The value left is the foreign one.
    QCOMPARE(store.keyInfo("Software\\Microsoft\\Windows\\CurrentVersion\\PreviewHandlers")->values, 1);

    // Unregistering what is no longer there is a success without a change.
    const ShellExtensionRegistrationResult again = unregisterShellExtension(Root, store);
    QVERIFY(again.success);
    QVERIFY(!again.changed);
}

void TestShellExtensionRegistration::registrationAtStart()
{
    MemoryRegistryStore store;
    // The start-up function takes no store, so it is handed over through the process-wide pointer.
    // The store stays a local of this test.
    Platform::setRegistryStore(&store);
    RecordingShellNotifier notifier;
    RecordingLogSink log;
    TemporaryTree folder;

    // Without the module beside the executable nothing is registered.
    QVERIFY(!registerShellExtensionAtStart(folder.root()).changed);
    QCOMPARE(store.writeCount(), 0);
    QCOMPARE(notifier.calls, 0);

    folder.file("hemloomShellExt.so");
    QVERIFY(registerShellExtensionAtStart(folder.root()).changed);
    QCOMPARE(notifier.calls, 1);
    // An absent row becomes an empty value here, which fails the comparison.
    QCOMPARE(store.value("Software\\Classes\\CLSID\\" + thumbnailClass() + "\\InprocServer32", {}).value_or(RegistryValue()),
             RegistryValue::string(folder.path("hemloomShellExt.so")));
    QVERIFY(!registerShellExtensionAtStart(folder.root()).changed);
    // A start that changes nothing does not notify the shell.
    QCOMPARE(notifier.calls, 1);
    QVERIFY(log.messages("HemloomApplication").isEmpty());

    // A fresh store, so the rows have to be written again and the refused one matters. The others
    // were written, so the shell is notified although the registration failed.
    MemoryRegistryStore failing;
    failing.failWritesOf("Software\\Classes\\CLSID\\" + previewClass(), "DisplayName");
    Platform::setRegistryStore(&failing);
    QVERIFY(!registerShellExtensionAtStart(folder.root()).success);
    QCOMPARE(notifier.calls, 2);
    QCOMPARE(log.messages("HemloomApplication"),
             QStringList{"Explorer extension registration incomplete for \"" + folder.path("hemloomShellExt.so") + "\""});

    // With the thumbnailer command beside the module, its entry follows,
    // naming the command where it is.
    Platform::setRegistryStore(&store);
    folder.file("hemloomZidididaz-thumbnailer");
    // The rows in this store are already right, so the change reported next can only come from the
    // desktop files; the unchanged write count confirms it.
    const int writes = store.writeCount();
    QVERIFY(registerShellExtensionAtStart(folder.root()).changed);
    QCOMPARE(store.writeCount(), writes);
    // The entry lands in the user's data folder that initTestCase put into the environment.
    QCOMPARE(contentOf(m_xdg.path("data/" + EntryPath)), entryOf(folder.path("hemloomZidididaz-thumbnailer")));
    QVERIFY(!registerShellExtensionAtStart(folder.root()).changed);
    // One notification each for the first registration, the incomplete one and the new entry.
    QCOMPARE(notifier.calls, 3);
    // The stores end with this function, so the pointer must not go on naming one of them.
    Platform::setRegistryStore(nullptr);
}

void TestShellExtensionRegistration::thumbnailerEntryNamesTheCommandAndTheTypes()
{
    // Quoted for the entry's Exec line: the file manager unescapes the
    // entry's string, splits the line as a shell would and expands "%%".
    const QString odd = QStringLiteral("/opt/my \"odd\" $folder\\100%/hemloomZidididaz-thumbnailer");
    // The lines are read with value(), which gives an empty text past the end: a short entry fails
    // a comparison instead of reaching outside the list.
    const QList<QByteArray> lines = entryOf(odd).split('\n');
    QCOMPARE(lines.value(0), QByteArray("[Thumbnailer Entry]"));
    // TryExec is a plain path and not a command line: only the backslash is doubled, while quotes,
    // dollar and percent signs stay as they are.
    QCOMPARE(lines.value(1), QByteArray("TryExec=/opt/my \"odd\" $folder\\\\100%/hemloomZidididaz-thumbnailer"));
    // Two layers of escaping. For the shell-like splitting, quote, dollar and backslash each get a
    // backslash before them; for the entry's string, each backslash is then doubled. So a quote
    // ends up behind two backslashes and the path's one backslash becomes four. The percent sign
    // is doubled on its own account.
    QCOMPARE(lines.value(2),
             QByteArray("Exec=\"/opt/my \\\\\"odd\\\\\" \\\\$folder\\\\\\\\100%%/hemloomZidididaz-thumbnailer\" %i %o %s"));

    // Every design suffix has its type, the program's own unless the
    // database knew one.
    QStringList expected;
    for (const char *suffix : {"pes", "pec"})
        expected << QStringLiteral("application/x-embroidery-") + suffix;
    // Stands third because the types follow the order of the suffix list, in which "dst" comes
    // after "pes" and "pec".
    expected << QStringLiteral("application/x-tajima-dst");
    for (const char *suffix : {"xxx", "exp", "sew", "jef", "hus", "vp3", "vip", "pcs", "shv", "emd"})
        expected << QStringLiteral("application/x-embroidery-") + suffix;
    QCOMPARE(lines.value(3), "MimeType=" + expected.join(';').toLatin1() + ';');
    // Four lines and the empty piece behind the last line break.
    QCOMPARE(lines.size(), 5);
}

void TestShellExtensionRegistration::knownSuffixKeepsTheDatabasesType()
{
    const QList<DesignMimeType> types = designMimeTypes();
    QCOMPARE(types.size(), 13);
    QCOMPARE(types[2].suffix, QStringLiteral("dst"));
    QCOMPARE(types[2].name, QStringLiteral("application/x-tajima-dst"));
    QVERIFY(!types[2].ours);

    // The program's package defines only its own types, each with a comment.
    QByteArray package;
    // The command plays no part in the package's content, so any would do. If no package were
    // generated, the counts below would be 0.
    for (const DesktopDataFile &file : desktopThumbnailerFiles(Command))
        if (file.relativePath == PackagePath)
            package = file.content;
    // One for each of the 13 suffixes except "dst", whose type belongs to the database.
    QCOMPARE(package.count("<mime-type "), 12);
    // Counts the English comments only, since a translated one carries a language attribute in its
    // tag.
    QCOMPARE(package.count("<comment>"), 12);
    // The English comment comes first, the catalogues' translations after it.
    const qsizetype pes = package.indexOf("<mime-type type=\"application/x-embroidery-pes\">\n"
                                          "    <comment>Brother PES embroidery design</comment>\n");
    QVERIFY(pes >= 0);
    const qsizetype pesEnd = package.indexOf("</mime-type>", pes);
    QVERIFY(package.indexOf("<comment xml:lang=\"de\">", pes) < pesEnd);
    QVERIFY(package.indexOf("<glob pattern=\"*.pes\"/>", pes) < pesEnd);
    QVERIFY(!package.contains("dst"));
}

void TestShellExtensionRegistration::desktopFilesAreWrittenWhereTheyDiffer()
{
    TemporaryTree data;
    data.file("thumbnailers/other.thumbnailer", QByteArray("[Thumbnailer Entry]\n"));
    data.file("mime/packages/other.xml", TajimaPackage);

    // The folder is passed in, so this test does not depend on the user's folder in the
    // environment.
    ShellExtensionRegistrationResult result = registerDesktopThumbnailer(Command, data.root());
    QVERIFY(result.success);
    QVERIFY(result.changed);
    QCOMPARE(contentOf(data.path(EntryPath)), entryOf(Command));
    // The database was compiled with the program's types, by a run nobody
    // waited for.
    BoundedToolRun::finishAll();
    // This file is made by the compilation and not by the registration itself, so it shows that
    // the package was read.
    QVERIFY(contentOf(data.path("mime/application/x-embroidery-emd.xml")).contains("Elna EMD embroidery design"));
    QVERIFY(QFile::exists(data.path("mime/mime.cache")));

    // Nothing differs: nothing is written.
    const QDateTime entryTime = QFileInfo(data.path(EntryPath)).lastModified();
    const QDateTime packageTime = QFileInfo(data.path(PackagePath)).lastModified();
    // Lets the clock move on, so that a file written again would show a later time.
    QTest::qWait(20);
    result = registerDesktopThumbnailer(Command, data.root());
    QVERIFY(!result.changed);
    QCOMPARE(QFileInfo(data.path(EntryPath)).lastModified(), entryTime);

    // A lost database is compiled again.
    QVERIFY(QFile::remove(data.path("mime/mime.cache")));
    // Compiling again is not reported as a change, because neither of the two files had to be
    // written.
    QVERIFY(!registerDesktopThumbnailer(Command, data.root()).changed);
    // The compilation runs on in the background; without waiting for it the cache might not be
    // there yet.
    BoundedToolRun::finishAll();
    QVERIFY(QFile::exists(data.path("mime/mime.cache")));

    // A moved command rewrites the entry only; other programs' files stay.
    const QString moved = QStringLiteral("/elsewhere/hemloomZidididaz-thumbnailer");
    QVERIFY(registerDesktopThumbnailer(moved, data.root()).changed);
    QCOMPARE(contentOf(data.path(EntryPath)), entryOf(moved));
    // Still the time of the first registration: the package does not name the command, so a move
    // leaves it alone.
    QCOMPARE(QFileInfo(data.path(PackagePath)).lastModified(), packageTime);
    QCOMPARE(contentOf(data.path("thumbnailers/other.thumbnailer")), QByteArray("[Thumbnailer Entry]\n"));
    QCOMPARE(contentOf(data.path("mime/packages/other.xml")), TajimaPackage);

    // A write that fails is reported; the other file is still written.
    TemporaryTree blocked;
    // A file in the folder's place stops the write for any user, even for root, whom missing
    // permissions would not stop.
    blocked.file("thumbnailers", QByteArray("a file where the folder belongs"));
    result = registerDesktopThumbnailer(Command, blocked.root());
    QVERIFY(!result.success);
    QVERIFY(result.changed);
    QVERIFY(QFile::exists(blocked.path(PackagePath)));
}

// No window is needed, so the tests also run where there is no display.
QTEST_GUILESS_MAIN(TestShellExtensionRegistration)
#include "tst_shellextensionregistration.moc"
