#include "framework/core/gdeleter.h"

#include "framework/core/gdeletelater.h"

#include <QTimer>

GDeleter *GDeleter::instance()
{
    static GDeleter *deleter = new GDeleter;
    return deleter;
}

void GDeleter::scheduleDeletion(GDeleteLater *object)
{
    if (m_pending.isEmpty())
        QTimer::singleShot(0, this, SLOT(runDeletion()));
    m_pending.append(object);
}

void GDeleter::forget(GDeleteLater *object)
{
    m_running.removeAll(object);
    m_pending.removeAll(object);
}

void GDeleter::runDeletion()
{
    // Appended rather than swapped: a run started from inside a destructor
    // of the current run must not drop what that run still holds.
    m_running.append(m_pending);
    m_pending.clear();
    while (!m_running.isEmpty()) {
        // Each destructor takes its other occurrences off both lists.
        GDeleteLater *object = m_running.takeFirst();
        delete object;
    }
}
