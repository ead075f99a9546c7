#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// A FIFO made where the code under test expects a file (a design, a log).
// Code that opens it with a blocking open waits for the other end for ever;
// so that such a test fails instead of hanging, the trap opens the other
// end itself once the limit has passed: a reader then reads the end of the
// file, a writer writes into the pipe. The test asks disarm() right after
// the code ran. The FIFO stays while the trap lives, and so does the read
// end the trap opened, so that a late writer is not ended by SIGPIPE.
class FifoTrap
{
public:
    explicit FifoTrap(const QString &path, int limitMs = 10000);
    ~FifoTrap();
    FifoTrap(const FifoTrap &) = delete;
    FifoTrap &operator=(const FifoTrap &) = delete;

    bool made() const { return m_made; }
    // Stops watching; true when the limit had passed, that is when the code
    // under test waited on the FIFO.
    bool disarm();

private:
    void watch(int limitMs);

    QByteArray m_path;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_disarmed = false;
    bool m_sprung = false;
    int m_readEnd = -1;
    std::thread m_watcher;
};
