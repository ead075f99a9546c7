/*
 * Passes log records to a sink held in one atomic pointer.
 */
#include "platform/debugoutput.h"

#include <atomic>

namespace Platform {

namespace {
std::atomic<DebugOutputSink *> installedSink{nullptr};
}

void setDebugOutputSink(DebugOutputSink *sink)
{
    installedSink.store(sink);
}

void writeDebugOutput(const QString &record)
{
    // Loaded once, so the check and the call see the same sink.
    if (DebugOutputSink *sink = installedSink.load())
        sink->write(record);
}

} // namespace Platform
