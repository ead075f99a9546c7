#pragma once

#include <QString>
#include <QStringList>

// Outside tools the program starts and does not wait for (the desktop's
// database tools, which a FIFO among the files they read blocks for ever):
// a run that has not ended within its time limit is ended and a warning
// logged, and the GUI thread never waits for one beyond that limit. A run
// asked for while the same command line is still under way follows it
// instead of running beside it, as both would write the same files. Runs
// still going when the application quits are waited for within what is
// left of their limits, so that a quick quit does not cut a short run off.
// GUI thread only, with the application object in place.
namespace BoundedToolRun {

inline constexpr int TimeLimitMs = 5000;

void start(const QString &program, const QStringList &arguments, int limitMs = TimeLimitMs);

// The runs under way and those waiting to follow them.
int pendingCount();

// Waits for every run under way, and for those that follow them, each
// within what is left of its limit; a run past it is ended.
void finishAll();

} // namespace BoundedToolRun
