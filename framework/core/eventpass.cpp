/*
 * Counts the event passes on each thread, so code called from a handler can ask whether it runs
 * inside one.
 */
#include "framework/core/eventpass.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {

thread_local int runningPasses = 0;

} // namespace

namespace EventPass {

void run(QEventLoop::ProcessEventsFlags flags)
{
    ++runningPasses;
    // Lowers the count on a throw too.
    const auto ended = qScopeGuard([] { --runningPasses; });
    QCoreApplication::processEvents(flags);
}

bool isRunning()
{
    return runningPasses > 0;
}

} // namespace EventPass
