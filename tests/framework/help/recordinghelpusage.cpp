/*
 * Takes the place of the current help usage sink and keeps the reports in order of arrival for the
 * test to search.
 */
#include "tests/framework/help/recordinghelpusage.h"

RecordingHelpUsage::RecordingHelpUsage()
    : m_previous(HelpUsageSink::replace(this))
{
}

RecordingHelpUsage::~RecordingHelpUsage()
{
    // Puts back the sink found at construction, so nested recorders must go in reverse order of
    // creation.
    HelpUsageSink::replace(m_previous);
}

void RecordingHelpUsage::submitEvent(const QString &event, const QVariantHash &properties)
{
    m_reports.append({event, QJsonObject::fromVariantHash(properties)});
}

void RecordingHelpUsage::submitProperty(const QString &key, const QJsonValue &value)
{
    m_reports.append({QString(), QJsonObject{{key, value}}});
}

QList<QJsonObject> RecordingHelpUsage::propertiesOf(const QString &event) const
{
    QList<QJsonObject> found;
    for (const Report &report : m_reports) {
        if (report.event == event)
            found.append(report.properties);
    }
    return found;
}
