/*
 * Keeps a child process's error output in dynamic properties of its QProcess, so the record lives
 * as long as the process object and needs no table beside it. Reads go through one function that
 * appends to the record; a second property marks how far the test has consumed it. Failure
 * messages use the whole record without moving that mark.
 */
#include "tests/support/programoutput.h"

#include <QFileInfo>
#include <QStringList>
#include <QVariant>

namespace {

// All the standard error read from the process so far, and how much of it
// the test has taken through readStandardError.
const char RecordedError[] = "hlmStandardError";
const char TakenError[] = "hlmStandardErrorTaken";
// A runaway log must not bury the failure itself; its end is what led there.
constexpr qsizetype ShownErrorBytes = 64 * 1024;

// Drains Qt's buffer into the record and returns everything recorded so far, not just the new
// bytes. Both public readers start here, so neither can lose output that the other has read.
QByteArray recordUnread(QProcess &process)
{
    const QByteArray unread = process.processChannelMode() == QProcess::MergedChannels
        ? process.readAllStandardOutput()
        : process.readAllStandardError();
    QByteArray recorded = process.property(RecordedError).toByteArray();
    if (!unread.isEmpty()) {
        recorded += unread;
        process.setProperty(RecordedError, recorded);
    }
    return recorded;
}

QString commandLine(const QProcess &process)
{
    return (QStringList{QFileInfo(process.program()).fileName()} + process.arguments()).join(QLatin1Char(' '));
}

QString state(const QProcess &process)
{
    if (process.state() != QProcess::NotRunning)
        return QStringLiteral("is still running");
    // Must come before the exit status, which for a program that never started would read as a
    // normal end with code 0.
    if (process.error() == QProcess::FailedToStart)
        return QStringLiteral("did not start: ") + process.errorString();
    // A crash's exit code is the number of the signal that ended it.
    return process.exitStatus() == QProcess::CrashExit
        ? QStringLiteral("crashed with exit code %1 (CrashExit)").arg(process.exitCode())
        : QStringLiteral("ended with exit code %1 (NormalExit)").arg(process.exitCode());
}

} // namespace

QByteArray readStandardError(QProcess &process)
{
    const QByteArray recorded = recordUnread(process);
    // Zero until the first call, as the property is unset then. If 10 bytes were taken and 15 are
    // now recorded, the last 5 are returned and the mark moves to 15.
    const qsizetype taken = process.property(TakenError).value<qsizetype>();
    process.setProperty(TakenError, recorded.size());
    return recorded.mid(taken);
}

QString stateAndStandardError(QProcess &process)
{
    const QByteArray error = recordUnread(process);
    const QString ending = commandLine(process) + QLatin1Char(' ') + state(process);
    const QProcess::ProcessChannelMode mode = process.processChannelMode();
    // Forwarded output never reaches the QProcess, so an empty record would wrongly read as a
    // silent program.
    if (mode == QProcess::ForwardedChannels || mode == QProcess::ForwardedErrorChannel)
        return ending + QStringLiteral("; its standard error went to this test's output");
    const QString stream = mode == QProcess::MergedChannels ? QStringLiteral("output (with standard error)")
                                                            : QStringLiteral("standard error");
    if (error.isEmpty())
        return ending + QStringLiteral("; its %1 was empty").arg(stream);
    const QString shown = error.size() > ShownErrorBytes
        ? QStringLiteral("; the last %1 KiB of its %2 bytes of %3:\n").arg(ShownErrorBytes / 1024).arg(error.size()).arg(stream)
        : QStringLiteral("; its %1:\n").arg(stream);
    // The cut counts bytes, so it may split a UTF-8 character, which then shows as a replacement
    // character at the start.
    QString text = QString::fromUtf8(error.right(ShownErrorBytes));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return ending + shown + text;
}

bool endedNormallyWith(const QProcess &process, int exitCode)
{
    // The status is needed too: on Unix a crash by signal 11 also reports exit code 11.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == exitCode;
}

bool hasFinished(QProcess &process, int timeoutMs)
{
    // waitForFinished returns false for a process that is no longer running, so an end noticed
    // earlier is answered here.
    if (process.state() == QProcess::NotRunning)
        return process.error() != QProcess::FailedToStart;
    return process.waitForFinished(timeoutMs);
}
