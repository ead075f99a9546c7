/*
 * Checks the contents of the start and first start reports, and the two helpers that work out a
 * language code and a download channel. The application's name and version and a fixed
 * SystemInquiry are set once for the run, so the values sent can be compared exactly. Each test
 * then gets a new sandbox and metrics client. The report tests catch what is sent in a
 * RecordingMetricsSink: a named event first, then a property record with an empty name. The
 * helpers are called directly with rows of data.
 */
#include "framework/core/gsettings.h"
#include "framework/core/systeminquiry.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/settingssandbox.h"
#include "tracking/metrics.h"

#include <QtTest>

namespace {

// Gives the same answers on every machine. The processor name has blanks at both ends on purpose:
// the start event is expected to carry it trimmed.
class FixedSystem : public SystemInquiry
{
public:
    QString osName() const override { return QStringLiteral("Linux"); }
    QString platformName() const override { return QStringLiteral("Linux"); }
    QString osVersion() const override { return QStringLiteral("12"); }
    QString osMainVersion() const override { return QStringLiteral("12"); }
    QString userName() const override { return QStringLiteral("anna"); }
    int memorySize() const override { return 16384; }
    QString cpuName() const override { return QStringLiteral("  Test CPU  "); }
    QString formFactor() const override { return QStringLiteral("desktop"); }
};

} // namespace

class TestStandardEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startEventAndItsPropertyRecord();
    void firstStartRecords();
    void languageCodes_data();
    void languageCodes();
    void downloadChannels_data();
    void downloadChannels();

private:
    SettingsSandbox *m_sandbox = nullptr;
};

// Runs once, before the first init(), so each metrics client is created with these values already
// set.
void TestStandardEvents::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    SystemInquiry::setInstance(new FixedSystem);
}

// The sandbox comes first, so that the statistics switch is written into it. The switch is on
// before the client is created.
void TestStandardEvents::init()
{
    m_sandbox = new SettingsSandbox;
    GSettings().setSendStatisticsEnabled(true);
    Metrics::createInstance(QStringLiteral("12345678"));
}

void TestStandardEvents::cleanup()
{
    Metrics::destroyInstance();
    delete m_sandbox;
}

void TestStandardEvents::startEventAndItsPropertyRecord()
{
    RecordingMetricsSink sink;
    // Stores the first start before the event is sent; the count of days since then is checked
    // below.
    GSettings().checkFirstStart();
    Metrics::submitStartEvent(true);

    // The event comes first and the property record second, and the indexes below rely on that
    // order.
    QCOMPARE(sink.events(), (QStringList{"hlm start", QString()}));
    const QJsonObject event = sink.reports().at(0).properties;
    QJsonObject record = sink.reports().at(1).properties;
    // The record is the event plus the user id. Once the id is taken out, both objects must be
    // equal, so the values checked below on the event hold for the record too.
    QCOMPARE(record.value("mm user id").toString(), GSettings().statisticsUUID());
    record.remove(QStringLiteral("mm user id"));
    QCOMPARE(record, event);

    QCOMPARE(event.value("version").toString(), QStringLiteral("2.4.0"));
    // The version becomes one number: 2.4.0 gives 2 * 10000 + 4 * 100 + 0 = 20400.
    QCOMPARE(event.value("version number").toInt(), 20400);
    QCOMPARE(event.value("os").toString(), QStringLiteral("Linux"));
    QCOMPARE(event.value("os version").toString(), QStringLiteral("12"));
    QCOMPARE(event.value("country=").toString(), QStringLiteral("country_iso"));
    // Sent as a number: toInt() on a JSON boolean would give 0.
    QCOMPARE(event.value("dark mode").toInt(), 1);
    // The first start was recorded just before: no day has passed.
    QCOMPARE(event.value("days since first start").toInt(), 0);
    QCOMPARE(event.value("cpu name").toString(), QStringLiteral("Test CPU"));
    QCOMPARE(event.value("system memory").toInt(), 16384);
    QCOMPARE(event.value("form factor").toString(), QStringLiteral("desktop"));
    QCOMPARE(event.value("cpu").toString(), QStringLiteral("intel"));
    // FixedSystem has no answer for the cores, so only a lower bound can be checked.
    QVERIFY(event.value("cpu cores").toInt() >= 1);
    // Without a screen the sizes are 0.
    QCOMPARE(event.value("screen width").toInt(), 0);
    QCOMPARE(event.value("screen height").toInt(), 0);
}

void TestStandardEvents::firstStartRecords()
{
    RecordingMetricsSink sink;
    // Set before the report is sent, as the channel is read from the installer's file name: the
    // ending "-s07.exe" gives "s07", with its leading zero.
    GSettings().setValue(QStringLiteral("installerPath"), QStringLiteral("C:/Downloads/hemloomZidididaz-2.4.0-s07.exe"));
    Metrics::submitFirstStart();

    QCOMPARE(sink.events(), (QStringList{"first start", QString()}));
    const QJsonObject event = sink.reports().at(0).properties;
    const QJsonObject record = sink.reports().at(1).properties;
    QCOMPARE(event.value("version number").toInt(), 20400);
    QCOMPARE(event.value("download channel").toString(), QStringLiteral("s07"));
    // The two reports divide the data: the event has the version but neither session nor user id,
    // the record has the session but no version. Both carry the channel.
    QVERIFY(!event.contains("tracking session") && !event.contains("mm user id"));
    QCOMPARE(record.value("tracking session").toString(), QStringLiteral("new-user"));
    QCOMPARE(record.value("download channel").toString(), QStringLiteral("s07"));
    QVERIFY(!record.contains("version"));
}

void TestStandardEvents::languageCodes_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");

    // The region is dropped, so Brazilian Portuguese is plain "pt". Chinese alone keeps its script
    // here, as that tells its two written forms apart.
    QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany) << "de";
    QTest::newRow("brazilian portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt";
    QTest::newRow("simplified chinese") << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China)
                                        << "zh-Hans";
    QTest::newRow("traditional chinese") << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan)
                                         << "zh-Hant";
}

void TestStandardEvents::languageCodes()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    QCOMPARE(systemLanguageCode(locale), code);
}

void TestStandardEvents::downloadChannels_data()
{
    QTest::addColumn<QString>("installer");
    QTest::addColumn<QString>("channel");

    // A channel is accepted when the name carries this application and this exact version,
    // followed by "s" and two digits. Whatever else the rows try gives "unknown", the empty name
    // included.
    QTest::newRow("channel of this version") << "hemloomZidididaz-2.4.0-s12.exe" << "s12";
    QTest::newRow("three digits are no channel") << "hemloomZidididaz-2.4.0-s123.exe" << "unknown";
    QTest::newRow("another version") << "hemloomZidididaz-2.3.0-s12.exe" << "unknown";
    QTest::newRow("no installer") << "" << "unknown";
}

void TestStandardEvents::downloadChannels()
{
    QFETCH(QString, installer);
    QFETCH(QString, channel);
    QCOMPARE(downloadChannel(installer, QStringLiteral("hemloomZidididaz"), QStringLiteral("2.4.0")), channel);
}

// Runs on a QCoreApplication without a GUI, which is why the start event has no screen to measure.
QTEST_GUILESS_MAIN(TestStandardEvents)
#include "tst_standardevents.moc"
