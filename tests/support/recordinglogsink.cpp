/*
 * Installs itself as the debug output and stores records under a mutex, so that threads may log
 * while a test reads. The queries work on a copy from records(), which keeps the lock short and
 * avoids taking the mutex twice. On destruction the sink is set to null, not to an earlier one, so
 * these recorders do not nest.
 */
#include "tests/support/recordinglogsink.h"

#include <QMutexLocker>

RecordingLogSink::RecordingLogSink()
{
    Platform::setDebugOutputSink(this);
}

RecordingLogSink::~RecordingLogSink()
{
    Platform::setDebugOutputSink(nullptr);
}

void RecordingLogSink::write(const QString &record)
{
    QMutexLocker lock(&m_mutex);
    m_records.append(record);
}

QStringList RecordingLogSink::records() const
{
    QMutexLocker lock(&m_mutex);
    return m_records;
}

QStringList RecordingLogSink::recordsContaining(const QString &text) const
{
    // Matches anywhere in the record, so level and category count too.
    QStringList found;
    for (const QString &record : records()) {
        if (record.contains(text))
            found.append(record);
    }
    return found;
}

QStringList RecordingLogSink::messages(const QString &category, const QString &level) const
{
    const QString separator = QStringLiteral(" | ");
    QStringList found;
    for (const QString &record : records()) {
        if (record.section(separator, 0, 0).trimmed() != level
            || record.section(separator, 2, 2).trimmed() != category)
            continue;
        // Takes everything from the fourth field on, so a message may hold the separator itself:
        // "WARN | x | io | a | b" gives "a | b" for category "io".
        QString text = record.section(separator, 3);
        // The line break, and the blank the stream leaves after its last item.
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        found.append(text);
    }
    return found;
}

void RecordingLogSink::clear()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}
