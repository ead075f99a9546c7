/*
 * Checks the rules for the catalog's paper size: the default worked out from printer and
 * territory, the stored choice, and the refusal of sizes that are not offered. A usable stored
 * value comes first, then the default printer's paper if it is A4 or Letter, then the territory.
 * Sizes are stored as QPageSize ids, 0 for Letter and 7 for A4. The test of the system locale runs
 * this program again in another locale and takes that run's exit code as its result.
 */
#include "export/catalogpagesize.h"
#include "library/globalsettings.h"
#include "tests/export/fakeprinters.h"
#include "tests/support/localerun.h"
#include "tests/support/settingssandbox.h"

#include <QTest>

// The catalog's paper: offered sizes, the stored choice and its default from
// the printer or the territory.
class TestCatalogPageSize : public QObject
{
    Q_OBJECT

private slots:
    void defaultRule_data();
    void defaultRule();
    void storedValueIsRead_data();
    void storedValueIsRead();
    void firstReadStoresTheDefault();
    void onlyOfferedSizesAreStored();
    void territoryOfTheSystemLocale_data();
    void territoryOfTheSystemLocale();
};

void TestCatalogPageSize::defaultRule_data()
{
    QTest::addColumn<QPageSize>("printerPaper");
    QTest::addColumn<QLocale::Territory>("territory");
    QTest::addColumn<int>("expected");
    QTest::newRow("printer letter wins over germany") << QPageSize(QPageSize::Letter) << QLocale::Germany << 0;
    QTest::newRow("printer a4 wins over united states") << QPageSize(QPageSize::A4) << QLocale::UnitedStates << 7;
    // A3 is not an offered paper, so the printer has no say and the territory decides.
    QTest::newRow("printer a3 falls back to mexico") << QPageSize(QPageSize::A3) << QLocale::Mexico << 0;
    QTest::newRow("no printer, mexico") << QPageSize() << QLocale::Mexico << 0;
    QTest::newRow("no printer, philippines") << QPageSize() << QLocale::Philippines << 0;
    QTest::newRow("no printer, canada") << QPageSize() << QLocale::Canada << 0;
    QTest::newRow("no printer, germany") << QPageSize() << QLocale::Germany << 7;
    QTest::newRow("no printer, united kingdom") << QPageSize() << QLocale::UnitedKingdom << 7;
    QTest::newRow("no printer, any territory") << QPageSize() << QLocale::AnyTerritory << 7;
}

void TestCatalogPageSize::defaultRule()
{
    QFETCH(QPageSize, printerPaper);
    QFETCH(QLocale::Territory, territory);
    QFETCH(int, expected);
    QCOMPARE(catalogPageSizeFor(printerPaper, territory), expected);
}

void TestCatalogPageSize::storedValueIsRead_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("letter") << QVariant(0) << 0;
    QTest::newRow("a4") << QVariant(7) << 7;
    // Id 3 is a real page size but not an offered one; it reads as 7.
    QTest::newRow("unsupported size") << QVariant(3) << 7;
    // A bare toInt() would turn this text into 0, which is the id of Letter; the 7 shows that the
    // failed conversion is noticed.
    QTest::newRow("not a number") << QVariant(QStringLiteral("Letter")) << 7;
}

void TestCatalogPageSize::storedValueIsRead()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    SettingsSandbox sandbox;
    // The printer says Letter, so a 7 for an unusable value is a fixed fallback and not the
    // printer's default.
    FakePrinters printers{QPageSize(QPageSize::Letter)};
    GlobalSettings().setValue(QStringLiteral("catalogPageSize"), stored);
    QCOMPARE(catalogPageSize(), expected);
    // An unusable value is not replaced: the store keeps what it had.
    QCOMPARE(GlobalSettings().value(QStringLiteral("catalogPageSize")), stored);
}

void TestCatalogPageSize::firstReadStoresTheDefault()
{
    SettingsSandbox sandbox;
    FakePrinters printers{QPageSize(QPageSize::Letter)};
    QCOMPARE(catalogPageSize(), 0);
    QCOMPARE(GlobalSettings().value(QStringLiteral("catalogPageSize")).toInt(), 0);
    // From then on the stored value wins over the printer.
    printers.paper = QPageSize(QPageSize::A4);
    QCOMPARE(catalogPageSize(), 0);
}

void TestCatalogPageSize::onlyOfferedSizesAreStored()
{
    SettingsSandbox sandbox;
    setCatalogPageSize(QPageSize::Letter);
    // A3 has id 6 and is ignored: the store keeps the 0 from the call before.
    setCatalogPageSize(QPageSize::A3);
    QCOMPARE(GlobalSettings().value(QStringLiteral("catalogPageSize")).toInt(), 0);
    setCatalogPageSize(QPageSize::A4);
    QCOMPARE(GlobalSettings().value(QStringLiteral("catalogPageSize")).toInt(), 7);
    QCOMPARE(catalogPapers().size(), 2);
    QVERIFY(isSupportedCatalogPageSize(7) && isSupportedCatalogPageSize(0) && !isSupportedCatalogPageSize(3));
}

void TestCatalogPageSize::territoryOfTheSystemLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("expected");
    QTest::newRow("mexico") << QStringLiteral("es_MX.UTF-8") << 0;
    QTest::newRow("germany") << QStringLiteral("de_DE.UTF-8") << 7;
}

void TestCatalogPageSize::territoryOfTheSystemLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, expected);
    // Without a requested locale this is the outer run: it starts the test again for the current
    // row alone, for example "territoryOfTheSystemLocale:mexico", and passes on the outcome. The
    // inner run has a requested locale and goes on to the real check.
    if (requestedTestLocale().isEmpty()) {
        const LocaleRun run = rerunInLocale(locale, {QStringLiteral("territoryOfTheSystemLocale:") + QTest::currentDataTag()});
        QVERIFY2(run.exitCode == 0, run.output.constData());
        return;
    }
    if (requestedTestLocale() != locale)
        QSKIP("another locale's row");
    // No default printer known: the territory decides.
    FakePrinters printers;
    QCOMPARE(defaultCatalogPageSize(), expected);
}

QTEST_GUILESS_MAIN(TestCatalogPageSize)
#include "tst_catalogpagesize.moc"
