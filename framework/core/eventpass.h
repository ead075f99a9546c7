#pragma once

#include <QEventLoop>

// Lets the events run from inside an event handler: a long operation on the
// GUI thread keeps its window painting and its Cancel button answering. Such
// a pass is a loop beneath the handlers it runs that Qt does not count as
// one, so it is counted here: a quit asked for meanwhile must wait for the
// operation to return before it closes the windows the operation uses.
namespace EventPass {

void run(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

// A pass runs on this thread, beneath the caller.
bool isRunning();

} // namespace EventPass
