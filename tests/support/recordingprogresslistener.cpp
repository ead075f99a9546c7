/*
 * Keeps the totals and messages in call order and derives both the thrown error and the cancel
 * answer from the number of steps kept.
 */
#include "tests/support/recordingprogresslistener.h"

#include "framework/core/error.h"

void RecordingProgressListener::start(int total)
{
    starts.append(total);
}

void RecordingProgressListener::step(const QString &message)
{
    steps.append(message);
    if (!m_cancelAfterLabel.isEmpty() && message.startsWith(m_cancelAfterLabel))
        m_labelSeen = true;
    // The message is already appended, so a step that throws still counts as made.
    if (steps.size() == m_failAtStep)
        throw Error(m_failMessage);
}

int RecordingProgressListener::abortState()
{
    const bool afterSteps = m_cancelAfterSteps >= 0 && steps.size() >= m_cancelAfterSteps;
    return afterSteps || m_labelSeen ? 2 : 0;
}

void RecordingProgressListener::failAtStep(int step, const QString &message)
{
    m_failAtStep = step;
    m_failMessage = message;
}
