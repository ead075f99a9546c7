#pragma once

#include <QString>

namespace Platform {

// Where a debugger would show log records. This machine has no such channel,
// so records go nowhere unless a sink is installed (tests install a recorder).
class DebugOutputSink
{
public:
    virtual ~DebugOutputSink() = default;
    virtual void write(const QString &record) = 0;
};

// Installs the sink that receives every record; null removes it. The caller
// keeps ownership and must keep the sink alive while it is installed.
void setDebugOutputSink(DebugOutputSink *sink);

// Hands one whole record to the installed sink, if any. Any thread.
void writeDebugOutput(const QString &record);

} // namespace Platform
