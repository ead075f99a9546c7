/*
 * Runs the update download against TLS servers on the loopback interface, from the signature check
 * up to the file on disk. A test signs a payload with the shared key pair, scripts the server's
 * replies, builds a DownloadDialog and then spins the event loop until the dialog closes. Spies
 * record the dialog's signals, and message boxes are recorded instead of waiting for a user.
 * TMPDIR points into a temporary folder for the whole run, so the server must be trusted and the
 * environment set before a dialog is built.
 */
#include "framework/core/ed25519keys.h"
#include "framework/core/error.h"
#include "framework/updater/downloaddialog.h"
#include "framework/updater/signaturecheck.h"
#include "tests/support/loopbackhttpserver.h"
#include "tests/support/recordingmessageboxes.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Both halves are kept as text, the form in which the signing and verifying functions take them.
struct KeyPair
{
    QString publicKey;
    QString privateKey;
};

KeyPair makeKeys()
{
    KeyPair keys;
    Ed25519Keys::createKeyPair(keys.publicKey, keys.privateKey);
    return keys;
}

// 12 bytes repeated 4000 times make 48000 bytes, so the stalls after 100 and after 1000 bytes both
// fall well inside the body.
const QByteArray installer = QByteArray("MSI package ").repeated(4000);

// Only the rows about a silent server shorten the wait for data: on a busy
// machine a healthy transfer can be still for longer than that short wait.
constexpr int shortStallTimeout = 300;

// Sets the body alone and leaves the other fields at their defaults. Tests that need a fault
// change the returned reply before handing it to the server.
LoopbackHttpServer::Reply answer(const QByteArray &body)
{
    LoopbackHttpServer::Reply reply;
    reply.body = body;
    return reply;
}

} // namespace

class TestDownloadDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void verifiesSignatures_data();
    void verifiesSignatures();
    void refusesKeysAndSignaturesOfTheWrongLength_data();
    void refusesKeysAndSignaturesOfTheWrongLength();
    void savesAVerifiedInstallerPrivately();
    void followsARedirectOnTheSameServer();
    void refusesDownloads_data();
    void refusesDownloads();
    void abortIsReportedAndSavesNothing();
    void replacesWhatStandsInItsPlace_data();
    void replacesWhatStandsInItsPlace();
    void unwritableFolderIsReported();
    void showsProgressInIecUnits();

private:
    // Made once in initTestCase and shared by the tests; a test that needs a mismatch makes a
    // second pair or signs other data.
    KeyPair m_keys;
    // Holds the saved installer and the helper files of the tests. QTemporaryDir deletes the
    // folder with its contents when the test object goes away.
    QTemporaryDir m_temp;
    QByteArray m_previousTemp;
};

void TestDownloadDialog::initTestCase()
{
    // Runs once, before the other slots. Qt takes its temporary path from TMPDIR on Unix, so from
    // here on the installer path lies below m_temp.
    m_keys = makeKeys();
    m_previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
}

void TestDownloadDialog::init()
{
    // The stall timeout is static and outlives a dialog, so a row that shortened it would
    // otherwise make later healthy transfers fail. Qt Test calls init before each data row as well
    // as before each plain test.
    DownloadDialog::setStallTimeout(DownloadDialog::defaultStallTimeoutMilliseconds);
    QFile::remove(DownloadDialog::installerPath());
}

void TestDownloadDialog::cleanup()
{
    // Qt Test calls this even after a failed check, so a leftover installer can't satisfy or break
    // the next row.
    QFile::remove(DownloadDialog::installerPath());
}

void TestDownloadDialog::verifiesSignatures_data()
{
    QTest::addColumn<QByteArray>("signedData");
    QTest::addColumn<QByteArray>("checked");
    QTest::addColumn<bool>("otherKey");
    QTest::addColumn<bool>("expected");
    QTest::newRow("valid") << installer << installer << false << true;
    QTest::newRow("valid over the empty message") << QByteArray() << QByteArray() << false << true;
    // One extra byte at the end, and a cut to the first 100 bytes in the next row, must each break
    // the signature.
    QTest::newRow("different data") << installer << installer + "x" << false << false;
    QTest::newRow("truncated data") << installer << installer.left(100) << false << false;
    QTest::newRow("other key") << installer << installer << true << false;
}

void TestDownloadDialog::verifiesSignatures()
{
    QFETCH(QByteArray, signedData);
    QFETCH(QByteArray, checked);
    QFETCH(bool, otherKey);
    QFETCH(bool, expected);
    const QString signature = Ed25519Keys::sign(signedData, m_keys.publicKey, m_keys.privateKey);
    // The data is still signed with m_keys; only the key used for checking is swapped. The
    // signature is then well formed but belongs to another pair, so the result is false rather
    // than an error.
    const QString key = otherKey ? makeKeys().publicKey : m_keys.publicKey;
    QCOMPARE(verifyEd25519Signature(checked, key, signature), expected);
    // Line breaks and other characters outside the alphabet are skipped.
    QCOMPARE(verifyEd25519Signature(checked, key, signature.left(40) + "\n" + signature.mid(40)), expected);
}

// Ed25519 public keys have 32 bytes and signatures 64. The rows sit just beside those sizes or at
// zero, and each leaves one side correct except "key checked first", where 33 and 63 are both
// wrong and the message has to name the key.
void TestDownloadDialog::refusesKeysAndSignaturesOfTheWrongLength_data()
{
    QTest::addColumn<int>("keyBytes");
    QTest::addColumn<int>("signatureBytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("short key") << 31 << 64 << "Public key has invalid length";
    QTest::newRow("empty key") << 0 << 64 << "Public key has invalid length";
    QTest::newRow("key checked first") << 33 << 63 << "Public key has invalid length";
    QTest::newRow("63-byte signature") << 32 << 63 << "Signature has invalid length";
    QTest::newRow("empty signature") << 32 << 0 << "Signature has invalid length";
}

void TestDownloadDialog::refusesKeysAndSignaturesOfTheWrongLength()
{
    QFETCH(int, keyBytes);
    QFETCH(int, signatureBytes);
    QFETCH(QString, message);
    // The counts are raw bytes before encoding, so 31 must still be 31 after the base64 text is
    // decoded. The content doesn't matter, because the length is refused before any verification.
    const QString key = QString::fromLatin1(QByteArray(keyBytes, 'k').toBase64());
    const QString signature = QString::fromLatin1(QByteArray(signatureBytes, 's').toBase64());
    try {
        // A wrong length is an exception, unlike a signature that doesn't match, which returns
        // false. QFAIL leaves the test if nothing is thrown.
        verifyEd25519Signature(installer, key, signature);
        QFAIL("no error");
    } catch (const Error &error) {
        QCOMPARE(error.text(), message);
    }
}

void TestDownloadDialog::savesAVerifiedInstallerPrivately()
{
    RecordingMessageBoxes boxes;
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    // Must come before the dialog is built, since the server's certificate would otherwise be
    // refused in the TLS handshake.
    server.trustInThisProcess();
    server.setReplies({answer(installer)});
    const QString signature = Ed25519Keys::sign(installer, m_keys.publicKey, m_keys.privateKey);

    // The path climbs out of its folder and carries a query, so a file name taken from the address
    // would show up in the checks below.
    DownloadDialog dialog(server.url(QStringLiteral("/files/../../etc/hemloom-2.5.msi?x=1")).toString(),
                          m_keys.publicKey, signature);
    // The spies are attached after construction but before the event loop runs again, so they are
    // in place when network events are delivered.
    QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
    QSignalSpy closed(&dialog, &QDialog::finished);
    QVERIFY(dialog.isModal());
    // Waits for the dialog to close and only then counts downloadFinished, which proves the signal
    // came no later than the close and came once.
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().toInt(), int(QDialog::Accepted));
    // A box here would mean a failure, and its text becomes the test's message. value(0) gives a
    // default entry on an empty list, where first() would not be allowed.
    QVERIFY2(boxes.shown().isEmpty(), qPrintable(boxes.shown().value(0).informativeText));
    QCOMPARE(finished.size(), 1);

    // A fixed name in the user's private folder, whatever the address says.
    const QString path = finished.first().first().toString();
    QCOMPARE(path, DownloadDialog::installerPath());
    QVERIFY(path.startsWith(m_temp.path() + QLatin1Char('/')));
    struct stat folder{};
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &folder), 0);
    // st_mode also holds the file type, so the mask keeps the permission bits only. 0700 means
    // that the owner alone can list, enter or change the folder.
    QCOMPARE(folder.st_mode & 0777, 0700u);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), installer);
    QCOMPARE(server.requests().first().method, QByteArray("GET"));
}

void TestDownloadDialog::followsARedirectOnTheSameServer()
{
    RecordingMessageBoxes boxes;
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    server.trustInThisProcess();
    LoopbackHttpServer::Reply moved;
    moved.status = 302;
    // A Location without scheme and host is resolved against the address that was asked, so the
    // second request goes to the same server.
    moved.headers = {{"Location", "/mirror/real.msi"}};
    server.setReplies({moved, answer(installer)});
    const QString signature = Ed25519Keys::sign(installer, m_keys.publicKey, m_keys.privateKey);

    DownloadDialog dialog(server.url(QStringLiteral("/latest.msi")).toString(), m_keys.publicKey, signature);
    QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
    QTRY_COMPARE(finished.size(), 1);
    // Two requests show that the redirect was really followed: the first gets the 302, the second
    // the installer.
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requests().at(1).path, QByteArray("/mirror/real.msi"));
    QVERIFY(boxes.shown().isEmpty());
}

// Each row names a fault, the title of the box it must cause and a part of the explanation. The
// fault strings are matched literally in refusesDownloads, so a new row needs a branch there or it
// would run as a healthy download.
void TestDownloadDialog::refusesDownloads_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("wrong signature") << "wrong signature" << "Failed to verify download"
                                     << "Please try again later. If it continues to fail please contact";
    QTest::newRow("signature missing from the feed") << "no signature" << "Error" << "Signature has invalid length";
    QTest::newRow("truncated download") << "truncated" << "Download failed" << "Connection closed";
    QTest::newRow("redirect to another host") << "redirect away" << "Download failed"
                                              << "The download was redirected to another server";
    QTest::newRow("endless redirects") << "redirect loop" << "Download failed" << "redirected too many times";
    QTest::newRow("stalled server") << "stall" << "Download failed" << "The server stopped sending data.";
    QTest::newRow("stalled mid-transfer") << "stall after" << "Download failed" << "The server stopped sending data.";
    QTest::newRow("not found") << "404" << "Download failed" << "";
}

void TestDownloadDialog::refusesDownloads()
{
    QFETCH(QString, fault);
    QFETCH(QString, title);
    QFETCH(QString, text);
    RecordingMessageBoxes boxes;
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    LoopbackHttpServer elsewhere(LoopbackHttpServer::Tls);
    server.trustInThisProcess();
    QString signature = Ed25519Keys::sign(installer, m_keys.publicKey, m_keys.privateKey);
    LoopbackHttpServer::Reply reply = answer(installer);
    // The other server gets the intact installer, signed correctly, before the branches below
    // alter the reply. If the redirect were followed, a request would be recorded here and the
    // test would notice.
    elsewhere.setReplies({reply});
    if (fault == QLatin1String("wrong signature")) {
        // A genuine signature over different data has the right length, so it gets past the length
        // check and fails in the verification itself. The "no signature" row stops at the length
        // check and therefore has another title.
        signature = Ed25519Keys::sign(installer + "other", m_keys.publicKey, m_keys.privateKey);
    } else if (fault == QLatin1String("no signature")) {
        signature.clear();
    } else if (fault == QLatin1String("truncated")) {
        // The server announces 49000 bytes for a body of 48000, so the connection ends before the
        // promised length is reached.
        reply.announcedLength = installer.size() + 1000;
    } else if (fault == QLatin1String("redirect away")) {
        reply.status = 302;
        reply.headers = {{"Location", elsewhere.url(QStringLiteral("/evil.msi")).toEncoded()}};
    } else if (fault == QLatin1String("redirect loop")) {
        // The target answers with the same redirect again, so this row depends on the single reply
        // being served for each request until the dialog gives up.
        reply.status = 301;
        reply.headers = {{"Location", "/again.msi"}};
    } else if (fault == QLatin1String("stall")) {
        reply.stall = true;
    } else if (fault == QLatin1String("stall after")) {
        reply.stallAfter = 1000;
    } else if (fault == QLatin1String("404")) {
        reply.status = 404;
    }
    // The list holds a copy of the reply, so the faults have to be applied before this call.
    server.setReplies({reply});
    // With 300 ms the stall is noticed well within the five seconds that QTRY_COMPARE waits by
    // default. The timeout is set before the dialog starts its transfer, and init restores it for
    // the next row.
    if (fault.startsWith(QLatin1String("stall")))
        DownloadDialog::setStallTimeout(shortStallTimeout);

    DownloadDialog dialog(server.url(QStringLiteral("/installer.msi")).toString(), m_keys.publicKey, signature);
    QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
    QSignalSpy closed(&dialog, &QDialog::finished);
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().toInt(), int(QDialog::Rejected));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, title);
    QVERIFY2(boxes.shown().first().informativeText.contains(text), qPrintable(boxes.shown().first().informativeText));
    // A refusal must leave no trace: no finished signal, no file at the installer path and no
    // request to the other server.
    QCOMPARE(finished.size(), 0);
    QVERIFY(!QFileInfo::exists(DownloadDialog::installerPath()));
    QVERIFY(elsewhere.requests().isEmpty());
    // Nothing arrives afterwards either.
    QTest::qWait(50);
    QCOMPARE(boxes.shown().size(), 1);
}

void TestDownloadDialog::abortIsReportedAndSavesNothing()
{
    RecordingMessageBoxes boxes;
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    server.trustInThisProcess();
    LoopbackHttpServer::Reply reply = answer(installer);
    // Stopping after 100 of 48000 bytes keeps the transfer open, so the abort meets a running
    // download and not a completed one.
    reply.stallAfter = 100;
    server.setReplies({reply});
    DownloadDialog dialog(server.url(QStringLiteral("/installer.msi")).toString(), m_keys.publicKey,
                          Ed25519Keys::sign(installer, m_keys.publicKey, m_keys.privateKey));
    QSignalSpy closed(&dialog, &QDialog::finished);
    // Waits until the request has arrived, so that the click aborts a transfer the server has
    // already seen.
    QTRY_COMPARE(server.requests().size(), 1);
    dialog.findChild<QPushButton *>(QStringLiteral("abortButton"))->click();
    // Checked without waiting: the click itself must close the dialog and show the box before it
    // returns.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().toInt(), int(QDialog::Rejected));
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Download failed"));
    // Aborting a network reply can bring late signals. The pause lets them arrive, and the count
    // must stay at one box.
    QTest::qWait(50);
    QCOMPARE(boxes.shown().size(), 1);
    QVERIFY(!QFileInfo::exists(DownloadDialog::installerPath()));
}

void TestDownloadDialog::replacesWhatStandsInItsPlace_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("previous installer") << false;
    QTest::newRow("link to another file") << true;
}

// Puts either an older file or a symbolic link at the installer path before the download.
// Afterwards a regular file of the full size must stand there, and the link's target must be
// untouched.
void TestDownloadDialog::replacesWhatStandsInItsPlace()
{
    QFETCH(bool, link);
    RecordingMessageBoxes boxes;
    const QString victim = m_temp.filePath(QStringLiteral("victim.txt"));
    {
        // The inner scope closes the file, so its seven bytes are on disk before the link is made
        // or the dialog starts.
        QFile file(link ? victim : DownloadDialog::installerPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    if (link)
        QVERIFY(QFile::link(victim, DownloadDialog::installerPath()));
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    server.trustInThisProcess();
    server.setReplies({answer(installer)});
    DownloadDialog dialog(server.url(QStringLiteral("/installer.msi")).toString(), m_keys.publicKey,
                          Ed25519Keys::sign(installer, m_keys.publicKey, m_keys.privateKey));
    QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
    QTRY_COMPARE(finished.size(), 1);
    // The size alone would also match if the data had been written through the link, so the link
    // itself must be gone.
    QVERIFY(!QFileInfo(DownloadDialog::installerPath()).isSymLink());
    QCOMPARE(QFileInfo(DownloadDialog::installerPath()).size(), installer.size());
    if (link) {
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
    }
}

void TestDownloadDialog::unwritableFolderIsReported()
{
    RecordingMessageBoxes boxes;
    LoopbackHttpServer server(LoopbackHttpServer::Tls);
    server.trustInThisProcess();
    server.setReplies({answer(installer)});
    // The private folder cannot be made below a regular file.
    const QString notAFolder = m_temp.filePath(QStringLiteral("plain-file"));
    {
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Set before the dialog is built, so that its private folder would have to be created below a
    // regular file. The download and its signature are valid, which leaves saving as the step that
    // fails.
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    DownloadDialog dialog(server.url(QStringLiteral("/installer.msi")).toString(), m_keys.publicKey,
                          Ed25519Keys::sign(installer, m_keys.publicKey, m_keys.privateKey));
    QSignalSpy finished(&dialog, &DownloadDialog::downloadFinished);
    QSignalSpy closed(&dialog, &QDialog::finished);
    QTRY_COMPARE(closed.size(), 1);
    // Restored ahead of the checks, because a failing QCOMPARE returns at once and would leave
    // later tests with the unusable path.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(closed.first().first().toInt(), int(QDialog::Rejected));
    QCOMPARE(finished.size(), 0);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown().first().text, QStringLiteral("Failed to save update"));
    QVERIFY(boxes.shown().first().informativeText.startsWith(QStringLiteral("Failed to write update to")));
}

void TestDownloadDialog::showsProgressInIecUnits()
{
    RecordingMessageBoxes boxes;
    // No event loop runs between construction and the check, so no network result can change the
    // label.
    DownloadDialog dialog(QStringLiteral("https://127.0.0.1:1/none.msi"), m_keys.publicKey, QString());
    // The C locale fixes the decimal point; with another locale the label might read "1,50".
    dialog.setLocale(QLocale::c());
    // One MiB is 1048576 bytes, so 1572864 gives 1.50 and 12582912 gives 12.00. Decimal megabytes
    // would give 1.57 and 12.58.
    dialog.downloadProgress(1572864, 12582912);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("progressLabel"))->text(),
             QStringLiteral("1.50 MiB / 12.00 MiB"));
}

QTEST_MAIN(TestDownloadDialog)
#include "tst_downloaddialog.moc"
