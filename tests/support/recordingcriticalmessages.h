#pragma once

#include "framework/core/criticalmessage.h"

#include <QList>
#include <QString>

// Records every critical message while it lives instead of showing it.
class RecordingCriticalMessages
{
public:
    struct Shown
    {
        QString text;
        QString informativeText;
    };

    RecordingCriticalMessages();
    ~RecordingCriticalMessages();

    QList<Shown> shown() const { return m_shown; }

private:
    QList<Shown> m_shown;
    CriticalMessageSink m_previous;
};
