/*
 * Follows a language from its choice to the texts on screen: chooseLanguage and pickLanguage
 * decide on a code, the install, load and switch functions put the matching translators in place,
 * and findTranslationFile picks a document for the current language. Effects are checked through
 * QCoreApplication::translate, which returns the source text when no translator answers. Around
 * every data row, init and cleanup create new sandboxed settings and remove the installed texts,
 * so no row inherits a language from the one before.
 */
#include "framework/app/translations.h"
#include "framework/core/gsettings.h"
#include "tests/support/settingssandbox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

namespace {

// English is also the source text, so "&Window" means that no translator supplied this text.
QString windowText()
{
    return QCoreApplication::translate("GApplication", "&Window");
}

// A text of Qt's own layer.
QString qtCancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_settings.emplace(); }
    // Takes the translators down while the sandbox still exists, then drops it. This also runs
    // after a failed check, so the tests need not clean up themselves.
    void cleanup()
    {
        installTranslations(m_state, QString());
        m_settings.reset();
    }

    void languageChoice_data();
    void languageChoice();
    void systemLanguageRule_data();
    void systemLanguageRule();
    void availableLanguagesAreThoseWithProgramTexts();
    void layersLoadAndSwitchAtRunTime();
    void emptyLanguageLoadsNothing();
    void regionalVariantFallsBackToItsLanguage();
    void switchWithoutLanguageReturnsToSystemLanguage();
    void translationFileVariant_data();
    void translationFileVariant();

private:
    TranslationState m_state;
    // Optional because the test object lives through all tests, while the sandbox has to be
    // renewed for each row.
    std::optional<SettingsSandbox> m_settings;
};

void TestTranslations::languageChoice_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("gui");
    QTest::addColumn<QString>("expected");
    const QString program = QStringLiteral("hemloomZidididaz");
    // The rows give the order of precedence: the command line option, then the stored setting,
    // then the system's language. Without a GUI the setting is skipped and English used.
    QTest::newRow("option over setting") << QStringList{program, QStringLiteral("--language=fr")} << "de" << true << "fr";
    QTest::newRow("first option counts")
        << QStringList{program, QStringLiteral("--language=it"), QStringLiteral("--language=ja")} << "" << true << "it";
    // An option with nothing after the equals sign still counts as given: the result is empty, not
    // the "de" of the setting. Installing an empty language loads no texts.
    QTest::newRow("empty option") << QStringList{program, QStringLiteral("--language=")} << "de" << true << "";
    QTest::newRow("option is case-sensitive")
        << QStringList{program, QStringLiteral("--LANGUAGE=fr")} << "nl" << true << "nl";
    QTest::newRow("setting") << QStringList{program} << "pt-BR" << true << "pt-BR";
    QTest::newRow("headless ignores setting") << QStringList{program} << "de" << false << "en";
    // Depends on the machine, so the expected value is computed instead of written down.
    QTest::newRow("system") << QStringList{program} << "" << true << systemLanguage(TranslationState());
}

void TestTranslations::languageChoice()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, setting);
    QFETCH(bool, gui);
    QFETCH(QString, expected);
    // An empty column stands for a setting that was never written, not for one stored as empty.
    if (!setting.isEmpty())
        GSettings().setUiLanguage(setting);
    QCOMPARE(chooseLanguage(m_state, arguments, gui), expected);
}

void TestTranslations::systemLanguageRule_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Swiss German, then English") << QStringList{"de-CH", "en-US"} << "de";
    // Swiss German can drop its region and match "de", but the list has no plain "pt", only
    // "pt-BR". European Portuguese therefore ends at English rather than at the Brazilian texts.
    QTest::newRow("European Portuguese") << QStringList{"pt-PT"} << "en";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt-BR";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN"} << "en";
    // A language without texts does not end the search: sv-SE matches nothing, so the next
    // preference, fr-FR, is tried and gives "fr".
    QTest::newRow("unknown, then French") << QStringList{"sv-SE", "fr-FR"} << "fr";
    QTest::newRow("nothing") << QStringList{} << "en";
}

void TestTranslations::systemLanguageRule()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, expected);
    QCOMPARE(pickLanguage(preferred, availableLanguages()), expected);
    // The Chinese variants map to codes the framework knows.
    QCOMPARE(pickLanguage({QStringLiteral("zh-Hant-TW")}, {QStringLiteral("en"), QStringLiteral("zh-TW")}),
             QStringLiteral("zh-TW"));
}

void TestTranslations::availableLanguagesAreThoseWithProgramTexts()
{
    // The order matters too: English first, the others sorted by code.
    QCOMPARE(availableLanguages(),
             (QStringList{"en", "de", "es", "fr", "it", "ja", "nl", "pt-BR"}));
}

void TestTranslations::layersLoadAndSwitchAtRunTime()
{
    // Makes sure that the German text further down comes from loadTranslations and not from an
    // earlier installation.
    QCOMPARE(windowText(), QStringLiteral("&Window"));
    GSettings().setUiLanguage(QStringLiteral("de"));
    loadTranslations(m_state, qApp);
    QCOMPARE(currentLanguage(m_state), QStringLiteral("de"));
    QCOMPARE(windowText(), QStringLiteral("&Fenster"));
    QCOMPARE(qtCancelText(), QStringLiteral("Abbrechen"));
    QCOMPARE(QCoreApplication::translate("ProjectSynchronizer", "Aborting..."), QStringLiteral("Wird abgebrochen..."));

    switchTranslations(m_state, QStringLiteral("pt-BR"));
    // Codes go in with a hyphen and are reported with an underscore, so the two forms cannot be
    // compared directly.
    QCOMPARE(currentLanguage(m_state), QStringLiteral("pt_BR"));
    QCOMPARE(windowText(), QStringLiteral("&Janela"));
    QCOMPARE(qtCancelText(), QStringLiteral("Cancelar"));
}

void TestTranslations::emptyLanguageLoadsNothing()
{
    installTranslations(m_state, QStringLiteral("fr"));
    QCOMPARE(windowText(), QStringLiteral("&Fenêtre"));
    installTranslations(m_state, QString());
    QCOMPARE(currentLanguage(m_state), QString());
    QCOMPARE(windowText(), QStringLiteral("&Window"));
    // Both layers have to go, the program's texts and those of Qt itself.
    QCOMPARE(qtCancelText(), QStringLiteral("Cancel"));
}

void TestTranslations::regionalVariantFallsBackToItsLanguage()
{
    installTranslations(m_state, QStringLiteral("de-CH"));
    // The region stays in the reported language even though the texts come from plain German.
    QCOMPARE(currentLanguage(m_state), QStringLiteral("de_CH"));
    QCOMPARE(windowText(), QStringLiteral("&Fenster"));
    // No file for the language at all: English.
    installTranslations(m_state, QStringLiteral("sv-SE"));
    QCOMPARE(windowText(), QStringLiteral("&Window"));
}

void TestTranslations::switchWithoutLanguageReturnsToSystemLanguage()
{
    installTranslations(m_state, QStringLiteral("ja"));
    switchTranslations(m_state, QString());
    // Not const because replace changes the string in place: systemLanguage gives "pt-BR" where
    // currentLanguage gives "pt_BR".
    QString expected = systemLanguage(m_state);
    QCOMPARE(currentLanguage(m_state), expected.replace(QLatin1Char('-'), QLatin1Char('_')));
}

void TestTranslations::translationFileVariant_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("variant exists") << "LicenseAgreement.html"
                                    << QStringList{"LicenseAgreement.html", "LicenseAgreement.pt_BR.html"}
                                    << "LicenseAgreement.pt_BR.html";
    QTest::newRow("no variant") << "LicenseAgreement.html" << QStringList{"LicenseAgreement.html"}
                                << "LicenseAgreement.html";
    // The language belongs before the suffix of the file name. Here the only dot is in the folder,
    // and splitting there would yield a path like docs.pt_BR.v2/readme.
    QTest::newRow("dot only in folder name") << "docs.v2/readme" << QStringList{"docs.v2/readme"}
                                             << "docs.v2/readme";
}

void TestTranslations::translationFileVariant()
{
    QFETCH(QString, file);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // Needed by the row with a folder, as opening a file for writing does not create its folder;
    // in the other rows it stays empty.
    QDir(dir.path()).mkpath(QStringLiteral("docs.v2"));
    for (const QString &name : existing) {
        QFile created(dir.filePath(name));
        QVERIFY(created.open(QIODevice::WriteOnly));
    }
    installTranslations(m_state, QStringLiteral("pt-BR"));
    QCOMPARE(findTranslationFile(m_state, dir.filePath(file)), dir.filePath(expected));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
