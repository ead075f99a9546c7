/*
 * Tests how an app cast is fetched, parsed and turned into an update offer or a message. Most
 * tests pass XML made by appCast straight to parseXML; the last two go through check, with
 * LoopbackUrls supplying the address. The running version is 1.9 throughout, and skipped versions
 * and the beta choice live in sandboxed settings. The flag of parseXML and of the updateAvailable
 * signal is true when the user asked, while the flag of check is true for a background check, so
 * the two have opposite senses.
 */
#include "framework/app/gurlprovider.h"
#include "framework/core/gsettings.h"
#include "framework/updater/updatefeed.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/settingssandbox.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// An app cast of the given items, each "version|url|signature|notes".
QByteArray appCast(const QStringList &items, const QString &between = QString())
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\" "
                                 "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
                                 "<title>Updates</title>");
    for (const QString &item : items) {
        // A lone "-" is not an item: it marks the place where the text in between goes, so a test
        // can put a comment or stray text between two items.
        if (item == QLatin1String("-")) {
            xml += between;
            continue;
        }
        // Empty fields are kept by split, so "2.0|||n" gives version 2.0, an empty url and
        // signature, and notes n. value() also yields an empty string for fields that are left out
        // at the end.
        const QStringList f = item.split(QLatin1Char('|'));
        // The placeholders are numbered by field, not by position in the XML: %4, the notes, comes
        // first. The four values go in with one arg() call, so a percent sign inside a value is
        // not replaced again.
        xml += QStringLiteral("<item><title>v</title><sparkle:releaseNotesLink>%4</sparkle:releaseNotesLink>"
                              "<enclosure sparkle:version=\"%1\" url=\"%2\" sparkle:edSignature=\"%3\"/></item>")
                   .arg(f.value(0), f.value(1), f.value(2), f.value(3));
    }
    return (xml + QStringLiteral("</channel></rss>")).toUtf8();
}

// Replaces the update address with a local one and shows the beta choice as a query, which the
// last test reads back from the request.
class LoopbackUrls : public GUrlProvider
{
public:
    explicit LoopbackUrls(const QUrl &url)
        : GUrlProvider(QStringLiteral("tester"))
        , m_url(url)
    {
    }
    QUrl updateCheckUrl(bool includeBeta) const override
    {
        QUrl url = m_url;
        // A null string removes the query altogether, so the release address ends without a
        // question mark.
        url.setQuery(includeBeta ? QStringLiteral("beta=1") : QString());
        return url;
    }

private:
    QUrl m_url;
};

} // namespace

class TestUpdateFeed : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void comparesVersions_data();
    void comparesVersions();
    void picksTheNewestItem_data();
    void picksTheNewestItem();
    void reportsUnreadableFeedsOnlyWhenAsked_data();
    void reportsUnreadableFeedsOnlyWhenAsked();
    void nothingNewerIsReportedOnlyWhenAsked();
    void skippedVersionIsOfferedOnlyWhenAsked();
    void failedParseKeepsThePreviousResult();
    void unreachableServiceIsReportedOnlyWhenAsked();
    void checkPostsToTheUpdateServiceOverTls_data();
    void checkPostsToTheUpdateServiceOverTls();
};

void TestUpdateFeed::init()
{
    // The feed compares items with this version, so the expectations of the tests below depend on
    // it. 1.8 is older, 1.9 is nothing new, and 1.9.0 counts as newer because it has one more
    // part.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.9"));
}

void TestUpdateFeed::comparesVersions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("equal") << "1.2.3" << "1.2.3" << 0;
    // Parts are compared as numbers: 2 is less than 10, although "2" sorts after "10" as text.
    QTest::newRow("numeric, not textual") << "1.2" << "1.10" << -1;
    QTest::newRow("numeric, reversed") << "1.10" << "1.2" << 1;
    QTest::newRow("longer is newer") << "1.2.0" << "1.2" << 1;
    QTest::newRow("shorter is older") << "1.2" << "1.2.0" << -1;
    QTest::newRow("empty against 1.0") << "" << "1.0" << -1;
    QTest::newRow("two empty") << "" << "" << 0;
    // Digits inside a label form a part of their own. 2.1.0-beta3 becomes 2, 1, 0, 3 and beats 2,
    // 1, 0, 2 in the fourth part, so a beta does not rank below the plain number.
    QTest::newRow("label digits count") << "2.1.0-beta3" << "2.1.0.2" << 1;
    QTest::newRow("leading letter skipped") << "v2.0" << "2.0" << 0;
    // 99999999999 doesn't fit into a 32-bit int, whose largest value is 2147483647. It counts as 0
    // and so loses to 1.
    QTest::newRow("too large part counts as 0") << "99999999999" << "1" << -1;
    QTest::newRow("major decides") << "3.0" << "2.99.99" << 1;
}

void TestUpdateFeed::comparesVersions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    QCOMPARE(compareVersions(a, b), expected);
}

void TestUpdateFeed::picksTheNewestItem_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("notes");

    QTest::newRow("newest wins, order aside")
        << appCast({"2.0|u2|s2|n2", "3.0|u3|s3|n3", "2.5|u25|s25|n25"}) << "3.0" << "u3" << "s3" << "n3";
    // Only a strictly newer item replaces the best one so far, so the first of two equal versions
    // keeps its url, signature and notes.
    QTest::newRow("first of equal versions")
        << appCast({"1.10|first|s1|n1", "1.10|second|s2|n2"}) << "1.10" << "first" << "s1" << "n1";
    QTest::newRow("1.9.0 is newer than 1.9") << appCast({"1.9.0|u|s|n"}) << "1.9.0" << "u" << "s" << "n";
    // When no item wins, the version stays that of the running program and the other fields stay
    // empty.
    QTest::newRow("older items ignored") << appCast({"1.8|u|s|n"}) << "1.9" << "" << "" << "";
    // Only the version decides which item wins. The gaps are kept as they are, and an older item
    // is not taken in its place.
    QTest::newRow("missing url and signature still win") << appCast({"2.0|||n"}) << "2.0" << "" << "" << "n";
    QTest::newRow("comment between items hides nothing")
        << appCast({"2.0|u2|s2|n2", "-", "3.0|u3|s3|n3"}, "<!-- older -->") << "3.0" << "u3" << "s3" << "n3";
    QTest::newRow("text between items hides nothing")
        << appCast({"2.0|u2|s2|n2", "-", "3.0|u3|s3|n3"}, "stray") << "3.0" << "u3" << "s3" << "n3";
    // Neither item offers a version: the first has no enclosure at all, and the second has an
    // enclosure with an empty version attribute.
    QTest::newRow("item without enclosure never wins")
        << QByteArray("<rss><channel><item><sparkle:releaseNotesLink>x</sparkle:releaseNotesLink></item>"
                      "<item><enclosure sparkle:version=\"\" url=\"y\"/></item></channel></rss>")
        << "1.9" << "" << "" << "";
}

void TestUpdateFeed::picksTheNewestItem()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, version);
    QFETCH(QString, url);
    QFETCH(QString, signature);
    QFETCH(QString, notes);
    SettingsSandbox sandbox;
    RecordingMessageBoxes boxes;
    UpdateFeed updates;
    // Parsed as a background check. The result fields are filled in either case; the flag only
    // affects what is reported.
    updates.parseXML(feed, false);
    QCOMPARE(updates.version(), version);
    QCOMPARE(updates.downloadUrl(), url);
    QCOMPARE(updates.downloadSignature(), signature);
    QCOMPARE(updates.releaseNotesLink(), notes);
}

// The reason names the first check that fails: the answer must parse as XML, then have an rss
// root, then contain a channel. Each text ends in a line break, which the comparison includes.
void TestUpdateFeed::reportsUnreadableFeedsOnlyWhenAsked_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no XML") << QByteArray("<html><body>502") << "Can't read app cast feed. (No XML)\n";
    QTest::newRow("empty answer") << QByteArray() << "Can't read app cast feed. (No XML)\n";
    QTest::newRow("not RSS") << QByteArray("<feed/>") << "Can't read app cast feed. (Not RSS)\n";
    QTest::newRow("no channel") << QByteArray("<rss><item/></rss>") << "Can't read app cast feed. (No channel found)\n";
}

void TestUpdateFeed::reportsUnreadableFeedsOnlyWhenAsked()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, reason);
    SettingsSandbox sandbox;
    RecordingMessageBoxes boxes;
    RecordingLogSink log;
    UpdateFeed updates;
    QSignalSpy offered(&updates, &UpdateFeed::updateAvailable);

    // The same object parses the feed twice. The background pass comes first, so that an empty box
    // list and log prove its silence; after the second pass they could no longer do so.
    updates.parseXML(feed, false);
    QVERIFY(boxes.shown().isEmpty());
    QVERIFY(log.messages(QStringLiteral("UpdateFeed")).isEmpty());

    updates.parseXML(feed, true);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Update check failed"));
    QCOMPARE(boxes.shown().first().informativeText, reason);
    QCOMPARE(offered.size(), 0);
    // Only the unreadable answer is logged, with what arrived.
    const bool noXml = reason.contains(QLatin1String("No XML"));
    const QStringList logged = log.messages(QStringLiteral("UpdateFeed"));
    QCOMPARE(logged.size(), noXml ? 1 : 0);
    if (noXml)
        QCOMPARE(logged.first(), QStringLiteral("Update check failed, can't parse XML: \"%1\"").arg(QString::fromUtf8(feed)));
}

void TestUpdateFeed::nothingNewerIsReportedOnlyWhenAsked()
{
    SettingsSandbox sandbox;
    RecordingMessageBoxes boxes;
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tester"));
    UpdateFeed updates;
    QSignalSpy offered(&updates, &UpdateFeed::updateAvailable);
    // The item equals the running version 1.9, so the feed is readable but holds nothing to offer.
    const QByteArray feed = appCast({"1.9|u|s|n"});

    updates.parseXML(feed, false);
    QVERIFY(boxes.shown().isEmpty());
    updates.parseXML(feed, true);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("No new updates available"));
    QCOMPARE(boxes.shown().first().informativeText, QStringLiteral("There are no new updates available for Tester\n"));
    QCOMPARE(offered.size(), 0);
}

void TestUpdateFeed::skippedVersionIsOfferedOnlyWhenAsked()
{
    SettingsSandbox sandbox;
    RecordingMessageBoxes boxes;
    // The skipped version is stored in the settings before the feed is parsed. The sandbox above
    // keeps it away from the user's own settings and from other tests.
    GSettings().addSkippedVersion(QStringLiteral("2.0"));
    UpdateFeed updates;
    QSignalSpy offered(&updates, &UpdateFeed::updateAvailable);

    updates.parseXML(appCast({"2.0|u|s|n"}), false);
    QCOMPARE(offered.size(), 0);
    updates.parseXML(appCast({"2.0|u|s|n"}), true);
    QCOMPARE(offered.size(), 1);
    // takeFirst also empties the spy, so the next count starts again from zero.
    QCOMPARE(offered.takeFirst().first().toBool(), true);
    // A newer one than the skipped is offered in the background.
    updates.parseXML(appCast({"2.0|u|s|n", "2.0.1|u|s|n"}), false);
    QCOMPARE(offered.size(), 1);
    QCOMPARE(offered.takeFirst().first().toBool(), false);
    QVERIFY(boxes.shown().isEmpty());
}

void TestUpdateFeed::failedParseKeepsThePreviousResult()
{
    SettingsSandbox sandbox;
    RecordingMessageBoxes boxes;
    UpdateFeed updates;
    updates.parseXML(appCast({"2.0|u|s|n"}), false);
    // Well-formed RSS without a channel is refused, and the version and url from the first feed
    // must survive the refusal.
    updates.parseXML("<rss/>", false);
    QCOMPARE(updates.version(), QStringLiteral("2.0"));
    QCOMPARE(updates.downloadUrl(), QStringLiteral("u"));
}

void TestUpdateFeed::unreachableServiceIsReportedOnlyWhenAsked()
{
    SettingsSandbox sandbox;
    RecordingMessageBoxes boxes;
    // Nothing is expected to listen on port 1, so the connection fails quickly without leaving the
    // machine.
    UpdateFeed updates(QSharedPointer<LoopbackUrls>::create(QUrl(QStringLiteral("https://127.0.0.1:1/updatecheck.php"))));
    QSignalSpy offered(&updates, &UpdateFeed::updateAvailable);
    // The background check goes first and the requested one follows without waiting. Exactly one
    // box may appear for the two failures, and the later pause gives a second one time to show up.
    updates.check(true);
    updates.check(false);
    QTRY_COMPARE(boxes.shown().size(), 1);
    QTest::qWait(50);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Update check failed"));
    // A failed request is reported with the same text as an empty answer in the parsing test
    // above.
    QCOMPARE(boxes.shown().first().informativeText, QStringLiteral("Can't read app cast feed. (No XML)\n"));
    QCOMPARE(offered.size(), 0);
}

void TestUpdateFeed::checkPostsToTheUpdateServiceOverTls_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("betaSetting");
    QTest::newRow("background, release") << true << false;
    QTest::newRow("asked for, beta") << false << true;
}

void TestUpdateFeed::checkPostsToTheUpdateServiceOverTls()
{
    QFETCH(bool, background);
    QFETCH(bool, betaSetting);
    SettingsSandbox sandbox;
    RecordingMessageBoxes boxes;
    // Stored before check() is called, because the beta choice has to reach the address of the
    // request.
    GSettings().setEnableBetaUpdates(betaSetting);
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    server.trustInThisProcess();
    LoopbackHttpServer::Reply reply;
    reply.body = appCast({"2.0|https://127.0.0.1/x.msi|sig|notes"});
    server.setReplies({reply});

    UpdateFeed updates(QSharedPointer<LoopbackUrls>::create(server.url(QStringLiteral("/releases/tester/updatecheck.php"))));
    QSignalSpy offered(&updates, &UpdateFeed::updateAvailable);
    updates.check(background);
    QTRY_COMPARE(offered.size(), 1);
    // check() was given "background", while the signal reports whether the user asked, hence the
    // negation.
    QCOMPARE(offered.first().first().toBool(), !background);
    QCOMPARE(updates.version(), QStringLiteral("2.0"));

    const LoopbackHttpServer::Request request = server.requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    // The recorded path includes the query, so this shows that the beta setting went through
    // updateCheckUrl into the request.
    QCOMPARE(request.path, betaSetting ? QByteArray("/releases/tester/updatecheck.php?beta=1")
                                       : QByteArray("/releases/tester/updatecheck.php"));
    // The header is looked up in lower case. The request declares XML although its body is empty,
    // and both are checked as part of what the service receives.
    QCOMPARE(request.headers.value("content-type"), QByteArray("text/xml"));
    QVERIFY(request.body.isEmpty());
    QVERIFY(boxes.shown().isEmpty());
}

// The feed can show message boxes, so this test needs the full application object and not the
// GUI-less main.
QTEST_MAIN(TestUpdateFeed)
#include "tst_updatefeed.moc"
