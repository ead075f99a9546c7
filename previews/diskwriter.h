#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

// Writes finished previews as PNG files on its own thread, so that the
// threads that render never wait for the disk. Two renderers make previews
// faster than one writer stores them, so the queue is bounded: it never
// holds more than maxPending (128) images.
// - A fill's image is never dropped: a fill exists to leave a PNG for every
//   design, and one it loses is rendered again at every start. Its enqueue
//   waits while fill images take maxFillPending (96) places or the queue is
//   full, until the writer has taken one; only stop() lets it go unqueued.
// - An interactive image never waits (the GUI thread and the render helper
//   must not stall on the disk). Beyond the bound it takes the place of the
//   oldest interactive image, never of a fill's: fill images leave the last
//   32 places to interactive ones, so there always is one to drop. A preview
//   lost this way is rendered again when it is next needed.
class DiskWriter : public QThread
{
public:
    enum class Origin {
        Interactive,
        Fill,
    };

    struct PendingImage
    {
        QString path;
        QImage image;
        Origin origin = Origin::Interactive;
    };

    // Called by every writer on its own thread before it writes a file. The
    // machine's does nothing; tests install one that slows or holds the
    // writer, so that the renderers outrun it.
    class WriteGate
    {
    public:
        virtual ~WriteGate() = default;
        virtual void beforeWrite(const QString &path) = 0;
    };

    static constexpr int maxPending = 128;
    static constexpr int maxFillPending = 96;

    // Null goes back to the machine's gate. The caller keeps the gate alive
    // while it is installed.
    static void setWriteGate(WriteGate *gate);

    DiskWriter();

    // Clears the stop flag and starts the thread.
    void start();
    // Callable from any thread; never blocks on the disk for an interactive
    // image. A fill's image may wait for room, so its owner starts the writer
    // before it feeds one. Returns false when the image was not queued: a
    // fill's image that found no room before the writer was stopped.
    bool enqueue(const QString &path, const QImage &image, Origin origin = Origin::Interactive);
    int pendingCount() const;
    // For tests and diagnostics: fill images waiting for room.
    int waitingCount() const;
    // Ends the thread after the write in progress; queued images are not
    // written, and fill images waiting for room are let go unqueued. The
    // owner joins the thread afterwards.
    void stop();

protected:
    void run() override;

private:
    bool hasRoomForFill() const;
    void dropOldestInteractive();

    QList<PendingImage> m_queue;
    int m_fillPending = 0;
    int m_waiting = 0;
    bool m_stop = false;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_room;
};
