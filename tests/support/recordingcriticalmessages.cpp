/*
 * Swaps in a sink that appends to a list and puts the earlier one back at the end, so nested
 * recorders must end in reverse order.
 */
#include "tests/support/recordingcriticalmessages.h"

RecordingCriticalMessages::RecordingCriticalMessages()
{
    m_previous = setCriticalMessageSink([this](const QString &text, const QString &informativeText) {
        m_shown.append({text, informativeText});
    });
}

RecordingCriticalMessages::~RecordingCriticalMessages()
{
    setCriticalMessageSink(std::move(m_previous));
}
