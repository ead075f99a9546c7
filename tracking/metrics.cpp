#include "tracking/metrics.h"

#include <atomic>

namespace {

std::atomic<Metrics::Sink *> currentSink{nullptr};

void deliver(const QString &event, const QJsonObject &properties)
{
    if (Metrics::Sink *sink = currentSink.load())
        sink->submit(event, properties);
}

} // namespace

void Metrics::submitEvent(const QString &event, const QVariantHash &properties)
{
    if (!currentSink.load())
        return;
    QJsonObject json;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        json.insert(it.key(), QJsonValue::fromVariant(it.value()));
    deliver(event, json);
}

void Metrics::submitProperty(const QString &key, const QJsonValue &value)
{
    deliver(QString(), QJsonObject{{key, value}});
}

Metrics::Sink *Metrics::setSink(Sink *sink)
{
    return currentSink.exchange(sink);
}
