#pragma once

#include "tracking/metrics.h"

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QStringList>

// Collects every usage report while it lives (installed as the Metrics sink).
class RecordingMetricsSink : public Metrics::Sink
{
public:
    struct Report
    {
        QString event; // empty for a property record
        QJsonObject properties;
    };

    RecordingMetricsSink();
    ~RecordingMetricsSink() override;

    void submit(const QString &event, const QJsonObject &properties) override;

    QList<Report> reports() const;
    // The event names in order, "" for property records.
    QStringList events() const;
    // The properties of every report with that event name, in order.
    QList<QJsonObject> propertiesOf(const QString &event) const;
    void clear();

private:
    mutable QMutex m_mutex;
    QList<Report> m_reports;
    Metrics::Sink *m_previous;
};
