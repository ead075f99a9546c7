#pragma once

#include <QMutex>
#include <QString>

// The render helper's own log file. Each line carries the local time with
// milliseconds; a file above 1 MiB is moved aside to "<path>.old" before the
// next line, so at most one older generation exists. Lines from several
// threads never interleave. A missing folder of the file is created (mode
// 0700). Anything but a regular file in the log's place is not written (a
// FIFO would wait for a reader): the first line that cannot be written says
// so in a warning, other failures lose lines silently.
class RenderLog
{
public:
    // An empty path makes every append a no-op.
    explicit RenderLog(const QString &path);

    RenderLog(const RenderLog &) = delete;
    RenderLog &operator=(const RenderLog &) = delete;

    void append(const QString &text);

    QString path() const { return m_path; }

    static constexpr qint64 rotationSize = 1048576;

private:
    QString m_path;
    QMutex m_mutex;
    bool m_openFailureTold = false;
};
