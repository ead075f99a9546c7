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
    QStringList found;
    for (const QString &record : records()) {
        if (record.contains(text))
            found.append(record);
    }
    return found;
}

void RecordingLogSink::clear()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}
