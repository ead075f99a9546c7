#pragma once

#include "previews/diskwriter.h"
#include "previews/previewrequestqueue.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>

// What the workers have taken off the queue by the time the held writer
// stops the fill: the preview the writer holds and the fill's share of its
// queue. The workers hold none: they wait for room before they take one.
constexpr int takenWhileHeld = 1 + DiskWriter::maxFillPending;

// Hundreds of PNG writes, each synced to disk, on a machine busy with other
// tests.
constexpr int fillTimeoutMs = 60000;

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

// Opens the gate, on a thread of its own, once no worker waits for room in
// the queue any more; if they never leave, after fillTimeoutMs. For a
// shutdown while the gate is held: it must let the waiting workers go by
// itself, and the writer it joins next ends only after its write in progress.
class GateOpener
{
public:
    GateOpener(HeldWrites &gate, const PreviewRequestQueue &queue)
        : m_thread(QThread::create([this, &gate, &queue] {
            QDeadlineTimer deadline(fillTimeoutMs);
            while (queue.waitingForRoomCount() > 0 && !deadline.hasExpired())
                QThread::msleep(5);
            m_workersLeft = queue.waitingForRoomCount() == 0;
            gate.open();
        }))
    {
        m_thread->start();
    }
    ~GateOpener() { m_thread->wait(); }
    GateOpener(const GateOpener &) = delete;
    GateOpener &operator=(const GateOpener &) = delete;

    // Waits until the gate is open; whether the workers had left by then.
    bool workersLeft()
    {
        m_thread->wait();
        return m_workersLeft;
    }

private:
    std::atomic<bool> m_workersLeft{false};
    std::unique_ptr<QThread> m_thread;
};
