/*
 * Builds an update dialog from a parsed feed and checks its texts, what its buttons emit, store
 * and return, and how it loads release notes and treats their links. init() refills the shared
 * m_feed with version 2.1.0 and no notes address before a test runs. A test that needs notes first
 * sets up a loopback TLS server, then parses a feed naming its address, and only then builds the
 * dialog, whose text is fixed at construction. The notes arrive later through the event loop, so
 * those tests poll the text browser.
 */
#include "framework/core/gsettings.h"
#include "framework/updater/updaterdialog.h"
#include "framework/updater/updatefeed.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/openedlinks.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/settingssandbox.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

namespace {

// A feed that found 2.1.0, with its release notes at the given address.
QByteArray feedOffering(const QString &notes)
{
    // Only the notes address varies. The version, installer address and signature are repeated as
    // literals in the tests below, so a change here has to be made there too.
    return QStringLiteral("<rss><channel><item><sparkle:releaseNotesLink>%1</sparkle:releaseNotesLink>"
                          "<enclosure sparkle:version=\"2.1.0\" url=\"https://example.invalid/i.msi\" "
                          "sparkle:edSignature=\"c2lnbmF0dXJl\"/></item></channel></rss>")
        .arg(notes)
        .toUtf8();
}

// Looks the button up by object name. findChild() gives null for an unknown name and the callers
// click the result directly, so the names must match the dialog's.
QPushButton *button(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class TestUpdaterDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tellsTheVersionsApart();
    void installEmitsTheFeedsAddressAndSignature();
    void skipStoresTheVersionOnce();
    void remindMeLaterStoresNothing();
    void showsTheReleaseNotes_data();
    void showsTheReleaseNotes();
    void missingReleaseNotesLeaveTheButtonsWorking();
    void releaseNoteLinksOpenOnlyAllowedSchemes();

private:
    // A member rather than a local, so that it outlives the dialogs that the tests build on the
    // stack with a pointer to it.
    UpdateFeed m_feed;
};

void TestUpdaterDialog::init()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.3"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tester"));
    // The test before may have left version 2.2.0 or a notes address in the feed.
    m_feed.parseXML(feedOffering(QString()), false);
}

void TestUpdaterDialog::tellsTheVersionsApart()
{
    UpdaterDialog dialog(&m_feed);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New version available"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("headerLabel"))->text(),
             QStringLiteral("A newer version of Tester is available!"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("detailLabel"))->text(),
             QStringLiteral("Tester 2.1.0 is now available - you have 2.0.3. Would you like to download it now?"));
    // A later check does not change an open dialog.
    m_feed.parseXML(QByteArray(feedOffering(QString())).replace("2.1.0", "2.2.0"), false);
    QSignalSpy install(&dialog, &UpdaterDialog::installUpdateClicked);
    button(dialog, "installUpdateButton")->click();
    QCOMPARE(install.size(), 1);
    // The feed holds 2.2.0 by now, so finding 2.1.0 here shows that the label does not follow it,
    // even after the click.
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("detailLabel"))->text().contains(QLatin1String("2.1.0")));
}

void TestUpdaterDialog::installEmitsTheFeedsAddressAndSignature()
{
    UpdaterDialog dialog(&m_feed);
    // Shown first, so that the isVisible() check at the end proves that the click closed it.
    dialog.show();
    QSignalSpy install(&dialog, &UpdaterDialog::installUpdateClicked);
    button(dialog, "installUpdateButton")->click();
    QCOMPARE(install.size(), 1);
    QCOMPARE(install.first(), (QVariantList{QStringLiteral("https://example.invalid/i.msi"), QStringLiteral("c2lnbmF0dXJl")}));
    // 1 is QDialog::Accepted; the skip and remind buttons end with 0, QDialog::Rejected.
    QCOMPARE(dialog.result(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestUpdaterDialog::skipStoresTheVersionOnce()
{
    SettingsSandbox sandbox;
    // Both dialogs exist before either click, so the second one skips a version that was stored
    // after it was built. The list must still hold 2.1.0 once.
    UpdaterDialog first(&m_feed);
    UpdaterDialog second(&m_feed);
    button(first, "skipVersionButton")->click();
    button(second, "skipVersionButton")->click();
    QCOMPARE(GSettings().skippedVersions(), QStringList{QStringLiteral("2.1.0")});
    QCOMPARE(first.result(), 0);
}

void TestUpdaterDialog::remindMeLaterStoresNothing()
{
    SettingsSandbox sandbox;
    UpdaterDialog dialog(&m_feed);
    dialog.show();
    QSignalSpy install(&dialog, &UpdaterDialog::installUpdateClicked);
    button(dialog, "remindMeLaterButton")->click();
    QVERIFY(!dialog.isVisible());
    // A dialog that nobody has closed also reports 0, so it is the visibility check above that
    // shows the click took effect.
    QCOMPARE(dialog.result(), 0);
    QVERIFY(GSettings().skippedVersions().isEmpty());
    QCOMPARE(install.size(), 0);
}

void TestUpdaterDialog::showsTheReleaseNotes_data()
{
    QTest::addColumn<QByteArray>("notes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("html");
    // The unclosed angle bracket would be lost if this text were read as HTML, so it must come out
    // character for character.
    QTest::newRow("plain text") << QByteArray("Faster scans.\n<not a tag") << "Faster scans.\n<not a tag" << false;
    QTest::newRow("html") << QByteArray("<html><body><p>Faster <b>scans</b></p></body></html>") << "Faster scans" << true;
}

void TestUpdaterDialog::showsTheReleaseNotes()
{
    QFETCH(QByteArray, notes);
    QFETCH(QString, shown);
    QFETCH(bool, html);
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    server.trustInThisProcess();
    LoopbackHttpServer::Reply reply;
    reply.body = notes;
    server.setReplies({reply});
    m_feed.parseXML(feedOffering(server.url(QStringLiteral("/notes/2.1.0")).toString()), false);

    UpdaterDialog dialog(&m_feed);
    auto *browser = dialog.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    // The reply comes in through the event loop, which this macro keeps running while it retries
    // the comparison.
    QTRY_COMPARE(browser->toPlainText(), shown);
    // Bold text appears as weight 700 in toHtml() only if the b tag was interpreted, which tells
    // HTML rendering from tags shown as text.
    QCOMPARE(browser->toHtml().contains(QLatin1String("font-weight:700")), html);
    QCOMPARE(server.requests().first().method, QByteArray("POST"));
    QCOMPARE(server.requests().first().headers.value("content-type"), QByteArray("text/xml"));
}

void TestUpdaterDialog::missingReleaseNotesLeaveTheButtonsWorking()
{
    RecordingMessageBoxes boxes;
    // Port 1 on the loopback address is expected to have no listener, so the request fails without
    // leaving the machine.
    m_feed.parseXML(feedOffering(QStringLiteral("https://127.0.0.1:1/nothing")), false);
    UpdaterDialog dialog(&m_feed);
    // A failed load leaves no change to poll for, so the event loop simply gets some time to
    // deliver the error before the checks.
    QTest::qWait(100);
    QVERIFY(dialog.findChild<QTextBrowser *>(QStringLiteral("textBrowser"))->toPlainText().isEmpty());
    QSignalSpy install(&dialog, &UpdaterDialog::installUpdateClicked);
    button(dialog, "installUpdateButton")->click();
    QCOMPARE(install.size(), 1);
    QVERIFY(boxes.shown().isEmpty());
}

void TestUpdaterDialog::releaseNoteLinksOpenOnlyAllowedSchemes()
{
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    server.trustInThisProcess();
    LoopbackHttpServer::Reply reply;
    reply.body = "<p><a href=\"https://example.org/whatsnew\">web page</a></p>"
                 "<p><a href=\"mailto:support@example.org\">mail us</a></p>"
                 "<p><a href=\"x-handler://run?payload\">custom handler</a></p>"
                 "<p><a href=\"smb://host/share/setup\">network share</a></p>"
                 "<p><a href=\"file:///usr/bin/xterm\">local program</a></p>"
                 "<p><a href=\"http://example.org/plain\">plain web page</a></p>";
    server.setReplies({reply});
    m_feed.parseXML(feedOffering(server.url(QStringLiteral("/notes")).toString()), false);
    // The schemes that must be refused are listed as well, so that opening one of them would show
    // up in opened.urls.
    const OpenedLinks opened({"https", "mailto", "x-handler", "smb", "file", "http"});

    UpdaterDialog dialog(&m_feed);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *browser = dialog.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QTRY_VERIFY(browser->toPlainText().contains(QLatin1String("plain web page")));
    for (const char *text : {"web page", "mail us", "custom handler", "network share", "local program", "plain web page"}) {
        // The search starts at the top of the document, so "web page" matches the first paragraph
        // and not the later "plain web page".
        const QTextCursor found = browser->document()->find(QLatin1String(text));
        QVERIFY(!found.isNull());
        QTextCursor inside(browser->document());
        // Two characters into the link text, so that the click lands inside the link and not on
        // its edge.
        inside.setPosition(found.selectionStart() + 2);
        const QPoint point = browser->cursorRect(inside).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
    }
    // Six clicks leave two addresses, in click order: plain http is refused although https is
    // opened.
    QCOMPARE(opened.urls, (QList<QUrl>{QUrl("https://example.org/whatsnew"), QUrl("mailto:support@example.org")}));
    // Nothing replaced the notes in the browser.
    QVERIFY(browser->toPlainText().contains(QLatin1String("web page")));
}

QTEST_MAIN(TestUpdaterDialog)
#include "tst_updaterdialog.moc"
