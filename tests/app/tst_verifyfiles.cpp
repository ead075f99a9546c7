/*
 * Runs the program with --verify-files on a list of paths and compares its standard output byte
 * for byte, along with its exit code. The expected output opens each listed path with a FILE line,
 * adds HASH once the content was read, and closes with OK, SKIP or ERR. init() prepares designs,
 * settings and one quarantined entry in a temporary tree, and startChild() points the child at
 * that tree through its environment. The list has to be written before the child is started.
 */
#include "framework/core/gsettingsbase.h"
#include "interop/organization.h"
#include "previews/designfile.h"
#include "previews/quarantinelist.h"
#include "tests/support/designsamples.h"
#include "tests/support/programoutput.h"
#include "tests/support/programwait.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

#include <memory>

namespace {

// Lower-case hex, the form used both for the quarantine entry and in the expected HASH lines.
QString md5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

} // namespace

// The real program in its verification-child role.
class TestVerifyFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listFiles_data();
    void listFiles();
    void readsOnlyRegularFilesWithinTheLimit_data();
    void readsOnlyRegularFilesWithinTheLimit();

private:
    // The process stays owned by m_child: the pointer is good until the next call or cleanup(),
    // and must not be deleted.
    QProcess *startChild(const QString &listPath, const QString &simulatedCrash = QString());

    std::unique_ptr<TemporaryTree> m_tree;
    std::unique_ptr<QProcess> m_child;
};

void TestVerifyFiles::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestVerifyFiles::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_tree->folder("config").folder("tmp");
    m_tree->file("d/rose.pes", DesignSamples::sampleOf("pes")).file("d/tulip.dst", DesignSamples::sampleOf("dst"));
    m_tree->file("d/poison.jef", DesignSamples::sampleOf("jef")).file("d/notes.txt", QByteArray("not a design"));
    // The space checks that a path is taken as a whole line. The content is no complete design,
    // yet its row expects OK, so OK does not vouch for a valid design.
    m_tree->file("d/ugly name.pes", QByteArray("#PES0001 cut short"));
    GSettingsBase::setIniFile(m_tree->path("settings.ini"));
    // The list is a singleton that outlives each test, so it is reloaded once the settings name
    // the new file.
    QuarantineList::instance().reload();
    QuarantineList::Entry entry;
    entry.hash = md5Hex(DesignSamples::sampleOf("jef"));
    entry.path = m_tree->path("d/poison.jef");
    // The child is another process and can know this entry only from what add() stored; the SKIP
    // line depends on it.
    QVERIFY(QuarantineList::instance().add(entry));
}

void TestVerifyFiles::cleanup()
{
    GSettingsBase::setIniFile(QString());
    // After the settings file was switched back, so that the singleton does not keep this test's
    // entry.
    QuarantineList::instance().reload();
    // The child goes before the folder it works in.
    m_child.reset();
    m_tree.reset();
}

void TestVerifyFiles::listFiles_data()
{
    // In the list and in the output, "@" stands for the designs' folder.
    QTest::addColumn<QByteArray>("list"); // null: no list file at all
    QTest::addColumn<QString>("simulatedCrash");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exitCode");

    const QByteArray rose = md5Hex(DesignSamples::sampleOf("pes")).toLatin1();
    const QByteArray tulip = md5Hex(DesignSamples::sampleOf("dst")).toLatin1();
    // The blank line gives no output at all. A missing file gives ERR and a quarantined one SKIP
    // without a HASH line; neither stops the run or changes exit code 0.
    QTest::newRow("every kind of line")
        << QByteArray("@/rose.pes\n@/poison.jef\n\n@/gone.pes\n@/notes.txt\n@/ugly name.pes\n@/tulip.dst\n") << ""
        << "FILE @/rose.pes\nHASH " + rose + "\nOK @/rose.pes\n"
           "FILE @/poison.jef\nSKIP @/poison.jef\n"
           "FILE @/gone.pes\nERR @/gone.pes\n"
           "FILE @/notes.txt\nHASH " + md5Hex("not a design").toLatin1() + "\nOK @/notes.txt\n"
           "FILE @/ugly name.pes\nHASH " + md5Hex("#PES0001 cut short").toLatin1() + "\nOK @/ugly name.pes\n"
           "FILE @/tulip.dst\nHASH " + tulip + "\nOK @/tulip.dst\n"
        << 0;
    // Only the line feed ends a line: the child looks for a file whose name ends in a carriage
    // return, and there is none.
    QTest::newRow("carriage return stays in the path") << QByteArray("@/rose.pes\r\n") << ""
                                                       << QByteArray("FILE @/rose.pes\r\nERR @/rose.pes\r\n") << 0;
    QTest::newRow("last line without line feed") << QByteArray("@/tulip.dst") << ""
                                                 << "FILE @/tulip.dst\nHASH " + tulip + "\nOK @/tulip.dst\n" << 0;
    // Empty but not null, so a list file of zero bytes is written; the next row's null array
    // leaves the file out and expects exit code 2.
    QTest::newRow("empty list") << QByteArray("") << "" << QByteArray() << 0;
    QTest::newRow("missing list") << QByteArray() << "" << QByteArray() << 2;
    // The digest must have left the process before it ends with 201: rose.pes has its HASH line
    // but no OK, and notes.txt is not reached.
    QTest::newRow("simulated crash after the digest")
        << QByteArray("@/tulip.dst\n@/rose.pes\n@/notes.txt\n") << "@/rose.pes"
        << "FILE @/tulip.dst\nHASH " + tulip + "\nOK @/tulip.dst\nFILE @/rose.pes\nHASH " + rose + "\n" << 201;
}

void TestVerifyFiles::listFiles()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, simulatedCrash);
    QFETCH(QByteArray, output);
    QFETCH(int, exitCode);
    const QByteArray folder = m_tree->path("d").toUtf8();
    const QString listPath = m_tree->path("list.txt");
    // isNull(), not isEmpty(), keeps the empty list apart from the missing one.
    if (!list.isNull())
        m_tree->file("list.txt", list.replace('@', folder));

    // The crash path gets the same folder as the list, so that it equals one of the listed lines.
    QProcess &child = *startChild(listPath, simulatedCrash.replace('@', m_tree->path("d")));
    HLM_VERIFY_FINISHED(child, ProgramWaitMs);
    HLM_VERIFY_EXIT_CODE(child, exitCode);
    QCOMPARE(child.readAllStandardOutput(), output.replace('@', folder));
}

QProcess *TestVerifyFiles::startChild(const QString &listPath, const QString &simulatedCrash)
{
    m_child = std::make_unique<QProcess>();
    // Starts from the caller's environment, so that the program still finds its libraries and
    // display settings; the entries below redirect only what has to stay inside the tree.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", m_tree->path("config"));
    environment.insert("TMPDIR", m_tree->path("tmp"));
    // The same ini file that init() filled, which is how both processes share their settings.
    environment.insert("VLM_TEST_SETTINGS_INI", m_tree->path("settings.ini"));
    environment.insert("VLM_TEST_RENDER_SIMCRASH", simulatedCrash);
    m_child->setProcessEnvironment(environment);
    // The arguments go as a list without a shell, so a path with spaces needs no quoting. The call
    // does not wait for the child to end; callers do that.
    m_child->start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--verify-files"), listPath});
    return m_child.get();
}

void TestVerifyFiles::readsOnlyRegularFilesWithinTheLimit_data()
{
    // The path of the odd entry in the list; "@" stands for the designs' folder.
    QTest::addColumn<QString>("path");
    // Whether the child is expected to hash the entry (true) or to answer ERR (false).
    QTest::addColumn<bool>("read");
    QTest::newRow("FIFO without a writer") << "@/pipe.dst" << false;
    QTest::newRow("endless device") << "/dev/zero" << false;
    QTest::newRow("folder named like a design") << "@/folder.pes" << false;
    QTest::newRow("sparse file one byte over the limit") << "@/over.bin" << false;
    QTest::newRow("sparse file of exactly the limit") << "@/limit.bin" << true;
}

// The list names whatever the library held. A FIFO blocked the child for
// ever, a device filled its memory, a huge file was read whole; each is
// now unreadable at once and the next design is still verified.
void TestVerifyFiles::readsOnlyRegularFilesWithinTheLimit()
{
    QFETCH(QString, path);
    QFETCH(bool, read);
    // All the odd entries are made for every row, though only one is listed. The tree is new each
    // time, so the name is free and mkfifo() returns 0.
    QCOMPARE(::mkfifo(QFile::encodeName(m_tree->path("d/pipe.dst")).constData(), 0600), 0);
    m_tree->folder("d/folder.pes");
    // The two sizes pin the limit as inclusive: exactly maxDesignFileBytes is read, one byte more
    // is not.
    const std::pair<const char *, qint64> sparseFiles[] = {{"d/over.bin", maxDesignFileBytes + 1},
                                                           {"d/limit.bin", maxDesignFileBytes}};
    for (const auto &[name, size] : sparseFiles) {
        QFile sparse(m_tree->path(name));
        // Growing an empty file leaves a hole that reads as zero bytes, so a large size needs
        // hardly any disk space on file systems that support this.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(size));
    }
    path.replace('@', m_tree->path("d"));
    // The design after the odd entry shows that the child went on.
    m_tree->file("list.txt", (path + QStringLiteral("\n@/tulip.dst\n").replace('@', m_tree->path("d"))).toUtf8());

    QProcess &child = *startChild(m_tree->path("list.txt"));
    if (!child.waitForFinished(ProgramWaitMs)) {
        // Taken before kill(), which would change the state being reported.
        const QString unfinished = stateAndStandardError(child);
        child.kill();
        QFAIL(qPrintable(unfinished));
    }
    HLM_VERIFY_EXIT_CODE(child, 0);
    const QByteArray tulip = "FILE " + m_tree->path("d/tulip.dst").toUtf8() + "\nHASH "
                           + md5Hex(DesignSamples::sampleOf("dst")).toLatin1() + "\nOK "
                           + m_tree->path("d/tulip.dst").toUtf8() + "\n";
    const QByteArray odd = path.toUtf8();
    // The sparse file reads as zeros, so its digest is that of an equally long array of zero
    // bytes; the array is built only for the row that is read.
    const QByteArray expected = read ? "FILE " + odd + "\nHASH " + md5Hex(QByteArray(maxDesignFileBytes, '\0')).toLatin1()
                                           + "\nOK " + odd + "\n"
                                     : "FILE " + odd + "\nERR " + odd + "\n";
    QCOMPARE(child.readAllStandardOutput(), expected + tulip);
}

QTEST_GUILESS_MAIN(TestVerifyFiles)
#include "tst_verifyfiles.moc"
