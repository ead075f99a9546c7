/*
 * Makes a FIFO and starts a watcher thread that sleeps until disarm() wakes it or the limit
 * passes. At the limit it opens the two ends in turn, without blocking itself. The flags are
 * shared under the mutex, and disarm() joins the thread before it reads the result.
 */
#include "tests/support/fifotrap.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

FifoTrap::FifoTrap(const QString &path, int limitMs)
    : m_path(QFile::encodeName(path))
    , m_made(::mkfifo(m_path.constData(), 0600) == 0)
{
    if (m_made)
        m_watcher = std::thread([this, limitMs] { watch(limitMs); });
}

FifoTrap::~FifoTrap()
{
    // The watcher may still set m_readEnd, so it has to be joined before the close.
    disarm();
    if (m_readEnd >= 0)
        ::close(m_readEnd);
}

bool FifoTrap::disarm()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_disarmed = true;
    }
    m_wake.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
    return m_sprung;
}

void FifoTrap::watch(int limitMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_wake.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_disarmed; }))
        return;
    m_sprung = true;
    // A reader waiting in its open: a writer that leaves at once.
    const int writeEnd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writeEnd >= 0)
        ::close(writeEnd);
    // A writer waiting in its open: a reader that stays.
    m_readEnd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
