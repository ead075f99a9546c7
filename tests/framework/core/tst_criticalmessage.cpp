/*
 * Checks where showCriticalMessage() delivers its two strings: to the log as a CRIT record while
 * nothing is installed to receive them, and to the installed receiver alone while there is one.
 * Both tests create the log recorder before the call, because it can only hold what is logged
 * during its lifetime.
 */
#include "framework/core/criticalmessage.h"
#include "tests/support/recordingcriticalmessages.h"
#include "tests/support/recordinglogsink.h"

#include <QtTest>

class TestCriticalMessage : public QObject
{
    Q_OBJECT

private slots:
    // Without a sink (helper roles, before the window exists) the message is
    // not lost: it goes to the log as a critical record.
    void withoutASinkTheMessageIsLogged()
    {
        RecordingLogSink log;
        showCriticalMessage(QStringLiteral("Importer error:"), QStringLiteral("disk full"));
        QVERIFY(log.contains(QStringLiteral("disk full")));
        QVERIFY(log.recordsContaining(QStringLiteral("disk full")).first().startsWith(QLatin1String("CRIT")));
    }

    void anInstalledSinkGetsTheMessageUntilItIsRemoved()
    {
        RecordingLogSink log;
        {
            // The inner block ends this recorder's lifetime, which is what puts the log back in
            // charge for the call after it.
            RecordingCriticalMessages messages;
            showCriticalMessage(QStringLiteral("Importer error:"), QStringLiteral("disk full"));
            QCOMPARE(messages.shown().size(), 1);
            QCOMPARE(messages.shown().first().text, QStringLiteral("Importer error:"));
            QCOMPARE(messages.shown().first().informativeText, QStringLiteral("disk full"));
            QVERIFY(!log.contains(QStringLiteral("disk full")));
        }
        // A new text, so that the match below cannot stem from the first message.
        showCriticalMessage(QStringLiteral("Importer error:"), QStringLiteral("again"));
        QVERIFY(log.contains(QStringLiteral("again")));
    }
};

QTEST_GUILESS_MAIN(TestCriticalMessage)
#include "tst_criticalmessage.moc"
