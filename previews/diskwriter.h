#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <functional>

// Stores finished previews as PNG files on its own thread, so that the
// threads that render never wait for the disk. The threads that render also
// encode: one thread encoding every PNG would pace two renderers, so this one
// only writes and syncs the bytes it is given. Two renderers still make
// previews faster than a slow disk stores them, so the queue is bounded: it
// never holds more than maxPending (128) previews, and nothing ever waits
// for room in it.
// - A fill's preview is never dropped: a fill exists to leave a PNG for every
//   design, and one it loses is rendered again at every start. Its place is
//   taken before the design is rendered (reserveFillPlace), and a fill
//   request finds no place while fill previews hold maxFillPending (96)
//   places or the queue is full; the request queue then hands out no more
//   of them until a place frees up.
// - An interactive preview never waits (the GUI thread and the render helper
//   must not stall on the disk). Beyond the bound it takes the place of the
//   oldest interactive one, never of a fill's. A preview lost this way is
//   rendered again when it is next needed.
class DiskWriter : public QThread
{
public:
    enum class Origin {
        Interactive,
        Fill, // fills a place reserved for it
    };

    struct PendingPreview
    {
        QString path;
        QByteArray png;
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

    // Called, without the writer's lock and mostly on its thread, whenever a
    // place may have freed up. Set before start().
    void setRoomListener(std::function<void()> listener);
    // Clears the stop flag and starts the thread.
    void start();
    // Takes a place for the preview of a fill request about to be rendered;
    // false when there is none. Never waits. A request that is on screen as
    // well may also use the places the fill leaves to interactive previews
    // (the oldest of those gives way), so that its preview is kept without
    // holding up the screen; false only when fill previews take every place.
    bool reserveFillPlace(bool onScreen = false);
    // Gives back a reserved place that no preview will fill.
    void releaseFillPlace();
    // Callable from any thread; never waits. A Fill preview goes into the
    // place reserved for it.
    void enqueue(const QString &path, const QByteArray &png, Origin origin = Origin::Interactive);
    // Previews queued, not counting reserved places.
    int pendingCount() const;
    // The PNG queued for the path, or being written there; empty when none.
    // A preview is read from here until it is on the disk.
    QByteArray pendingPng(const QString &path) const;
    // Places taken by fill previews, queued or still being rendered.
    int fillPlaceCount() const;
    // Ends the thread after the write in progress; queued previews are not
    // written. The owner joins the thread afterwards.
    void stop();

protected:
    void run() override;

private:
    int takenPlaces() const { return m_reserved + m_fillQueued + m_interactiveQueued; }
    bool dropOldestInteractive();
    void tellRoom();

    QList<PendingPreview> m_queue;
    PendingPreview m_writing; // taken off the queue, not yet on the disk
    int m_reserved = 0; // fill places whose preview is still being rendered
    int m_fillQueued = 0;
    int m_interactiveQueued = 0;
    bool m_stop = false;
    std::function<void()> m_roomListener;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
};
