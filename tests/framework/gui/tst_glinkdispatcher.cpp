/*
 * Checks where an activated link ends up: in the action registered for its text, at the desktop's
 * URL handler, or in the log as refused. Desktop takes over the URL schemes while it lives, so
 * links handed to QDesktopServices land in its list instead of starting a program. It has to exist
 * before linkActivated is called.
 */
#include "framework/gui/glinkdispatcher.h"
#include "tests/support/recordinglogsink.h"

#include <QAction>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QtTest>

// Stands in for the desktop: receives every link of the schemes a dispatcher
// might hand over, the refused ones included.
class Desktop : public QObject
{
    Q_OBJECT

public:
    Desktop()
    {
        for (const QString &scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // URL handlers belong to the process, not to this object, so they are taken out before the
    // receiver is gone.
    ~Desktop() override
    {
        for (const QString &scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QStringList opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url.toString()); }

private:
    // Refused schemes have to be listed too: without a handler here, one handed over by mistake
    // would leave opened empty and go unnoticed by that check.
    const QStringList schemes{"https", "http", "mailto", "file", "javascript", "smb", "custom"};
};

class TestGLinkDispatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registeredTextTriggersOnlyItsAction();
    void laterRegistrationReplacesEarlier();
    void unregisteredLinks_data();
    void unregisteredLinks();
};

void TestGLinkDispatcher::registeredTextTriggersOnlyItsAction()
{
    Desktop desktop;
    GLinkDispatcher dispatcher(nullptr);
    QAction showTags;
    QSignalSpy triggered(&showTags, &QAction::triggered);
    // The text is itself a web address that would be opened if unregistered, so the empty desktop
    // list shows that registration goes first.
    dispatcher.registerLink(QStringLiteral("https://tags"), &showTags);
    dispatcher.linkActivated(QStringLiteral("https://tags"));
    QCOMPARE(triggered.count(), 1);
    QVERIFY(desktop.opened.isEmpty());
    // Exact and case-sensitive: this one goes to the desktop.
    dispatcher.linkActivated(QStringLiteral("https://Tags"));
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(desktop.opened.size(), 1);
}

void TestGLinkDispatcher::laterRegistrationReplacesEarlier()
{
    GLinkDispatcher dispatcher(nullptr);
    QAction first;
    QAction second;
    QSignalSpy firstTriggered(&first, &QAction::triggered);
    QSignalSpy secondTriggered(&second, &QAction::triggered);
    dispatcher.registerLink(QStringLiteral("#help"), &first);
    dispatcher.registerLink(QStringLiteral("#help"), &second);
    dispatcher.linkActivated(QStringLiteral("#help"));
    QCOMPARE(firstTriggered.count(), 0);
    QCOMPARE(secondTriggered.count(), 1);
}

void TestGLinkDispatcher::unregisteredLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");

    QTest::newRow("web address") << "https://www.hemloom.example/help" << true;
    QTest::newRow("plain http") << "http://127.0.0.1/x" << true;
    QTest::newRow("mail") << "mailto:support@hemloom.example" << true;
    QTest::newRow("local file") << "file:///tmp/design.pes" << true;
    // QUrl lower-cases the scheme, so the handler for https receives this one.
    QTest::newRow("upper-case scheme") << "HTTPS://www.hemloom.example" << true;
    QTest::newRow("script refused") << "javascript:alert(1)" << false;
    QTest::newRow("network share refused") << "smb://host/share" << false;
    QTest::newRow("other handler refused") << "custom:run" << false;
    // No handler could receive a text without a scheme; here the log entry is what shows the
    // refusal.
    QTest::newRow("no scheme refused") << "#unregistered" << false;
}

void TestGLinkDispatcher::unregisteredLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    RecordingLogSink log;
    Desktop desktop;
    GLinkDispatcher dispatcher(nullptr);
    dispatcher.linkActivated(link);
    QCOMPARE(desktop.opened.size(), opened ? 1 : 0);
    // Works both ways: a refused link must appear in the log, an opened one must not.
    QCOMPARE(log.contains(link), !opened);
}

QTEST_MAIN(TestGLinkDispatcher)
#include "tst_glinkdispatcher.moc"
