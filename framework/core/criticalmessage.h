#pragma once

#include <QString>

#include <functional>

// How code below the GUI tells the user about a failure it cannot hand back
// to a caller. The application installs a sink that shows a critical message
// box; until then (and in the headless helper roles) the message is logged.
using CriticalMessageSink = std::function<void(const QString &text, const QString &informativeText)>;

void showCriticalMessage(const QString &text, const QString &informativeText);
// Installs a sink (an empty one restores logging) and returns the previous
// one. GUI thread only.
CriticalMessageSink setCriticalMessageSink(CriticalMessageSink sink);
