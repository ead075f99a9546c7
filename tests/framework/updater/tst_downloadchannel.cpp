/*
 * Checks how the download channel code, such as s07, is read from an installer's file name. One
 * table feeds name lists straight to matchDownloadChannel; the other stores an installer path in
 * sandboxed settings and lets DownloadChannel::detect work from that path and the application's
 * name and version. Both report "unknown" when nothing fits.
 */
#include "framework/core/gsettings.h"
#include "framework/updater/downloadchannel.h"
#include "tests/support/settingssandbox.h"

#include <QtTest>

class TestDownloadChannel : public QObject
{
    Q_OBJECT

private slots:
    void matchesInstallerNames_data();
    void matchesInstallerNames();
    void detectReadsTheStoredInstallerPath_data();
    void detectReadsTheStoredInstallerPath();
};

void TestDownloadChannel::matchesInstallerNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");

    const QString name = QStringLiteral("hemloomZidididaz-2.1.0-s07.msi");
    QTest::newRow("no names") << QStringList() << "2.1.0" << "unknown";
    QTest::newRow("channel of the running version") << QStringList{name} << "2.1.0" << "s07";
    QTest::newRow("other version") << QStringList{name} << "2.1.1" << "unknown";
    QTest::newRow("upper case name") << QStringList{name.toUpper()} << "2.1.0" << "s07";
    // A code is exactly two digits: s123 is not cut down to s12, and s7 below is not padded to
    // s07.
    QTest::newRow("three digits") << QStringList{"hemloomZidididaz-2.1.0-s123.msi"} << "2.1.0" << "unknown";
    QTest::newRow("one digit") << QStringList{"hemloomZidididaz-2.1.0-s7.msi"} << "2.1.0" << "unknown";
    QTest::newRow("further suffix") << QStringList{"hemloomZidididaz-2.1.0-s07-signed.msi"} << "2.1.0" << "s07";
    QTest::newRow("dot in version is literal") << QStringList{"hemloomZidididaz-2x1x0-s07.msi"} << "2.1.0" << "unknown";
    QTest::newRow("anchored at the start") << QStringList{"x-hemloomZidididaz-2.1.0-s07.msi"} << "2.1.0" << "unknown";
    // Two different codes for one version give "ambiguous" rather than the first match. The next
    // row has two names but one code once case is ignored, so it still resolves.
    QTest::newRow("two codes") << QStringList{name, "hemloomZidididaz-2.1.0-s08.msi"} << "2.1.0" << "ambiguous";
    QTest::newRow("same code twice") << QStringList{name, name.toUpper()} << "2.1.0" << "s07";
}

void TestDownloadChannel::matchesInstallerNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(matchDownloadChannel(names, QStringLiteral("hemloomZidididaz"), version), expected);
}

void TestDownloadChannel::detectReadsTheStoredInstallerPath_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unset") << QVariant() << "unknown";
    // The backslash must count as a folder separator on each platform, or the name would not begin
    // with "tester".
    QTest::newRow("backslashes") << QVariant("C:\\Users\\ann\\Downloads\\tester-1.0-s03.msi") << "s03";
    QTest::newRow("forward slashes") << QVariant("/home/ann/tester-1.0-s04.msi") << "s04";
    QTest::newRow("other program") << QVariant("C:/x/other-1.0-s04.msi") << "unknown";
}

void TestDownloadChannel::detectReadsTheStoredInstallerPath()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    // The sandbox has to exist before GSettings is used, so that the stored path stays out of the
    // real settings.
    SettingsSandbox sandbox;
    QCoreApplication::setApplicationName(QStringLiteral("tester"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
    // An invalid variant stands for a missing key, so nothing is written for the "unset" row.
    if (stored.isValid())
        GSettings().setValue(QStringLiteral("installerPath"), stored);
    QCOMPARE(DownloadChannel::detect(), expected);
}

QTEST_GUILESS_MAIN(TestDownloadChannel)
#include "tst_downloadchannel.moc"
