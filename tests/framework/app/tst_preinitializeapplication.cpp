/*
 * Calls preInitializeApplication once with no application object in existence, then reads back
 * what it left in the process: environment variables, Qt's global settings and the filters of the
 * log server. The test functions after initTestCase only observe that one call, except the last,
 * which repeats it and looks for side effects. Log output is caught by a RecordingLogSink that
 * each test creates before it writes.
 */
#include "framework/app/preinitializeapplication.h"
#include "framework/core/glogstream.h"
#include "tests/support/recordinglogsink.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QtTest>

// Runs before any application object exists, as in main.
class TestPreInitializeApplication : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void environmentIsOverwritten_data();
    void environmentIsOverwritten();
    void processSettings();
    void levelMaskLetsWarningsThrough_data();
    void levelMaskLetsWarningsThrough();
    void ignoredTexts_data();
    void ignoredTexts();
    void secondCallChangesNothing();
};

void TestPreInitializeApplication::initTestCase()
{
    // What a user's environment might hold: replaced, not kept.
    qputenv("QT_BEARER_POLL_TIMEOUT", "5");
    qputenv("QML_BAD_GUI_RENDER_LOOP", "no");
    qputenv("QT_QUICK_BACKEND", "opengl");
    preInitializeApplication();
}

void TestPreInitializeApplication::environmentIsOverwritten_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    // Ten days in milliseconds: 10 * 24 * 60 * 60 * 1000 = 864000000.
    QTest::newRow("bearer poll, ten days") << QByteArray("QT_BEARER_POLL_TIMEOUT") << QByteArray("864000000");
    QTest::newRow("render loop") << QByteArray("QML_BAD_GUI_RENDER_LOOP") << QByteArray("yes");
    QTest::newRow("quick backend") << QByteArray("QT_QUICK_BACKEND") << QByteArray("software");
}

void TestPreInitializeApplication::environmentIsOverwritten()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QCOMPARE(qgetenv(name.constData()), value);
}

void TestPreInitializeApplication::processSettings()
{
    // Qt wants this policy set before the QGuiApplication object is created, which is why the call
    // belongs ahead of it.
    QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(), Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_UseDesktopOpenGL));
    // Qt counts this limit in megabytes, so a decoded image may take up to 1 GiB.
    QCOMPARE(QImageReader::allocationLimit(), 1024);
}

void TestPreInitializeApplication::levelMaskLetsWarningsThrough_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("written");
    QTest::newRow("debug") << int(GLogServer::Debug) << false;
    QTest::newRow("function") << int(GLogServer::Function) << false;
    QTest::newRow("warning") << int(GLogServer::Warning) << true;
    QTest::newRow("critical") << int(GLogServer::Critical) << true;
    // Info gets through although debug and function do not, so the filter is a choice of single
    // levels.
    QTest::newRow("info") << int(GLogServer::Info) << true;
}

void TestPreInitializeApplication::levelMaskLetsWarningsThrough()
{
    QFETCH(int, level);
    QFETCH(bool, written);
    RecordingLogSink sink;
    GLogStream("PreInit", level) << "level test";
    QCOMPARE(sink.contains(QStringLiteral("level test")), written);
}

// The rows pin down how a text is matched: blanks around it do not matter, but the remainder must
// be equal as a whole. With " Retrying" appended, the same words are written.
void TestPreInitializeApplication::ignoredTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("written");
    QTest::newRow("libssl exactly") << "Failed to load libssl/libcrypto." << false;
    QTest::newRow("libssl with blanks") << "  Failed to load libssl/libcrypto.  " << false;
    QTest::newRow("sRGB profile") << "libpng warning: iCCP: known incorrect sRGB profile" << false;
    QTest::newRow("longer text containing it") << "Failed to load libssl/libcrypto. Retrying" << true;
}

void TestPreInitializeApplication::ignoredTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, written);
    RecordingLogSink sink;
    // Through Qt's own logging, which the handler routes into the log server.
    qWarning("%s", qPrintable(text));
    QCOMPARE(sink.contains(text.trimmed()), written);
}

void TestPreInitializeApplication::secondCallChangesNothing()
{
    preInitializeApplication();
    RecordingLogSink sink;
    qWarning("Failed to load libssl/libcrypto.");
    qWarning("still written");
    // One record out of two warnings shows two things: the ignored text is still dropped, and the
    // other is written once, not once for each call.
    QCOMPARE(sink.records().size(), 1);
    QCOMPARE(GLogServer::levelMask.load(), 38);
}

// The main function without an application object; QTEST_MAIN would create one before initTestCase
// could run.
QTEST_APPLESS_MAIN(TestPreInitializeApplication)
#include "tst_preinitializeapplication.moc"
