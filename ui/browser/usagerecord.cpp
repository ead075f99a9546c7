/*
 * Hands each recorded action to one process-wide recorder if it is set, and to OnboardingTracker
 * otherwise.
 */
#include "ui/browser/usagerecord.h"

#include "tracking/gui/onboardingtracker.h"

namespace {

UsageRecorder &installedRecorder()
{
    static UsageRecorder recorder;
    return recorder;
}

} // namespace

void recordUsage(const QString &context, const QString &action, const UsageDetails &details)
{
    if (const UsageRecorder &recorder = installedRecorder())
        recorder(context, action, details);
    else
        OnboardingTracker::record(context, action, details);
}

UsageRecorder setUsageRecorder(UsageRecorder recorder)
{
    UsageRecorder previous = std::move(installedRecorder());
    // The move leaves the stored function in an unspecified state, so it is assigned straight
    // away.
    installedRecorder() = std::move(recorder);
    return previous;
}
