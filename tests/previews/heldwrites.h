#pragma once

#include "previews/diskwriter.h"

#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

// A gate for every disk writer of the process that the test holds and lets
// go: while held, each write waits for a permit; once opened, writes pass,
// each after the delay set. Records the paths that reached it, so that a
// PNG written twice shows. Installed for its lifetime; declare it before the
// writers (or caches) it gates, so that they are joined before it goes, and
// open it before they are joined (a held writer cannot end).
class HeldWrites : public DiskWriter::WriteGate
{
public:
    HeldWrites() { DiskWriter::setWriteGate(this); }
    ~HeldWrites() override
    {
        open();
        DiskWriter::setWriteGate(nullptr);
    }
    HeldWrites(const HeldWrites &) = delete;
    HeldWrites &operator=(const HeldWrites &) = delete;

    void beforeWrite(const QString &path) override
    {
        int delay = 0;
        {
            QMutexLocker lock(&m_mutex);
            m_paths.append(path);
            while (!m_open && m_permits == 0)
                m_wake.wait(&m_mutex);
            if (!m_open)
                --m_permits;
            delay = m_delayMs;
        }
        if (delay > 0)
            QThread::msleep(delay);
    }

    // Lets that many more writes pass while held.
    void allow(int writes)
    {
        QMutexLocker lock(&m_mutex);
        m_permits += writes;
        m_wake.wakeAll();
    }
    // Lets every write pass from now on, each after delayMs.
    void open(int delayMs = 0)
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_delayMs = delayMs;
        m_wake.wakeAll();
    }
    // The paths that reached the gate, in order; a held one included.
    QStringList paths() const
    {
        QMutexLocker lock(&m_mutex);
        return m_paths;
    }

private:
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QStringList m_paths;
    int m_permits = 0;
    int m_delayMs = 0;
    bool m_open = false;
};
