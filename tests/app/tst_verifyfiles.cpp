#include "framework/core/gsettingsbase.h"
#include "framework/core/organization.h"
#include "previews/quarantinelist.h"
#include "tests/support/designsamples.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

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

private:
    std::unique_ptr<TemporaryTree> m_tree;
};

void TestVerifyFiles::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(Hemloom::OrganizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestVerifyFiles::init()
{
    m_tree = std::make_unique<TemporaryTree>();
    m_tree->folder("config").folder("tmp");
    m_tree->file("d/rose.pes", DesignSamples::sampleOf("pes")).file("d/tulip.dst", DesignSamples::sampleOf("dst"));
    m_tree->file("d/poison.jef", DesignSamples::sampleOf("jef")).file("d/notes.txt", QByteArray("not a design"));
    m_tree->file("d/ugly name.pes", QByteArray("#PES0001 cut short"));
    GSettingsBase::setIniFile(m_tree->path("settings.ini"));
    QuarantineList::instance().reload();
    QuarantineList::Entry entry;
    entry.hash = md5Hex(DesignSamples::sampleOf("jef"));
    entry.path = m_tree->path("d/poison.jef");
    QVERIFY(QuarantineList::instance().add(entry));
}

void TestVerifyFiles::cleanup()
{
    GSettingsBase::setIniFile(QString());
    QuarantineList::instance().reload();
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
    QTest::newRow("every kind of line")
        << QByteArray("@/rose.pes\n@/poison.jef\n\n@/gone.pes\n@/notes.txt\n@/ugly name.pes\n@/tulip.dst\n") << ""
        << "FILE @/rose.pes\nHASH " + rose + "\nOK @/rose.pes\n"
           "FILE @/poison.jef\nSKIP @/poison.jef\n"
           "FILE @/gone.pes\nERR @/gone.pes\n"
           "FILE @/notes.txt\nHASH " + md5Hex("not a design").toLatin1() + "\nOK @/notes.txt\n"
           "FILE @/ugly name.pes\nHASH " + md5Hex("#PES0001 cut short").toLatin1() + "\nOK @/ugly name.pes\n"
           "FILE @/tulip.dst\nHASH " + tulip + "\nOK @/tulip.dst\n"
        << 0;
    QTest::newRow("carriage return stays in the path") << QByteArray("@/rose.pes\r\n") << ""
                                                       << QByteArray("FILE @/rose.pes\r\nERR @/rose.pes\r\n") << 0;
    QTest::newRow("last line without line feed") << QByteArray("@/tulip.dst") << ""
                                                 << "FILE @/tulip.dst\nHASH " + tulip + "\nOK @/tulip.dst\n" << 0;
    QTest::newRow("empty list") << QByteArray("") << "" << QByteArray() << 0;
    QTest::newRow("missing list") << QByteArray() << "" << QByteArray() << 2;
    QTest::newRow("simulated crash after the digest")
        << QByteArray("@/tulip.dst\n@/rose.pes\n@/notes.txt\n") << "@/rose.pes"
        << "FILE @/tulip.dst\nHASH " + tulip + "\nOK @/tulip.dst\nFILE @/rose.pes\nHASH " + rose + "\n" << 201;
}

void TestVerifyFiles::listFiles()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, simulatedCrash);
    QFETCH(QByteArray, output);
    const QByteArray folder = m_tree->path("d").toUtf8();
    const QString listPath = m_tree->path("list.txt");
    if (!list.isNull())
        m_tree->file("list.txt", list.replace('@', folder));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", m_tree->path("config"));
    environment.insert("TMPDIR", m_tree->path("tmp"));
    environment.insert("VLM_TEST_SETTINGS_INI", m_tree->path("settings.ini"));
    environment.insert("VLM_TEST_RENDER_SIMCRASH", simulatedCrash.replace('@', m_tree->path("d")));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(HLM_PROGRAM_PATH), {QStringLiteral("--verify-files"), listPath});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QTEST(child.exitCode(), "exitCode");
    QCOMPARE(child.readAllStandardOutput(), output.replace('@', folder));
}

QTEST_GUILESS_MAIN(TestVerifyFiles)
#include "tst_verifyfiles.moc"
