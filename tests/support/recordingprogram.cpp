/*
 * Writes a shell script that stores its arguments one per line in a record file beside it, then
 * polls for that file. The file is the only link between the two, so it works for detached
 * programs. An argument with a line break would come back as two.
 */
#include "tests/support/recordingprogram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {
// Single quotes keep every character but the quote itself literal.
QString shellQuoted(QString text)
{
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
    return QLatin1Char('\'') + text.replace(QLatin1String("'"), QLatin1String("'\\''")) + QLatin1Char('\'');
}
} // namespace

RecordingProgram::RecordingProgram(const QString &folder, const QString &name)
    : m_path(folder + QLatin1Char('/') + name)
    , m_record(folder + QLatin1Char('/') + QString(name).replace(QLatin1Char('\\'), QLatin1Char('_')) + QStringLiteral(".args"))
{
    // The record appears whole (renamed into place) so a reader never sees half of it.
    const QString part = shellQuoted(m_record + QStringLiteral(".part"));
    // The leading redirection creates the file even without arguments, so such a start still
    // leaves a record. Both values go into one arg call, so a %2 within a path is not replaced.
    const QString script = QStringLiteral("#!/bin/sh\n: > %1\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> %1; done\nmv %1 %2\n")
                               .arg(part, shellQuoted(m_record));
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script.toUtf8()) < 0)
        qFatal("RecordingProgram: cannot write %s", qPrintable(m_path));
    // Closed before anyone runs it: this flushes the script, and Linux refuses to execute a file
    // that is open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
}

std::optional<QStringList> RecordingProgram::waitForArguments(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!QFile::exists(m_record)) {
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(10);
    }
    QFile file(m_record);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "a\nb\n" splits into "a", "b" and an empty item. An empty record splits into one empty item,
    // so removing the last always works and leaves an empty list.
    QStringList arguments = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    arguments.removeLast(); // after the last line's break
    return arguments;
}
