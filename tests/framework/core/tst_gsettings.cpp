/*
 * Checks the typed accessors of GSettings against the raw keys and values they leave in the store.
 * Each test, and each data row, runs in its own SettingsSandbox, and several tests count on an
 * empty store by comparing the complete list of keys. Values are often written through one object
 * and read through another, which shows that they reached the common store. The plain getter and
 * setter pairs share one table, while lists, counters, the first start and the service addresses
 * have tests of their own.
 */
#include "framework/core/gsettings.h"
#include "interop/organization.h"
#include "tests/support/settingssandbox.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One plain getter/setter pair of the framework keys, with its key, default
// and a value different from the default.
struct Accessor
{
    QString key;
    // An invalid value means that there is no constant default to compare with, as for the crash
    // log check, whose default is the current time.
    QVariant defaultValue;
    QVariant other;
    // Works on a const object, so a getter that writes to the store would not compile here.
    std::function<QVariant(const GSettings &)> get;
    std::function<void(GSettings &, const QVariant &)> set;
};

// A new plain accessor needs only one more row. The table is built again at each call, and its
// fixed order lets a test row refer to an entry by index.
QList<Accessor> accessorTable()
{
    return {
        {"sendStatisticsEnabled", false, true,
         [](const GSettings &s) { return QVariant(s.sendStatisticsEnabled()); },
         [](GSettings &s, const QVariant &v) { s.setSendStatisticsEnabled(v.toBool()); }},
        {"statisticsUUID", QString(), QStringLiteral("{0f8f}"),
         [](const GSettings &s) { return QVariant(s.statisticsUUID()); },
         [](GSettings &s, const QVariant &v) { s.setStatisticsUUID(v.toString()); }},
        {"autoUpdatesEnabled", true, false,
         [](const GSettings &s) { return QVariant(s.autoUpdatesEnabled()); },
         [](GSettings &s, const QVariant &v) { s.setAutoUpdatesEnabled(v.toBool()); }},
        {"enableBetaUpdates", false, true,
         [](const GSettings &s) { return QVariant(s.enableBetaUpdates()); },
         [](GSettings &s, const QVariant &v) { s.setEnableBetaUpdates(v.toBool()); }},
        {"openFileList", QStringList(), QStringList{"C:/a.hlml", "C:/b.hlml"},
         [](const GSettings &s) { return QVariant(s.openFileList()); },
         [](GSettings &s, const QVariant &v) { s.setOpenFileList(v.toStringList()); }},
        {"reopenLastProjects", true, false,
         [](const GSettings &s) { return QVariant(s.reopenLastProjects()); },
         [](GSettings &s, const QVariant &v) { s.setReopenLastProjects(v.toBool()); }},
        {"feedBack.mail", QString(), QStringLiteral("me@example.org"),
         [](const GSettings &s) { return QVariant(s.feedbackMail()); },
         [](GSettings &s, const QVariant &v) { s.setFeedbackMail(v.toString()); }},
        {"crashlogger-last-check", QVariant(), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)),
         [](const GSettings &s) { return QVariant(s.lastCrashLogCheck()); },
         [](GSettings &s, const QVariant &v) { s.setLastCrashLogCheck(v.toDateTime()); }},
        {"uiLanguage", QString(), QStringLiteral("de"),
         [](const GSettings &s) { return QVariant(s.uiLanguage()); },
         [](GSettings &s, const QVariant &v) { s.setUiLanguage(v.toString()); }},
    };
}

// MD5 gives 16 bytes, so the result is 32 lower-case hexadecimal digits. The digest is taken of
// the UTF-8 form of the text.
QString md5Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace

class TestGSettings : public QObject
{
    Q_OBJECT

private:
    // Held only while a test function or row runs: init() makes it and cleanup() destroys it.
    std::unique_ptr<SettingsSandbox> m_sandbox;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void plainAccessors_data();
    void plainAccessors();
    void lastCrashLogCheckDefaultsToNow();
    void recentFilesKeepLimitAndOrder();
    void recentFilesClearAndLast();
    void checkFirstStartIsTrueOnce();
    void appendIfAbsentLists_data();
    void appendIfAbsentLists();
    void trackingAgreementsAreStoredAsDigests();
    void installerFileName_data();
    void installerFileName();
    void usageCounters();
    void splitTestsLiveInGroupTest();
    void servicesAreBuiltInUnlessSet_data();
    void servicesAreBuiltInUnlessSet();
};

void TestGSettings::initTestCase()
{
    // QSettings objects made without arguments find their store by these two names, so both have
    // to be set before the first test makes one.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
}

void TestGSettings::init()
{
    // Runs before each data row too, so no row sees the values of the one before.
    m_sandbox = std::make_unique<SettingsSandbox>();
}

void TestGSettings::cleanup()
{
    // Ends the old sandbox here. Left to the assignment in init(), the new one would be built
    // before the old one was destroyed.
    m_sandbox.reset();
}

void TestGSettings::plainAccessors_data()
{
    QTest::addColumn<int>("index");
    const QList<Accessor> accessors = accessorTable();
    for (int i = 0; i < accessors.size(); ++i)
        QTest::newRow(qPrintable(accessors[i].key)) << i;
}

void TestGSettings::plainAccessors()
{
    QFETCH(int, index);
    const Accessor accessor = accessorTable().at(index);
    // Must come before the setter runs, while the key is still absent.
    if (accessor.defaultValue.isValid())
        QCOMPARE(accessor.get(GSettings()), accessor.defaultValue);
    {
        // The inner scope ends this object before the checks, which then read through objects of
        // their own.
        GSettings settings;
        accessor.set(settings, accessor.other);
    }
    // Written under exactly its key, and read back by the getter.
    QCOMPARE(QSettings().allKeys(), QStringList{accessor.key});
    QCOMPARE(accessor.get(GSettings()), accessor.other);
}

void TestGSettings::lastCrashLogCheckDefaultsToNow()
{
    // The store is empty, so the getter has to answer with the present moment. Taking the time
    // before and after the call gives the limits for it.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime read = GSettings().lastCrashLogCheck();
    QVERIFY(read.isValid());
    // The second of slack accepts a time without its fraction: a call at 12:00:05.700 may yield
    // 12:00:05.000.
    QVERIFY(read >= before.addSecs(-1) && read <= QDateTime::currentDateTime());
}

void TestGSettings::recentFilesKeepLimitAndOrder()
{
    GSettings settings;
    // Five entries just fill the list, newest first.
    for (const char *path : {"C:/1.pes", "C:/2.pes", "C:/3.pes", "C:/4.pes", "C:/5.pes"})
        settings.addRecentFile(QString::fromLatin1(path));
    QCOMPARE(settings.recentFileList(), (QStringList{"C:/5.pes", "C:/4.pes", "C:/3.pes", "C:/2.pes", "C:/1.pes"}));

    // The sixth entry pushes out the oldest, C:/1.pes.
    settings.addRecentFile(QStringLiteral("C:/6.pes"));
    QCOMPARE(settings.recentFileList(), (QStringList{"C:/6.pes", "C:/5.pes", "C:/4.pes", "C:/3.pes", "C:/2.pes"}));

    // A path already in the list moves to the front and is not added twice, so the length stays at
    // five and nothing drops out.
    settings.addRecentFile(QStringLiteral("C:/3.pes"));
    QCOMPARE(settings.recentFileList(), (QStringList{"C:/3.pes", "C:/6.pes", "C:/5.pes", "C:/4.pes", "C:/2.pes"}));

    // Exact comparison: another spelling is another entry.
    settings.addRecentFile(QStringLiteral("c:/3.pes"));
    // Both spellings stand side by side, and C:/2.pes at the end makes room for the new one.
    QCOMPARE(settings.recentFileList(), (QStringList{"c:/3.pes", "C:/3.pes", "C:/6.pes", "C:/5.pes", "C:/4.pes"}));
}

void TestGSettings::recentFilesClearAndLast()
{
    GSettings settings;
    // An empty list has no last file, which gives an empty string.
    QCOMPARE(settings.lastRecentFile(), QString());
    settings.addRecentFile(QStringLiteral("C:/a.pes"));
    settings.addRecentFile(QStringLiteral("C:/b.pes"));
    // The last file is the one added most recently, at the front of the list.
    QCOMPARE(settings.lastRecentFile(), QStringLiteral("C:/b.pes"));
    settings.clearRecentFileList();
    QCOMPARE(settings.recentFileList(), QStringList());
    QCOMPARE(settings.lastRecentFile(), QString());
    // A single entry survives the store's text form as a list.
    settings.addRecentFile(QStringLiteral("C:/only.pes"));
    // Brings the value into the permanent store before another object reads it.
    settings.sync();
    QCOMPARE(GSettings().recentFileList(), QStringList{"C:/only.pes"});
}

void TestGSettings::checkFirstStartIsTrueOnce()
{
    // isFirstStart() only asks. The date is still invalid afterwards, and the next check still
    // finds a first start.
    QVERIFY(GSettings().isFirstStart());
    QVERIFY(!GSettings().firstStartDate().isValid());
    // This call records today's date as well as answering, so the answer can be true only once.
    QVERIFY(GSettings().checkFirstStart());
    QCOMPARE(GSettings().firstStartDate(), QDate::currentDate());
    QVERIFY(!GSettings().isFirstStart());

    // An old date, so that overwriting it with today's would be noticed.
    const QDate recorded(2020, 1, 2);
    {
        GSettings settings;
        settings.setValue(QStringLiteral("firstStartDate"), recorded);
    }
    // Called twice to show that neither the answer nor the recorded date changes by repetition.
    QVERIFY(!GSettings().checkFirstStart());
    QVERIFY(!GSettings().checkFirstStart());
    QCOMPARE(GSettings().firstStartDate(), recorded);
}

void TestGSettings::appendIfAbsentLists_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("which");
    QTest::newRow("skipped versions") << QStringLiteral("updater/skippedversions") << 0;
    QTest::newRow("displayed help items") << QStringLiteral("displayedHelpItems") << 1;
}

// Runs the same steps on two lists that share their rules: which selects the skipped versions with
// 0 and the help items with 1.
void TestGSettings::appendIfAbsentLists()
{
    QFETCH(QString, key);
    QFETCH(int, which);
    const auto add = [which](GSettings &s, const QString &entry) {
        which == 0 ? s.addSkippedVersion(entry) : s.addDisplayedHelpItem(entry);
    };
    {
        GSettings settings;
        add(settings, QStringLiteral("2.4.1"));
        add(settings, QStringLiteral("2.5.0-beta"));
        // An exact repeat is dropped, while the upper-case BETA below counts as a new entry, so
        // four calls leave three entries in the order of their first addition.
        add(settings, QStringLiteral("2.4.1"));
        add(settings, QStringLiteral("2.5.0-BETA"));
    }
    const QStringList expected{"2.4.1", "2.5.0-beta", "2.5.0-BETA"};
    // Reads the plain key and not the getter, so the stored name is checked along with the
    // content.
    QCOMPARE(QSettings().value(key).toStringList(), expected);
    GSettings settings;
    if (which == 0) {
        QCOMPARE(settings.skippedVersions(), expected);
    } else {
        // Help items can only be asked for one at a time, so one stored and one unknown entry
        // stand for the list.
        QVERIFY(!settings.isHelpItemNew(QStringLiteral("2.4.1")));
        QVERIFY(settings.isHelpItemNew(QStringLiteral("2.4.2")));
    }
}

void TestGSettings::trackingAgreementsAreStoredAsDigests()
{
    const QString agreement = QStringLiteral("We collect anonymous usage data.");
    // Differs from the first text in its last character only.
    const QString changed = QStringLiteral("We collect anonymous usage data!");
    GSettings settings;
    QVERIFY(!settings.trackingAgreementPresented(agreement));
    settings.addTrackingAgreementPresented(agreement);
    // Presenting the same text again must not add a second digest; the comparison with a list of
    // one entry below depends on it.
    settings.addTrackingAgreementPresented(agreement);
    QVERIFY(settings.trackingAgreementPresented(agreement));
    // A changed text counts as not yet presented, so it has to be shown again.
    QVERIFY(!settings.trackingAgreementPresented(changed));

    // Looks at the raw value, where the digest stands and not the text itself.
    const QStringList stored = settings.value(QStringLiteral("trackingAgreementPresented")).toStringList();
    QCOMPARE(stored, QStringList{md5Hex(agreement)});
    QCOMPARE(stored.first().size(), 32);
    QCOMPARE(stored.first(), stored.first().toLower());
    QVERIFY(md5Hex(agreement) != md5Hex(changed));
}

void TestGSettings::installerFileName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("windows path") << QStringLiteral("C:\\Users\\me\\AppData\\Local\\Temp\\setup-2.5.msi")
                                  << QStringLiteral("setup-2.5.msi");
    QTest::newRow("forward slashes") << QStringLiteral("/tmp/hemloom/setup.msi") << QStringLiteral("setup.msi");
    // Whichever separator comes last decides, so a path may mix both kinds. Cutting at the last
    // slash alone would leave Temp\x\setup.msi here.
    QTest::newRow("mixed, backslash last") << QStringLiteral("C:/Temp\\x\\setup.msi") << QStringLiteral("setup.msi");
    QTest::newRow("mixed, slash last") << QStringLiteral("C:\\Temp/x/setup.msi") << QStringLiteral("setup.msi");
    QTest::newRow("no separator") << QStringLiteral("setup.msi") << QStringLiteral("setup.msi");
    QTest::newRow("unset") << QString() << QString();
}

void TestGSettings::installerFileName()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    GSettings settings;
    // The unset row has a null string and writes nothing, so it tests the absent key and not a
    // stored empty value.
    if (!stored.isNull())
        settings.setValue(QStringLiteral("installerPath"), stored);
    QCOMPARE(settings.installerFileName(), expected);
}

void TestGSettings::usageCounters()
{
    GSettings settings;
    // A counter that was never raised reads as 0.
    QCOMPARE(settings.usageCounter(QStringLiteral("export")), 0);
    // The return value is the new count, not the one before.
    QCOMPARE(settings.incrementUsageCounter(QStringLiteral("export")), 1);
    QCOMPARE(settings.incrementUsageCounter(QStringLiteral("export")), 2);
    QCOMPARE(settings.usageCounter(QStringLiteral("export")), 2);
    // Counters have a group of their own, so their names cannot collide with other settings.
    QCOMPARE(settings.allKeys(), QStringList{"usageStatistics/export"});
}

void TestGSettings::splitTestsLiveInGroupTest()
{
    GSettings settings;
    QVERIFY(!settings.hasSplitTest(QStringLiteral("banner")));
    // An unknown test gives an empty string; hasSplitTest() is what tells whether a value is
    // there.
    QCOMPARE(settings.splitTest(QStringLiteral("banner")), QString());
    settings.setSplitTest(QStringLiteral("banner"), QStringLiteral("B"));
    QVERIFY(settings.hasSplitTest(QStringLiteral("banner")));
    QCOMPARE(settings.splitTest(QStringLiteral("banner")), QStringLiteral("B"));
    // The group is closed again after each call.
    settings.setValue(QStringLiteral("after"), 1);
    // If setSplitTest() had left its group open, the value would have landed in test/after.
    QCOMPARE(settings.allKeys(), (QStringList{"after", "test/banner"}));
}

void TestGSettings::servicesAreBuiltInUnlessSet_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");
    // A closing slash is removed here and for onboarding, but the statistics and render-crash
    // addresses keep theirs.
    QTest::newRow("updates") << "services/updates" << "https://updates.example.org/" << "https://updates.example.org";
    QTest::newRow("web") << "services/web" << "https://www.example.org" << "https://www.example.org";
    QTest::newRow("statistics") << "services/statistics" << "https://usage.example.org/p/"
                                << "https://usage.example.org/p/";
    QTest::newRow("onboarding") << "services/onboarding" << "https://onboarding.example.org/"
                                << "https://onboarding.example.org";
    // Blanks around a configured value are cut off, here and for the update key.
    QTest::newRow("privacy") << "services/privacy" << " https://www.example.org/privacy "
                             << "https://www.example.org/privacy";
    QTest::newRow("render-crash upload") << "services/renderCrashUpload" << "https://crashes.example.org/up/"
                                         << "https://crashes.example.org/up/";
    QTest::newRow("update key") << "services/updatePublicKey" << " 11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo= "
                                << "11qYAYKxCrfVS/7TyWQHOg7hcvPapiMlrwIaaPcHURo=";
}

void TestGSettings::servicesAreBuiltInUnlessSet()
{
    QFETCH(QString, key);
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    // Makes a new GSettings for each call, so it sees what was stored in between. The return type
    // is deduced, which requires all these getters to return the same type. A key that none of the
    // comparisons matches ends at the update key.
    const auto read = [&key] {
        GSettings settings;
        if (key == QLatin1String("services/updates"))
            return settings.updateServiceAddress();
        if (key == QLatin1String("services/web"))
            return settings.webServiceAddress();
        // The argument does not show up in a configured address: the expected value is the address
        // as it was set.
        if (key == QLatin1String("services/statistics"))
            return settings.statisticsServiceAddress(QStringLiteral("7"));
        if (key == QLatin1String("services/onboarding"))
            return settings.onboardingServiceAddress();
        if (key == QLatin1String("services/privacy"))
            return settings.privacyPolicyAddress();
        if (key == QLatin1String("services/renderCrashUpload"))
            return settings.renderCrashUploadAddress();
        return settings.updatePublicKey();
    };

    // Read while the key is still absent, and kept for the comparison at the end.
    const QString builtIn = read();
    if (key == QLatin1String("services/updatePublicKey")) {
        // Strict decoding gives an empty array on a malformed character, which fails the size
        // check; lenient decoding would skip the character.
        QCOMPARE(QByteArray::fromBase64(builtIn.toLatin1(), QByteArray::AbortOnBase64DecodingErrors).size(), 32);
    } else {
        const QUrl url(builtIn);
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        // This build talks to no real service: a domain reserved for examples.
        QVERIFY2(url.host().endsWith(QLatin1String(".example")), qPrintable(builtIn));
    }
    // Reading a built-in value must not store it, or it would stay in force as if it had been
    // configured.
    QVERIFY(!GSettings().contains(key));

    GSettings().setValue(key, configured);
    QCOMPARE(read(), expected);
    // A blank value is no address: the built-in one stays.
    GSettings().setValue(key, QStringLiteral("  "));
    QCOMPARE(read(), builtIn);
}

// The main function made here creates a QCoreApplication without a window system, and the settings
// need no more than that.
QTEST_GUILESS_MAIN(TestGSettings)
#include "tst_gsettings.moc"
