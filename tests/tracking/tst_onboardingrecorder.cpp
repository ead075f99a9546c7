/*
 * Runs OnboardingRecorder against its file, stdout and HTTP transports, in a settings sandbox with
 * a loopback server. HLM_ONBOARDING_LOG selects the transport and has to be set before
 * makeRecorder(), which stores the consent, creates the Metrics client and then the recorder.
 * Recorded actions stay in memory until submit() or finish() hands the undelivered ones to the
 * transport. With HTTP, an eligible run first asks the service by GET, and actions are posted only
 * after it has agreed. The service's answer and the posts need the event loop, so those tests
 * poll.
 */
#include "framework/core/gsettings.h"
#include "tests/support/childprocess.h"
#include "tests/support/fifotrap.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/recordinglogsink.h"
#include "tests/support/settingssandbox.h"
#include "tracking/metrics.h"
#include "tracking/onboardingrecorder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

#include <unistd.h>

namespace {

// Decodes a POST body of the HTTP transport back to its payload.
QJsonObject inflatedPayload(const QByteArray &body)
{
    QByteArray withLength(4, '\0');
    // The body does not carry its uncompressed length. One megabyte serves as an estimate for
    // qUncompress(), and the result still has its real size.
    qToBigEndian<quint32>(quint32(1 << 20), withLength.data());
    return QJsonDocument::fromJson(qUncompress(withLength + body)).object();
}

QStringList actionTexts(const QJsonObject &payload)
{
    QStringList texts;
    for (const QJsonValue &event : payload.value(QStringLiteral("events")).toArray())
        texts.append(event.toObject().value(QStringLiteral("a")).toString());
    return texts;
}

// The payloads a file transport wrote: indented documents, one per blank line.
QList<QJsonObject> payloadsInFile(const QString &path)
{
    QFile file(path);
    // An empty list makes the caller's check of the number of payloads fail, so a file that was
    // not written does not go unnoticed.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QJsonObject> payloads;
    // Each payload is indented JSON (ending in a line break) and an empty line.
    const QByteArray all = file.readAll();
    qsizetype start = 0;
    while (start < all.size()) {
        // Inside an indented document a closing brace is followed by one line break at most, so
        // three of them mark the end of a payload.
        const qsizetype end = all.indexOf("}\n\n\n", start);
        if (end < 0)
            break;
        // end + 1 keeps the closing brace of the document. The next search starts at end + 4,
        // behind the brace and its three line breaks.
        payloads.append(QJsonDocument::fromJson(all.mid(start, end + 1 - start)).object());
        start = end + 4;
    }
    return payloads;
}

} // namespace

class TestOnboardingRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void eligibility_data();
    void eligibility();
    void offRecordsNothing();
    void fileTransportWritesNewActionsOncePerFlush();
    void fileTransportThatCannotOpenFails();
    void fileTransportSkipsWhatIsNoRegularFile_data();
    void fileTransportSkipsWhatIsNoRegularFile();
    void stdoutTransportPrintsIndentedPayloads();
    void httpSendsOnlyAfterTheServiceSaysYes();
    void serviceSayingNoKeepsEverythingHome();
    void failedDeliveryIsOfferedAgain();
    void secondFlushWaitsForTheFirst();
    void textsAreMaskedBeforeTheyAreKept();
    void atMostTenThousandActions();
    void freshInstallIsDecidedOnceAndStartsAreCounted();

private:
    // A statistics client with the given opt-in, and a recorder for it.
    void makeRecorder(bool optedIn, bool agreementShown, bool firstStart);

    SettingsSandbox *m_sandbox = nullptr;
    LoopbackHttpServer *m_server = nullptr;
    QTemporaryDir *m_folder = nullptr;
};

void TestOnboardingRecorder::init()
{
    m_sandbox = new SettingsSandbox;
    m_server = new LoopbackHttpServer;
    m_folder = new QTemporaryDir;
    // The version becomes part of the query address and of the payload, so a fixed one makes both
    // predictable.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.0"));
    // Points the recorder at the loopback server. It appends its own paths to this base, so the
    // address is taken with an empty path.
    GSettings().setValue(QStringLiteral("services/onboarding"), m_server->url(QString()).toString());
    // A value inherited from the shell that starts the tests would otherwise choose the transport
    // for all of them.
    qunsetenv("HLM_ONBOARDING_LOG");
}

void TestOnboardingRecorder::cleanup()
{
    // The recorder was created with the Metrics instance, so it goes first. The server and the
    // settings sandbox are deleted only after both, so they are still there while these two shut
    // down.
    OnboardingRecorder::destroyInstance();
    Metrics::destroyInstance();
    qunsetenv("HLM_ONBOARDING_LOG");
    delete m_server;
    delete m_folder;
    delete m_sandbox;
}

void TestOnboardingRecorder::makeRecorder(bool optedIn, bool agreementShown, bool firstStart)
{
    // Stored ahead of the client, which takes its opt-in from the settings when it is created.
    GSettings().setSendStatisticsEnabled(optedIn);
    Metrics::createInstance(QStringLiteral("12345678"));
    if (agreementShown)
        Metrics::markTrackingAgreementPresented();
    // The recorder is created last, because the opt-in and the presented agreement count towards
    // its eligibility and have to be in place.
    OnboardingRecorder::createInstance(Metrics::instance(), firstStart);
}

void TestOnboardingRecorder::eligibility_data()
{
    QTest::addColumn<bool>("optedIn");
    QTest::addColumn<bool>("agreementShown");
    QTest::addColumn<bool>("firstStart");
    QTest::addColumn<QString>("reason");

    // An empty reason stands for an eligible run. Each of the other rows breaks exactly one of the
    // three conditions, so the reason reported can only come from that one.
    QTest::newRow("eligible") << true << true << true << QString();
    QTest::newRow("not opted in") << false << true << true << "user has not opted in to tracking";
    QTest::newRow("agreement not shown") << true << false << true << "tracking agreement was not presented";
    QTest::newRow("existing installation") << true << true << false
                                           << "existing installation — only fresh installs are tracked";
}

void TestOnboardingRecorder::eligibility()
{
    QFETCH(bool, optedIn);
    QFETCH(bool, agreementShown);
    QFETCH(bool, firstStart);
    QFETCH(QString, reason);

    // Only the eligible row uses this reply; the other rows must not send the query at all.
    m_server->setReplies({{200, "{\"enabled\":true}"}});
    makeRecorder(optedIn, agreementShown, firstStart);
    QCOMPARE(OnboardingRecorder::isEnabled(), reason.isEmpty());
    QCOMPARE(OnboardingRecorder::instance()->disabledReason(), reason);
    OnboardingRecorder::instance()->record(QStringLiteral("Tags"), QStringLiteral("tag added"), {});
    // An eligible run keeps actions from the start, without waiting for the service's answer, so
    // nothing done in the first moments is missed.
    QCOMPARE(OnboardingRecorder::instance()->actions().size(), reason.isEmpty() ? 1 : 0);
    // Only an eligible run asks the service.
    if (!reason.isEmpty()) {
        // Runs the event loop for a moment, as a query sent by mistake would only arrive with its
        // help.
        QTest::qWait(50);
        QCOMPARE(m_server->requests().size(), 0);
    }
}

void TestOnboardingRecorder::offRecordsNothing()
{
    qputenv("HLM_ONBOARDING_LOG", "off");
    // All three conditions are met, so the environment variable alone is what turns the recorder
    // off.
    makeRecorder(true, true, true);
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    QVERIFY(!OnboardingRecorder::isEnabled());
    QCOMPARE(recorder->disabledReason(), QStringLiteral("HLM_ONBOARDING_LOG=off"));
    recorder->record(QStringLiteral("Tags"), QStringLiteral("tag added"), {});
    recorder->submit();
    recorder->finish();
    QVERIFY(recorder->actions().isEmpty());
    QCOMPARE(m_server->requests().size(), 0);
}

void TestOnboardingRecorder::fileTransportWritesNewActionsOncePerFlush()
{
    const QString path = m_folder->filePath(QStringLiteral("onboarding.json"));
    // Creating the file is enough to make its name count as taken; it stays empty so that any
    // later write to it would show.
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    qputenv("HLM_ONBOARDING_LOG", QByteArray("file:") + QFile::encodeName(path));
    // Not eligible at all: the file transport records regardless.
    makeRecorder(false, false, false);
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    QVERIFY(OnboardingRecorder::isEnabled());

    recorder->record(QStringLiteral("Tags"), QStringLiteral("tag added"), {});
    recorder->record(QStringLiteral("Tags"), QStringLiteral("tag removed"), {});
    recorder->submit();
    recorder->submit(); // nothing new: nothing written
    recorder->record(QStringLiteral("Folders"), QStringLiteral("folder added"), {});
    // finish() hands over what is still undelivered, here the single action recorded after the
    // last submit().
    recorder->finish();

    // An existing file is left alone; the run writes the next free name.
    QCOMPARE(QFileInfo(path).size(), 0);
    const QList<QJsonObject> payloads = payloadsInFile(m_folder->filePath(QStringLiteral("onboarding-2.json")));
    // One payload from the first submit() and one from finish(). Each holds only the actions new
    // since the one before, so no action appears twice.
    QCOMPARE(payloads.size(), 2);
    QCOMPARE(actionTexts(payloads[0]), (QStringList{"tag added", "tag removed"}));
    QCOMPARE(actionTexts(payloads[1]), (QStringList{"folder added"}));
    // The sandbox starts without a count, so this recorder belongs to the first start.
    QCOMPARE(payloads[0].value("startNumber").toInt(), 1);
    // The user has not opted in, so the payload written locally carries no user id.
    QCOMPARE(payloads[0].value("mmid").toString(), QString());
}

void TestOnboardingRecorder::fileTransportThatCannotOpenFails()
{
    // A path below a regular file cannot be created, even as root.
    const QString blocker = m_folder->filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The second path is empty, as it comes from the setting "file:" with nothing after the colon.
    // It has to fail in the same way.
    for (const QString &path : {blocker + QStringLiteral("/onboarding.json"), QString()}) {
        FileOnboardingTransport transport(path);
        int calls = 0;
        // Starts out as true, so that only a callback reporting failure can pass the check below.
        bool delivered = true;
        transport.postPayload("{}", [&](bool ok) {
            ++calls;
            delivered = ok;
        });
        // The file transport answers before postPayload() returns, and exactly once even on
        // failure. A caller that got no answer could not tell that the delivery is over.
        QCOMPARE(calls, 1);
        QVERIFY(!delivered);
    }
}

void TestOnboardingRecorder::fileTransportSkipsWhatIsNoRegularFile_data()
{
    QTest::addColumn<bool>("fifo");
    // Nothing reads it: an open that waits for a reader holds the window.
    QTest::newRow("FIFO") << true;
    QTest::newRow("folder") << false;
}

// The run's file, once chosen, is replaced by something else.
void TestOnboardingRecorder::fileTransportSkipsWhatIsNoRegularFile()
{
    QFETCH(bool, fifo);
    const QString path = m_folder->filePath(QStringLiteral("onboarding.json"));
    FileOnboardingTransport transport(path);
    bool delivered = false;
    // The first payload makes the transport settle on its file. Only after that does replacing the
    // file test what happens to a path already chosen.
    transport.postPayload("{}", [&delivered](bool ok) { delivered = ok; });
    QVERIFY(delivered);
    QVERIFY(QFile::remove(path));
    std::unique_ptr<FifoTrap> trap;
    if (fifo) {
        // Opening a FIFO for writing normally blocks until someone opens it for reading. The trap
        // notices when the transport gets stuck that way.
        trap = std::make_unique<FifoTrap>(path);
        QVERIFY(trap->made());
    } else {
        QVERIFY(QDir().mkdir(path));
    }

    RecordingLogSink log;
    // Two payloads, because the second one meets a transport that already knows of the failure. It
    // must report failure again but not log it again.
    for (int payload = 0; payload < 2; ++payload) {
        int calls = 0;
        transport.postPayload("{}", [&](bool ok) {
            ++calls;
            delivered = ok;
        });
        if (trap)
            QVERIFY2(!trap->disarm(), "the transport waited for a reader of its file");
        QCOMPARE(calls, 1);
        QVERIFY(!delivered);
    }
    // Told once, not at every flush.
    QCOMPARE(log.messages("onboarding"),
             QStringList{"onboarding log \"" + path + "\" not written, going on without it: \"not a regular file\""});
    // The transport does not move on to a numbered name such as onboarding-2.json; the choice is
    // made once per run.
    QCOMPARE(transport.resolvedPath(), path);
}

void TestOnboardingRecorder::stdoutTransportPrintsIndentedPayloads()
{
    const ChildResult child = runInChild([] {
        // The child's result is read from its standard error, so standard output is redirected
        // there before the transport writes.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        StdoutOnboardingTransport transport;
        bool delivered = false;
        transport.postPayload("{\"b\":1,\"a\":[]}", [&delivered](bool ok) { delivered = ok; });
        // Leaves without running exit handlers. Output that the transport kept in a buffer could
        // be lost here, so it has to flush before it reports delivery.
        std::_Exit(delivered ? 0 : 1);
    });
    QCOMPARE(child.exitCode, 0);
    // Members are sorted, each level is indented by four blanks, and an empty array takes two
    // lines. A blank line ends the payload and separates it from the next.
    QCOMPARE(child.standardError, QByteArray("{\n    \"a\": [\n    ],\n    \"b\": 1\n}\n\n"));
}

void TestOnboardingRecorder::httpSendsOnlyAfterTheServiceSaysYes()
{
    // Replies are used in the order of the requests: the first answers the query, the second the
    // post.
    m_server->setReplies({{200, "{\"enabled\":true}"}, {200, QByteArray()}});
    makeRecorder(true, true, true);
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    recorder->record(QStringLiteral("Tags"), QStringLiteral("tag added"), {{QStringLiteral("count"), QStringLiteral("1")}});
    // Before the answer, a flush sends nothing.
    recorder->submit();
    // Polling runs the event loop and lets the answer in. The request count is checked after it,
    // so a post caused by the early flush would be seen.
    QTRY_VERIFY(!recorder->isEnabledQueryPending());
    QVERIFY(recorder->isServerEnabled());
    QCOMPARE(m_server->requests().size(), 1);
    const LoopbackHttpServer::Request query = m_server->requests().first();
    QCOMPARE(query.method, QByteArray("GET"));
    QCOMPARE(query.path, QByteArray("/api/onboarding/hemloom/enabled?version=2.4.0"));
    QCOMPARE(query.headers.value("user-agent"), QByteArray("hemloom-onboarding"));

    // The early flush did not use up the action: it was kept, and the same one goes out now.
    recorder->submit();
    QTRY_COMPARE(m_server->requests().size(), 2);
    // The server counts a request as soon as it has it, which is before the client has seen the
    // reply. The delivered count is reliable only once the submitter is no longer busy.
    QTRY_VERIFY(!recorder->submitter()->isBusy());
    const LoopbackHttpServer::Request post = m_server->requests().at(1);
    QCOMPARE(post.path, QByteArray("/api/onboarding/hemloom/submit"));
    QCOMPARE(post.headers.value("content-encoding"), QByteArray("deflate"));
    QCOMPARE(post.headers.value("content-type"), QByteArray("application/octet-stream"));
    const QJsonObject payload = inflatedPayload(post.body);
    QCOMPARE(actionTexts(payload), QStringList{"tag added"});
    // With the opt-in given, the payload carries the same id as the statistics.
    QCOMPARE(payload.value("mmid").toString(), GSettings().statisticsUUID());
    QCOMPARE(recorder->submitter()->delivered(), 1);
}

void TestOnboardingRecorder::serviceSayingNoKeepsEverythingHome()
{
    m_server->setReplies({{200, "{\"enabled\":false}"}});
    makeRecorder(true, true, true);
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    QTRY_VERIFY(!recorder->isEnabledQueryPending());
    recorder->record(QStringLiteral("Tags"), QStringLiteral("tag added"), {});
    // A refusal stops the sending, not the recording: actions are still kept in memory for this
    // run.
    QCOMPARE(recorder->actions().size(), 1);
    recorder->submit();
    recorder->finish();
    QCOMPARE(m_server->requests().size(), 1); // the query alone
}

void TestOnboardingRecorder::failedDeliveryIsOfferedAgain()
{
    // One reply for the query, a server error for the first post and a success for the second.
    m_server->setReplies({{200, "{\"enabled\":true}"}, {500, QByteArray()}, {200, QByteArray()}});
    makeRecorder(true, true, true);
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    QTRY_VERIFY(recorder->isServerEnabled());
    recorder->record(QStringLiteral("Tags"), QStringLiteral("first"), {});
    recorder->submit();
    QTRY_COMPARE(m_server->requests().size(), 2);
    QTRY_VERIFY(!recorder->submitter()->isBusy());
    // An error status leaves the action undelivered, which is what lets the next flush offer it
    // again.
    QCOMPARE(recorder->submitter()->delivered(), 0);

    recorder->record(QStringLiteral("Tags"), QStringLiteral("second"), {});
    recorder->submit();
    QTRY_COMPARE(m_server->requests().size(), 3);
    QTRY_VERIFY(!recorder->submitter()->isBusy());
    // Index 2 is the second post. It holds the failed action together with the new one, in the
    // order of recording.
    QCOMPARE(actionTexts(inflatedPayload(m_server->requests().at(2).body)), (QStringList{"first", "second"}));
    // Actions are counted, not requests: one successful post delivered two of them.
    QCOMPARE(recorder->submitter()->delivered(), 2);
}

void TestOnboardingRecorder::secondFlushWaitsForTheFirst()
{
    // The post is taken but its reply withheld, which keeps the submitter busy for the rest of the
    // test.
    m_server->setReplies({{200, "{\"enabled\":true}"}, {200, QByteArray(), true}});
    makeRecorder(true, true, true);
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    QTRY_VERIFY(recorder->isServerEnabled());
    recorder->record(QStringLiteral("Tags"), QStringLiteral("first"), {});
    recorder->submit();
    QVERIFY(recorder->submitter()->isBusy());
    recorder->record(QStringLiteral("Tags"), QStringLiteral("second"), {});
    // Returns without posting. Sending now would include "first" again, as its delivery is not
    // confirmed yet.
    recorder->submit();
    QTRY_COMPARE(m_server->requests().size(), 2);
    QTest::qWait(100);
    // The query and the first post. A second post running beside it would make three.
    QCOMPARE(m_server->requests().size(), 2);
}

void TestOnboardingRecorder::textsAreMaskedBeforeTheyAreKept()
{
    // The stdout transport records without an opt-in or an agreement, so the test needs neither
    // consent nor the service.
    qputenv("HLM_ONBOARDING_LOG", "stdout");
    makeRecorder(false, false, false);
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    QSignalSpy recorded(recorder, &OnboardingRecorder::actionRecorded);
    recorder->record(QStringLiteral("Folders"), QStringLiteral("opened /home/anna/rose.pes"),
                     {{QStringLiteral("folder"), QStringLiteral("/home/anna/Designs")}});
    // Read from the recorder's own list and not from a payload: the readable text is never kept,
    // so no transport can let it out.
    const TrackedAction action = recorder->actions().first();
    QCOMPARE(action.context, QStringLiteral("Folders"));
    QCOMPARE(action.action, QStringLiteral("opened /xxxx/xxxx/xxxx.pes"));
    // Detail values are masked like the action text, while their keys and the context stay as
    // given.
    QCOMPARE(action.details.value(QStringLiteral("folder")), QStringLiteral("/xxxx/xxxx/xxxxxxx"));
    QCOMPARE(recorded.size(), 1);
}

void TestOnboardingRecorder::atMostTenThousandActions()
{
    qputenv("HLM_ONBOARDING_LOG", "stdout");
    makeRecorder(false, false, false);
    OnboardingRecorder *recorder = OnboardingRecorder::instance();
    for (int i = 0; i < OnboardingRecorder::MaxActions; ++i)
        recorder->record(QStringLiteral("Tags"), QStringLiteral("a"), {});
    // Created after the list is full, so it can only count a signal for the surplus action.
    QSignalSpy recorded(recorder, &OnboardingRecorder::actionRecorded);
    recorder->record(QStringLiteral("Tags"), QStringLiteral("one too many"), {});
    // Once the limit is reached, a further action is dropped silently: the list does not grow and
    // no signal is sent.
    QCOMPARE(recorder->actions().size(), OnboardingRecorder::MaxActions);
    QCOMPARE(recorded.size(), 0);
}

void TestOnboardingRecorder::freshInstallIsDecidedOnceAndStartsAreCounted()
{
    qputenv("HLM_ONBOARDING_LOG", "off");
    makeRecorder(true, true, false);
    // The decision is stored even though the log is off, so a later run with another transport
    // cannot take this installation for a fresh one.
    QVERIFY(GSettings().contains(QStringLiteral("onboarding/freshInstall")));
    QVERIFY(!GSettings().isFreshInstall());
    // Stands for the end of the first run. The settings sandbox stays, so the next recorder finds
    // what this one stored.
    OnboardingRecorder::destroyInstance();
    // A later "first start" cannot make an existing installation fresh.
    OnboardingRecorder::createInstance(Metrics::instance(), true);
    QVERIFY(!OnboardingRecorder::instance()->eligibility().freshInstall);
    // Each creation of a recorder counts as one start, even when the log is off; the Metrics
    // client was created only once here.
    QCOMPARE(GSettings().startCount(), 2);
}

QTEST_GUILESS_MAIN(TestOnboardingRecorder)
#include "tst_onboardingrecorder.moc"
