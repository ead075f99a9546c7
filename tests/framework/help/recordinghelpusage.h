#pragma once

#include "framework/help/helpusagesink.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

// Collects the help notices' usage reports while it lives (installed as the
// help usage sink).
class RecordingHelpUsage : public HelpUsageSink
{
public:
    struct Report
    {
        QString event; // empty for a property
        QJsonObject properties;
    };

    RecordingHelpUsage();
    ~RecordingHelpUsage() override;
    RecordingHelpUsage(const RecordingHelpUsage &) = delete;
    RecordingHelpUsage &operator=(const RecordingHelpUsage &) = delete;

    void submitEvent(const QString &event, const QVariantHash &properties) override;
    void submitProperty(const QString &key, const QJsonValue &value) override;

    QList<Report> reports() const { return m_reports; }
    // The properties of every report with that event name, in order.
    QList<QJsonObject> propertiesOf(const QString &event) const;
    void clear() { m_reports.clear(); }

private:
    QList<Report> m_reports;
    HelpUsageSink *m_previous;
};
