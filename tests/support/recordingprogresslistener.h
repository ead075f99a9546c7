#pragma once

#include "framework/core/iprogressabortlistener.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records the progress of a long operation and can cancel it or make a step
// fail at a chosen point.
class RecordingProgressListener : public IProgressAbortListener
{
public:
    void start(int total) override;
    void step(const QString &message) override;
    int abortState() override;

    // Cancel once this many steps were made (0: from the start).
    void cancelAfterSteps(int steps) { m_cancelAfterSteps = steps; }
    // Cancel once a step label starting with the text was made.
    void cancelAfterLabel(const QString &prefix) { m_cancelAfterLabel = prefix; }
    // The step with this number (counted from 1) throws Error with the message.
    void failAtStep(int step, const QString &message);

    QList<int> starts;
    QStringList steps;

private:
    int m_cancelAfterSteps = -1;
    QString m_cancelAfterLabel;
    bool m_labelSeen = false;
    int m_failAtStep = -1;
    QString m_failMessage;
};
