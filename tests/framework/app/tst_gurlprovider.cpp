/*
 * Checks the addresses GUrlProvider builds by taking each QUrl apart and comparing its path,
 * authority and ordered query items with literal values. The expectations rest on process-wide
 * state that initTestCase sets before the first row is built: application version 2.4.0, a
 * SystemInquiry with fixed answers, and German as the language. Qt Test runs the test functions in
 * the order of their declaration within one process, so a test that changes the language or the
 * resources folder has to put it back for those after it.
 */
#include "framework/app/gapplication.h"
#include "framework/app/gurlprovider.h"
#include "framework/app/translations.h"
#include "framework/core/gsettings.h"
#include "framework/core/systeminquiry.h"
#include "tests/support/settingssandbox.h"

#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

namespace {

// Constant answers keep the expected addresses independent of the machine that runs the tests. The
// update check rows expect o=win and ov=11 while this instance is set.
class FixedSystem : public SystemInquiry
{
public:
    QString osName() const override { return QStringLiteral("Windows"); }
    QString platformName() const override { return QStringLiteral("windows"); }
    QString osVersion() const override { return QStringLiteral("11"); }
    QString osMainVersion() const override { return QStringLiteral("11"); }
    QString userName() const override { return QStringLiteral("someone"); }
    int memorySize() const override { return 16384; }
};

// The way tests reach servers of their own.
class LoopbackProvider : public GUrlProvider
{
public:
    LoopbackProvider()
        : GUrlProvider(QStringLiteral("hemloomZidididaz"))
    {
    }
    // The two bases differ in their port alone, so a test can tell from the authority which of
    // them an address was built on.
    QString serviceBaseUrl() const override { return QStringLiteral("http://127.0.0.1:8081"); }
    QString updateBaseUrl() const override { return QStringLiteral("http://127.0.0.1:8082"); }
};

// Saving and loading report success without touching a file. What counts here is documentName:
// "PES" has to come back as the exporter item while this window is the active one.
class NamedWindow : public GMainWindow
{
public:
    bool saveFile(const QString &) override { return true; }
    bool loadFile(const QString &) override { return true; }
    QString documentName() const override { return QStringLiteral("PES"); }
};

using Items = QList<QPair<QString, QString>>;

// The list keeps order and repeated keys, so comparing it with a literal list checks both.
// Decoding fully lets the expected values be written as plain text.
Items itemsOf(const QUrl &url)
{
    return QUrlQuery(url).queryItems(QUrl::FullyDecoded);
}

QStringList keysOf(const QUrl &url)
{
    QStringList keys;
    for (const auto &item : itemsOf(url))
        keys.append(item.first);
    return keys;
}

} // namespace

class TestGUrlProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void redirectCarriesItemsInOrder();
    void addresses_data();
    void addresses();
    void baseAddressesAreHttpsAndOverridable();
    void deploymentSetsTheServiceAddresses();
    void exporterComesFromActiveWindow();
    void licenseAgreementInUserLanguage_data();
    void licenseAgreementInUserLanguage();
    void documentsOfTheBuildInEveryLanguage_data();
    void documentsOfTheBuildInEveryLanguage();

private:
    // Built together with the test object, thus before initTestCase installs German. The tests
    // still expect lang=de from it, so the language must be looked up when an address is asked
    // for, not when the provider is constructed.
    GUrlProvider m_provider{QStringLiteral("hemloomZidididaz")};
};

void TestGUrlProvider::initTestCase()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    // Has to happen before addresses_data runs, because that function builds its addresses while
    // it fills the rows.
    SystemInquiry::setInstance(new FixedSystem);
    installTranslations(translationState(), QStringLiteral("de"));
}

void TestGUrlProvider::cleanupTestCase()
{
    // An empty language takes the installed texts away again, so none are left when the
    // application object goes.
    installTranslations(translationState(), QString());
}

void TestGUrlProvider::redirectCarriesItemsInOrder()
{
    // Inserted as b, a but expected as a, b: QMap iterates in key order. The caller's parameters
    // follow the four fixed items s, p, utm_source and lang.
    QMap<QString, QString> parameters;
    parameters.insert(QStringLiteral("b"), QStringLiteral("2"));
    parameters.insert(QStringLiteral("a"), QStringLiteral("1"));
    const QUrl url = m_provider.redirectUrl(QStringLiteral("support"), parameters);
    QCOMPARE(url.path(), QStringLiteral("/api/redirect"));
    QCOMPARE(itemsOf(url), (Items{{"s", "support"},
                                  {"p", "hemloomZidididaz"},
                                  {"utm_source", "hemloomZidididaz"},
                                  {"lang", "de"},
                                  {"a", "1"},
                                  {"b", "2"}}));
    // Values are encoded, not taken as query syntax.
    const QUrl tricky = m_provider.redirectUrl(QStringLiteral("a&s=b"), {});
    // Left unencoded, the value would split at the ampersand into s=a and a second s=b, and the
    // first item would be s=a.
    QCOMPARE(itemsOf(tricky).first(), (QPair<QString, QString>("s", "a&s=b")));
}

void TestGUrlProvider::addresses_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("path");
    QTest::addColumn<Items>("items");
    // The addresses are finished here, not in addresses(), so they carry the version and language
    // in force while the rows are filled.
    const GUrlProvider provider(QStringLiteral("hemloomZidididaz"));
    // The run of items that feedback and redirect addresses share. Joining lists around it spells
    // out the order: s comes before it, exporter or service after it.
    const Items common{{"p", "hemloomZidididaz"}, {"utm_source", "hemloomZidididaz"}, {"lang", "de"}};
    // The program name is lower case in the path, while the p and utm_source items of other
    // addresses keep its capital Z.
    QTest::newRow("update check") << provider.updateCheckUrl(false)
                                  << "/releases/hemloomzidididaz/updatecheck.php"
                                  << Items{{"v", "2.4.0"}, {"b", "no"}, {"o", "win"}, {"ov", "11"}, {"lang", "de"}};
    QTest::newRow("update check with beta")
        << provider.updateCheckUrl(true) << "/releases/hemloomzidididaz/updatecheck.php"
        << Items{{"v", "2.4.0"}, {"b", "yes"}, {"o", "win"}, {"ov", "11"}, {"lang", "de"}};
    // An empty exporter still yields an item with an empty value here, unlike the tutorials
    // address below, which drops the item altogether.
    QTest::newRow("news, empty exporter")
        << provider.newsUrl(QString(), 3) << "/api/hemloomzidididaz/news"
        << Items{{"version", "2.4.0"}, {"exporter", ""}, {"lang", "de"}, {"api", "3"}};
    QTest::newRow("feedback") << provider.feedbackUrl() << "/api/feedback" << common;
    QTest::newRow("documentation") << provider.documentationUrl() << "/api/redirect"
                                   << Items{{"s", "documentation"}} + common;
    QTest::newRow("download") << provider.downloadUrl() << "/api/redirect" << Items{{"s", "download"}} + common;
    // No window is active at this point, so the empty exporter has nothing to be replaced with and
    // no exporter item appears.
    QTest::newRow("tutorials") << provider.tutorialsUrl(false, QString()) << "/api/redirect"
                               << Items{{"s", "tutorials"}} + common;
    QTest::newRow("getting started with exporter")
        << provider.tutorialsUrl(true, QStringLiteral("DST")) << "/api/redirect"
        << Items{{"s", "getting-started"}} + common + Items{{"exporter", "DST"}};
    QTest::newRow("share") << provider.shareUrl(QStringLiteral("mail")) << "/api/redirect"
                           << Items{{"s", "share"}} + common + Items{{"service", "mail"}};
}

void TestGUrlProvider::addresses()
{
    QFETCH(QUrl, url);
    QFETCH(QString, path);
    QFETCH(Items, items);
    QCOMPARE(url.path(), path);
    QCOMPARE(itemsOf(url), items);
}

void TestGUrlProvider::baseAddressesAreHttpsAndOverridable()
{
    for (const QString &base : {m_provider.serviceBaseUrl(), m_provider.updateBaseUrl()}) {
        const QUrl url(base);
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QVERIFY(!url.host().isEmpty());
        // The paths start with a slash themselves, so a base ending in one would invite a double
        // slash.
        QVERIFY(!base.endsWith(QLatin1Char('/')));
    }
    QCOMPARE(m_provider.updateCheckUrl(false).host(), QUrl(m_provider.updateBaseUrl()).host());

    const LoopbackProvider loopback;
    // Compares the authority rather than the host because only the authority includes the port,
    // and both loopback bases have the same host.
    for (const QUrl &url : {loopback.redirectUrl(QStringLiteral("x"), {}), loopback.feedbackUrl(),
                            loopback.newsUrl(QString(), 1), loopback.documentationUrl(), loopback.supportUrl()})
        QCOMPARE(url.authority(), QStringLiteral("127.0.0.1:8081"));
    QCOMPARE(loopback.updateCheckUrl(false).authority(), QStringLiteral("127.0.0.1:8082"));
}

void TestGUrlProvider::deploymentSetsTheServiceAddresses()
{
    SettingsSandbox sandbox;
    GSettings().setValue(QStringLiteral("services/updates"), QStringLiteral("https://updates.example.org"));
    // The trailing slash is deliberate: the feedback path checked at the end must still be
    // /api/feedback, not //api/feedback.
    GSettings().setValue(QStringLiteral("services/web"), QStringLiteral("https://web.example.org/"));
    // Constructed after both settings are written, so the test holds whether they are read on
    // construction or for each address.
    const GUrlProvider provider(QStringLiteral("hemloomZidididaz"));
    QCOMPARE(provider.updateCheckUrl(false).authority(), QStringLiteral("updates.example.org"));
    for (const QUrl &url : {provider.feedbackUrl(), provider.newsUrl(QString(), 1), provider.supportUrl()})
        QCOMPARE(url.authority(), QStringLiteral("web.example.org"));
    QCOMPARE(provider.feedbackUrl().path(), QStringLiteral("/api/feedback"));
}

void TestGUrlProvider::exporterComesFromActiveWindow()
{
    // The counterpart to the rest of the test: without an active window the exporter item is
    // missing, not empty.
    QVERIFY(!keysOf(m_provider.supportUrl()).contains(QStringLiteral("exporter")));
    NamedWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    // A window system may activate a window only some time after the request. Polling for it keeps
    // the next address from being built while no window is active.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(itemsOf(m_provider.documentationUrl()).last(), (QPair<QString, QString>("exporter", "PES")));
    // An explicit exporter wins.
    QCOMPARE(itemsOf(m_provider.tutorialsUrl(false, QStringLiteral("JEF"))).last(),
             (QPair<QString, QString>("exporter", "JEF")));
}

void TestGUrlProvider::licenseAgreementInUserLanguage_data()
{
    QTest::addColumn<bool>("translated");
    QTest::newRow("German document exists") << true;
    QTest::newRow("only the plain document") << false;
}

void TestGUrlProvider::licenseAgreementInUserLanguage()
{
    QFETCH(bool, translated);
    QTemporaryDir resources;
    QDir(resources.path()).mkpath(QStringLiteral("documents"));
    QStringList names{QStringLiteral("LicenseAgreement.html")};
    if (translated)
        names.append(QStringLiteral("LicenseAgreement.de.html"));
    // Opening for writing creates an empty file, which is enough: the choice between the two names
    // depends on which file exists, not on its content.
    for (const QString &name : names) {
        QFile file(resources.filePath(QStringLiteral("documents/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    setResourcesDirectory(resources.path());
    const QUrl license = m_provider.licenseAgreementUrl();
    const QUrl acknowledgements = m_provider.acknowledgementsUrl();
    // Reset before the first check, since a failing check returns from the function at once and
    // would leave later tests with a deleted temporary folder.
    setResourcesDirectory(QString());
    QVERIFY(license.isLocalFile());
    QCOMPARE(license.toLocalFile(), resources.filePath(translated ? QStringLiteral("documents/LicenseAgreement.de.html")
                                                                  : QStringLiteral("documents/LicenseAgreement.html")));
    // This file is never created in the temporary folder, so the address is expected whether or
    // not the document exists, and without a language in its name.
    QCOMPARE(acknowledgements.toLocalFile(), resources.filePath(QStringLiteral("documents/Acknowledgements.html")));
}

void TestGUrlProvider::documentsOfTheBuildInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("licenseName");
    QTest::addColumn<QString>("htmlLanguage");
    QTest::newRow("en") << "en" << "LicenseAgreement.html" << "en";
    QTest::newRow("de") << "de" << "LicenseAgreement.de.html" << "de";
    QTest::newRow("es") << "es" << "LicenseAgreement.es.html" << "es";
    QTest::newRow("fr") << "fr" << "LicenseAgreement.fr.html" << "fr";
    QTest::newRow("it") << "it" << "LicenseAgreement.it.html" << "it";
    QTest::newRow("ja") << "ja" << "LicenseAgreement.ja.html" << "ja";
    QTest::newRow("nl") << "nl" << "LicenseAgreement.nl.html" << "nl";
    // The language code has a hyphen, the file name an underscore; the lang attribute inside the
    // document has the hyphen again.
    QTest::newRow("pt-BR") << "pt-BR" << "LicenseAgreement.pt_BR.html" << "pt-BR";
    // With no Korean document the plain one is chosen, and its text is marked as English.
    QTest::newRow("a language without its own") << "ko" << "LicenseAgreement.html" << "en";
}

// The documents as the program finds them in the build folder: the resources
// folder beside its bin/ folder.
void TestGUrlProvider::documentsOfTheBuildInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, licenseName);
    QFETCH(QString, htmlLanguage);
    const QDir resources(QStringLiteral(HLM_BUILD_RESOURCES_DIR));
    installTranslations(translationState(), language);
    setResourcesDirectory(resources.path());
    const QUrl license = m_provider.licenseAgreementUrl();
    const QUrl acknowledgements = m_provider.acknowledgementsUrl();
    setResourcesDirectory(QString());
    // Folder and language are both put back before any check can leave the function; the tests of
    // this class count on German.
    installTranslations(translationState(), QStringLiteral("de"));

    QCOMPARE(license.toLocalFile(), resources.filePath(QStringLiteral("documents/") + licenseName));
    QFile licenseFile(license.toLocalFile());
    QVERIFY2(licenseFile.open(QIODevice::ReadOnly), qPrintable(licenseFile.fileName()));
    // Looks into the file as well as at its name, so a document stored under another language's
    // name fails. For pt-BR the bytes sought are <html lang="pt-BR">.
    QVERIFY(licenseFile.readAll().contains(QStringLiteral("<html lang=\"%1\">").arg(htmlLanguage).toUtf8()));
    QFile acknowledgementsFile(acknowledgements.toLocalFile());
    QVERIFY2(acknowledgementsFile.open(QIODevice::ReadOnly), qPrintable(acknowledgementsFile.fileName()));
    const QByteArray text = acknowledgementsFile.readAll();
    // The comparison is by bytes and case-sensitive; on failure the message names the missing
    // component.
    for (const char *component : {"Qt 6", "libsodium", "libpng", "zlib", "GNU Lesser General Public License"})
        QVERIFY2(text.contains(component), component);
}

QTEST_MAIN(TestGUrlProvider)
#include "tst_gurlprovider.moc"
