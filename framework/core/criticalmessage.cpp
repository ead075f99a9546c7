/*
 * Passes a failure's texts to the one sink of the process, or logs them as critical while that
 * sink is empty.
 */
#include "framework/core/criticalmessage.h"

#include "framework/core/glogstream.h"

namespace {

CriticalMessageSink &sink()
{
    // Made on first use, so it exists however early a message comes.
    static CriticalMessageSink current;
    return current;
}

} // namespace

void showCriticalMessage(const QString &text, const QString &informativeText)
{
    if (sink()) {
        sink()(text, informativeText);
        return;
    }
    gCritical("CriticalMessage") << text << informativeText;
}

CriticalMessageSink setCriticalMessageSink(CriticalMessageSink replacement)
{
    return std::exchange(sink(), std::move(replacement));
}
