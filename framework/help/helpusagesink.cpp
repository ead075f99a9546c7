/*
 * Keeps one pointer to the installed sink for the whole program; while it is null, instance()
 * returns a plain base object whose empty methods drop every report.
 */
#include "framework/help/helpusagesink.h"

#include <utility>

namespace {

HelpUsageSink *&installed()
{
    static HelpUsageSink *current = nullptr;
    return current;
}

} // namespace

HelpUsageSink::~HelpUsageSink() = default;

HelpUsageSink &HelpUsageSink::instance()
{
    static HelpUsageSink dropEverything;
    HelpUsageSink *current = installed();
    return current ? *current : dropEverything;
}

HelpUsageSink *HelpUsageSink::replace(HelpUsageSink *sink)
{
    return std::exchange(installed(), sink);
}
