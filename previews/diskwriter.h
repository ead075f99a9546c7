#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// Writes finished previews as PNG files on its own thread, so that the
// threads that render never wait for the disk. The queue keeps at most 128
// images and drops the oldest beyond that; a preview that is lost this way is
// rendered again when it is next needed.
class DiskWriter : public QThread
{
public:
    struct PendingImage
    {
        QString path;
        QImage image;
    };

    static constexpr int maxPending = 128;

    DiskWriter();

    // Clears the stop flag and starts the thread.
    void start();
    // Callable from any thread; never blocks on the disk.
    void enqueue(const QString &path, const QImage &image);
    int pendingCount() const;
    // Ends the thread after the write in progress; queued images are not
    // written. The owner joins the thread afterwards.
    void stop();

protected:
    void run() override;

private:
    QList<PendingImage> m_queue;
    bool m_stop = false;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
};
