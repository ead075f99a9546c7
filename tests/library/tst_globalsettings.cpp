/*
 * Checks the application settings kept in QSettings: which getters store their default on first
 * read, which leave the store untouched, and how catalog and preview paths are derived. Each test
 * function, and each data row, runs in its own SettingsSandbox, made in init and destroyed in
 * cleanup, because the tests rely on a store that starts empty. Values are often written through
 * one GlobalSettings object and read back through another, or straight from QSettings, so that a
 * value held only inside one object would not pass.
 */
#include "interop/organization.h"
#include "library/globalsettings.h"
#include "tests/support/localerun.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestGlobalSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void applicationDataPathStoresDefault();
    void imperialUnitsStoreLocaleDefault();
    void imperialUnitsFollowLocale_data();
    void imperialUnitsFollowLocale();
    void plainDefaultsAndValues();
    void freshInstallKeepsFirstAnswer();
    void startCountIncrements();
    void catalogPdfPath_data();
    void catalogPdfPath();
    void previewFilePath_data();
    void previewFilePath();
    void previewFilePathForFolder_data();
    void previewFilePathForFolder();

private:
    // Held by pointer so that init and cleanup can give it the lifetime of one test run instead of
    // that of the test class.
    std::unique_ptr<SettingsSandbox> m_sandbox;
};

void TestGlobalSettings::initTestCase()
{
    // A default-constructed QSettings and the AppDataLocation folder are both built from these two
    // names, so they are set before a test touches either.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestGlobalSettings::init()
{
    m_sandbox = std::make_unique<SettingsSandbox>();
}

void TestGlobalSettings::cleanup()
{
    m_sandbox.reset();
}

void TestGlobalSettings::applicationDataPathStoresDefault()
{
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    QTemporaryDir dataHome;
    // On Unix, QStandardPaths looks at XDG_DATA_HOME on each call, so a temporary folder here
    // moves AppDataLocation into it. The startsWith check proves that this worked before the
    // setting itself is tested.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    const QString standard = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(standard.startsWith(dataHome.path()));
    QCOMPARE(GlobalSettings().applicationDataPath(), standard);
    // No setter has run yet: reading the path was enough to store it.
    QCOMPARE(QSettings().value("applicationDataPath").toString(), standard);

    // Once stored, the folder no longer follows the standard location.
    QTemporaryDir otherHome;
    // A second data home would give a different default, so the old path can now only come from
    // the stored value.
    qputenv("XDG_DATA_HOME", QFile::encodeName(otherHome.path()));
    QCOMPARE(GlobalSettings().applicationDataPath(), standard);
    qputenv("XDG_DATA_HOME", previousDataHome);

    GlobalSettings().setApplicationDataPath("/data/hlm");
    QCOMPARE(GlobalSettings().applicationDataPath(), QString("/data/hlm"));
}

void TestGlobalSettings::imperialUnitsStoreLocaleDefault()
{
    // Anything other than MetricSystem counts as imperial, which takes in both the US and the UK
    // system of QLocale.
    const bool expected = QLocale::system().measurementSystem() != QLocale::MetricSystem;
    // The key must be missing at this point, or the getter would return a stored value and the
    // locale default would go untested.
    QVERIFY(!QSettings().contains("imperialUnits"));
    QCOMPARE(GlobalSettings().imperialUnits(), expected);
    QCOMPARE(QSettings().value("imperialUnits").toBool(), expected);
    // Storing the opposite of the locale's answer shows that a stored value wins over the locale.
    GlobalSettings().setImperialUnits(!expected);
    QCOMPARE(GlobalSettings().imperialUnits(), !expected);
}

void TestGlobalSettings::imperialUnitsFollowLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("imperial");
    QTest::newRow("US") << "en_US.UTF-8" << true;
    QTest::newRow("UK") << "en_GB.UTF-8" << true;
    QTest::newRow("Germany") << "de_DE.UTF-8" << false;
}

void TestGlobalSettings::imperialUnitsFollowLocale()
{
    // A run with a requested locale was itself started by rerunInLocale; skipping here keeps child
    // runs from starting more of them.
    if (!requestedTestLocale().isEmpty())
        QSKIP("already a child run");
    QFETCH(QString, locale);
    QFETCH(bool, imperial);
    // The child runs only the named test under the given locale. Its exit code is 0 when that test
    // passes, and its output serves as the failure message here.
    const LocaleRun run = rerunInLocale(locale, {"imperialUnitsStoreLocaleDefault"});
    QVERIFY2(run.exitCode == 0, run.output.constData());
    // The child compares the setting with whatever its own locale says; this line ties the locale
    // to the answer in the table. The section call cuts en_US.UTF-8 at the dot and leaves en_US, a
    // name QLocale takes.
    QCOMPARE(QLocale(locale.section('.', 0, 0)).measurementSystem() != QLocale::MetricSystem, imperial);
}

void TestGlobalSettings::plainDefaultsAndValues()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    {
        GlobalSettings settings;
        QCOMPARE(settings.gridScaleFactor(), 100);
        QVERIFY(!settings.isTagCombineHintDismissed());
        QVERIFY(!settings.isFreshInstall());
        QCOMPARE(settings.startCount(), 0);
        QCOMPARE(settings.lastBackupPath(), documents);
        QCOMPARE(settings.lastImportPath(), documents);
        QCOMPARE(settings.lastCatalogPdfPath(), QString());
        QCOMPARE(settings.lastCatalogPdfFolder(), documents);
    }
    // None of the getters above may store its default. Reading applicationDataPath or
    // imperialUnits does store one, which is why those two have tests of their own.
    QVERIFY(QSettings().allKeys().isEmpty());
    {
        GlobalSettings settings;
        settings.setGridScaleFactor(150);
        settings.dismissTagCombineHint();
        settings.setLastBackupPath("/backups");
        settings.setLastImportPath("/imports");
    }
    // The keys are spelled out because they are part of the stored format: under a renamed key,
    // values saved earlier would no longer be found.
    QSettings store;
    QCOMPARE(store.value("gridScaleFactor").toInt(), 150);
    QCOMPARE(store.value("hints/tagCombineDismissed").toBool(), true);
    QCOMPARE(store.value("lastBackupPath").toString(), QString("/backups"));
    QCOMPARE(store.value("lastImportPath").toString(), QString("/imports"));
    GlobalSettings settings;
    QCOMPARE(settings.gridScaleFactor(), 150);
    QVERIFY(settings.isTagCombineHintDismissed());
    QCOMPARE(settings.lastBackupPath(), QString("/backups"));
    QCOMPARE(settings.lastImportPath(), QString("/imports"));
}

void TestGlobalSettings::freshInstallKeepsFirstAnswer()
{
    GlobalSettings().initFreshInstall(true);
    // The second call passes false and must change nothing, since the first answer is already
    // stored.
    GlobalSettings().initFreshInstall(false);
    QVERIFY(GlobalSettings().isFreshInstall());
    QCOMPARE(QSettings().value("onboarding/freshInstall").toBool(), true);
}

void TestGlobalSettings::startCountIncrements()
{
    // The return value is the count after adding, so an empty store gives 1. Each call uses a new
    // object, so the second result of 2 needs the first to have been stored.
    QCOMPARE(GlobalSettings().incrementStartCount(), 1);
    QCOMPARE(GlobalSettings().incrementStartCount(), 2);
    QCOMPARE(GlobalSettings().startCount(), 2);
    QCOMPARE(QSettings().value("onboarding/startCount").toInt(), 2);
}

void TestGlobalSettings::catalogPdfPath_data()
{
    QTest::addColumn<QString>("stored"); // "<tree>" stands for the temporary tree
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");

    // A path that does not exist yet is taken for a file when it ends in .pdf, whatever the case
    // of the letters; its parent then becomes the folder.
    QTest::newRow("new pdf in capitals") << "<tree>/out/catalog.PDF" << "<tree>/out/catalog.PDF" << "<tree>/out";
    // What is on disk outweighs the suffix: an existing folder named folder.pdf is a folder, so
    // there is no file path to return.
    QTest::newRow("existing folder") << "<tree>/folder.pdf" << "" << "<tree>/folder.pdf";
    QTest::newRow("existing file of any suffix") << "<tree>/notes.txt" << "<tree>/notes.txt" << "<tree>";
    // Neither on disk nor named like a PDF, so the whole text is taken for a folder.
    QTest::newRow("new file of other suffix") << "<tree>/new.txt" << "" << "<tree>/new.txt";
}

void TestGlobalSettings::catalogPdfPath()
{
    QFETCH(QString, stored);
    QFETCH(QString, path);
    QFETCH(QString, folder);
    TemporaryTree tree;
    // Only these two entries exist; the rows for catalog.PDF and new.txt depend on their paths
    // being absent.
    tree.file("notes.txt", QByteArray("x")).folder("folder.pdf");
    const auto resolve = [&](QString text) { return text.replace("<tree>", tree.root()); };
    GlobalSettings().setLastCatalogPdfPath(resolve(stored));
    QCOMPARE(GlobalSettings().lastCatalogPdfPath(), resolve(path));
    QCOMPARE(GlobalSettings().lastCatalogPdfFolder(), resolve(folder));
}

void TestGlobalSettings::previewFilePath_data()
{
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<QString>("fileName");
    const QByteArray digest = QCryptographicHash::hash("rose", QCryptographicHash::Md5);
    QTest::newRow("digest") << digest << QString::fromLatin1(digest.toHex()) + ".png";
    // Without a digest the result is the bare previews folder with its slash, and no lone .png is
    // appended.
    QTest::newRow("null digest") << QByteArray() << "";
    QTest::newRow("empty digest") << QByteArray("") << "";
}

void TestGlobalSettings::previewFilePath()
{
    QFETCH(QByteArray, digest);
    QFETCH(QString, fileName);
    GlobalSettings().setApplicationDataPath("/data/hlm");
    QCOMPARE(GlobalSettings().previewFilePath(digest), "/data/hlm/previews/" + fileName);
}

void TestGlobalSettings::previewFilePathForFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<QString>("expected");
    const QByteArray digest = QByteArray::fromHex("00ff10aa00ff10aa00ff10aa00ff10aa");
    QTest::newRow("folder with slash") << "/p/" << digest << "/p/00ff10aa00ff10aa00ff10aa00ff10aa.png";
    // Folder and file name are joined as plain text, so the caller has to supply the slash: /p and
    // 00ff... give /p00ff....
    QTest::newRow("folder without slash") << "/p" << digest << "/p00ff10aa00ff10aa00ff10aa00ff10aa.png";
    QTest::newRow("null digest") << "/p/" << QByteArray() << "/p/";
    QTest::newRow("empty digest") << "/p/" << QByteArray("") << "/p/";
}

void TestGlobalSettings::previewFilePathForFolder()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, digest);
    QFETCH(QString, expected);
    // The leading :: picks the free function; without it the name would resolve to this test
    // method.
    QCOMPARE(::previewFilePathForFolder(folder, digest), expected);
}

QTEST_GUILESS_MAIN(TestGlobalSettings)
#include "tst_globalsettings.moc"
