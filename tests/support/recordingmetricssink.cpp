/*
 * Stores usage reports under a mutex while installed as the sink, and hands out copies, so the
 * filters loop without holding the lock. The earlier sink is put back on destruction, so nested
 * recorders must end in reverse order.
 */
#include "tests/support/recordingmetricssink.h"

// m_previous is declared last, so the mutex and the list already exist when setSink makes this
// object reachable. Keep that order.
RecordingMetricsSink::RecordingMetricsSink()
    : m_previous(Metrics::setSink(this))
{
}

RecordingMetricsSink::~RecordingMetricsSink()
{
    Metrics::setSink(m_previous);
}

void RecordingMetricsSink::submit(const QString &event, const QJsonObject &properties)
{
    const QMutexLocker lock(&m_mutex);
    m_reports.append({event, properties});
}

QList<RecordingMetricsSink::Report> RecordingMetricsSink::reports() const
{
    const QMutexLocker lock(&m_mutex);
    return m_reports;
}

QStringList RecordingMetricsSink::events() const
{
    QStringList names;
    for (const Report &report : reports())
        names.append(report.event);
    return names;
}

QList<QJsonObject> RecordingMetricsSink::propertiesOf(const QString &event) const
{
    QList<QJsonObject> found;
    for (const Report &report : reports()) {
        if (report.event == event)
            found.append(report.properties);
    }
    return found;
}

void RecordingMetricsSink::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_reports.clear();
}
