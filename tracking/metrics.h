#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariantHash>

// Opt-in usage statistics. Every report goes to one process-wide receiver;
// while none is installed, reports are dropped. The reporting operations may
// be called from any thread.
class Metrics
{
public:
    // Receiver of usage reports: the analytics client, or a recorder in tests.
    class Sink
    {
    public:
        virtual ~Sink() = default;
        // An empty event name marks a property record (facts about the user or
        // the installation rather than an action).
        virtual void submit(const QString &event, const QJsonObject &properties) = 0;
    };

    Metrics() = delete;

    // One event with its properties, each value in its JSON form.
    static void submitEvent(const QString &event, const QVariantHash &properties);
    // A property record holding one property.
    static void submitProperty(const QString &key, const QJsonValue &value);

    // Installs the receiver (not owned; null drops every report) and returns
    // the previous one. Install before reports start and remove only once no
    // thread reports any more.
    static Sink *setSink(Sink *sink);
};
