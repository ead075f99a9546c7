#pragma once

#include "previews/designfailure.h"
#include "previews/unopenedrecords.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <functional>

// The hand-over point between the preview cache on the GUI thread and the
// pipeline worker threads. One queued entry per preview key; the newest
// interactive request is served first, and the designs of a preview sweep
// wait behind every interactive request without counting against the limit.
// The fill's back-pressure is here: a sweep request is handed out only once
// the disk writer has taken a place for its preview (the fill admission), so
// no worker ever holds a rendered preview while requests on screen wait. A
// request somebody asked for, also one the sweep shares, is always handed
// out. Remembers which keys are being rendered and which failed. A read the
// GUI thread makes itself claims its key here (claim), so that a design is
// read by one thread at a time and by nobody again once its result is on
// its way. All operations take one mutex and may be called from any thread.
class PreviewRequestQueue
{
public:
    struct Request
    {
        QByteArray key; // designKey(), or "path:" and the UTF-8 path
        QString folder; // the previews folder, ending in "/"
        QString path; // the design file
        int size = 0; // pixels; 0 for the full 400-pixel image
        // Other records of the same key, read in turn when path cannot be
        // opened (a copy in a folder that is still there).
        QStringList otherPaths = {};
        // For the fill: the request's records that have the digest but none
        // of the details a read by path gives (name, size, stitches,
        // threads). The sweeper has each that is there read by its path.
        QStringList pathsWithoutDetails = {};

        QStringList paths() const { return QStringList{path} + otherPaths; }
    };

    struct EnqueueResult
    {
        bool dropped = false;
        QByteArray droppedKey;
    };

    // A taken request. Finishes its key on the queue when destroyed, so the
    // key leaves the active set exactly once. A lease without a queue means
    // the queue was closed.
    class Lease
    {
    public:
        Lease() = default;
        Lease(PreviewRequestQueue *queue, const Request &request, bool fill = false);
        Lease(Lease &&other) noexcept;
        Lease &operator=(Lease &&other) noexcept;
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        ~Lease();

        bool isNull() const { return m_queue == nullptr; }
        const Request &request() const { return m_request; }
        // A sweep request taken with a place at the disk writer for its
        // preview (also one that is on screen as well).
        bool isFill() const { return m_fill; }
        // The render has ended and its result is about to be sent: the key
        // stays taken until resultArrived, so that a request made while the
        // result is on its way does not render the design again.
        void handOver();

    private:
        void release(bool resultOnItsWay = false);

        PreviewRequestQueue *m_queue = nullptr;
        Request m_request;
        bool m_fill = false;
    };

    // A read the caller makes on its own thread, taken by claim.
    struct Claim
    {
        // Holds the key while the caller reads, as a worker's lease does;
        // its request reads the records of the queued entry it took after
        // the caller's own. Null when readElsewhere.
        Lease lease;
        // A worker read the key meanwhile, and its result is on its way to
        // the asker (posted, not yet arrived): the caller takes that result
        // instead of reading.
        bool readElsewhere = false;
        // The keys whose queued entries the claim took: whoever waits for
        // them hears of the caller's result instead.
        QList<QByteArray> takenKeys;
        bool tookSweep = false; // one of them was the fill's
    };

    // Asked, under the queue's lock, before a sweep request is handed out:
    // true when the disk writer took a place for its preview. onScreen: the
    // request is also asked for on screen, and is handed out either way.
    using FillAdmission = std::function<bool(bool onScreen)>;

    static bool isPathKey(const QByteArray &key) { return key.startsWith("path:"); }
    static QByteArray pathKey(const QString &path) { return QByteArrayLiteral("path:") + path.toUtf8(); }
    static QString pathOf(const QByteArray &pathKey) { return QString::fromUtf8(pathKey.mid(5)); }
    // The key of a design whose digest is known: the digest and the format
    // its bytes are read as, the path's suffix in lower case (the suffix
    // picks the reader). The same bytes under two suffixes are two designs:
    // one reader may take them and the other refuse them.
    static QByteArray designKey(const QByteArray &digest, const QString &path);
    // The digest a design key begins with; empty for a path key.
    static QByteArray digestOf(const QByteArray &key);

    // A limit below 2 becomes 1.
    explicit PreviewRequestQueue(int limit);

    // Queues or refreshes a request; a key being rendered is not queued. A
    // design key also finds the entry queued under the design's "path:" key.
    // A refresh by another record of the key reads that record first and
    // keeps the earlier ones as its other paths. Beyond the limit the oldest
    // interactive entry is dropped and reported.
    EnqueueResult enqueue(const QByteArray &key, const QString &folder, const QString &path, int size);
    // Without an admission, sweep requests are handed out as any other,
    // with no place. Set before the workers start.
    void setFillAdmission(FillAdmission admission);
    // Blocks until there is work that may be taken, or the queue is closed.
    // beforeWaiting, when set, is called once, without the queue's lock,
    // before the first wait for work: the caller has nothing in hand then.
    // A wait only for room at the disk writer is not one: the fill goes on.
    Lease take(const std::function<void()> &beforeWaiting = {});
    // Claims the request's key for a read on the calling thread. While a
    // worker reads the key (for a design key, or the path's key of its
    // path), waits for that read to end, its result to be posted and its
    // new PNG to be with the disk writer, and then answers readElsewhere;
    // so it does when such a result is on its way. Otherwise takes the key
    // and the entries queued under it (and under the path's key), so that
    // no worker reads the design meanwhile or afterwards. A worker needs
    // nothing of the claiming thread until then (results are posted, the
    // writer never makes it wait): the wait always ends.
    Claim claim(const Request &request);
    // The worker of a handed-over lease posted its result and handed its
    // new PNG, if any, to the disk writer.
    void resultStored(const QByteArray &key);
    // For a worker about to read the design of a taken request by its
    // digest: waits while another thread reads one of its files by path,
    // until that read's PNG is with the disk writer, where the worker then
    // finds the picture. Readers by path never wait here, so no two wait
    // for each other. Returns at once once the queue is closed.
    void waitForReadsByPath(const Request &request);
    // The disk writer may have room again: workers waiting for it look again.
    void fillRoomFreed();
    void finish(const QByteArray &key);
    // The result of a handed-over lease reached the asker: its key may be
    // queued again.
    void resultArrived(const QByteArray &key);
    // The key's design shows the error tile, for the reason given.
    void markFailed(const QByteArray &key, const DesignFailure &failure = {DesignFailure::Unreadable, {}});
    // The file of the path key could not be opened (an access failure) by a
    // request for the design of the digest: another record of the design may
    // still give its picture, which the record then shows (forgetUnopened).
    void markUnopened(const QByteArray &pathKey, const DesignFailure &failure, const QByteArray &digest);
    // Forgets the failures that markUnopened kept for the digest and that
    // still stand; returns their path keys. Their records show the design's
    // picture from now on, and their files stay known not to open.
    QList<QByteArray> forgetUnopened(const QByteArray &digest);
    // The file of the path key could not be opened: its failure stands, or
    // its record shows its design's picture instead (forgetUnopened). Read
    // again, it would only fail once more, so it is not, until
    // forgetAccessFailures or clear, at whatever size its tile asks.
    bool isUnopened(const QByteArray &pathKey) const;
    bool isFailed(const QByteArray &key) const;
    // Why the key failed; null when it did not.
    DesignFailure failure(const QByteArray &key) const;
    QSet<QByteArray> failedKeys() const;
    // The path keys that isUnopened.
    QSet<QByteArray> unopenedKeys() const;
    // Forgets that the files of those path keys could not be opened, so
    // that their designs are read again; returns the keys forgotten.
    QList<QByteArray> forgetAccessFailures(const QList<QByteArray> &keys);
    // Returns the keys of the interactive entries dropped to fit, oldest
    // first.
    QList<QByteArray> setLimit(int limit);
    // Replaces the sweep batch; returns, in batch order, the batch's keys
    // that failed before, or none of whose files could be opened (they are
    // not queued).
    QList<QByteArray> addBatch(const QList<Request> &requests);
    // Forgets queued entries, failed keys and results on their way; keys
    // being rendered stay active. Workers waiting for room wait for work.
    void clear();
    // Wakes every worker; nothing is served afterwards.
    void close();

    // For tests and diagnostics.
    int pendingCount() const;
    int limit() const;
    bool isActive(const QByteArray &key) const;
    // Workers waiting in take() for the disk writer to have room.
    int waitingForRoomCount() const;
    // Claims waiting for a worker's read to end.
    int claimsWaitingCount() const;
    // Workers in waitForReadsByPath.
    int workersWaitingForReadsCount() const;
    // The key's result was handed over and has not reached the asker yet.
    bool isOnItsWay(const QByteArray &key) const;
    // Nothing is queued, being rendered, or on its way to the asker.
    bool isIdle() const;

private:
    struct Entry
    {
        Request request;
        qint64 sequence = 0; // above 0 once somebody asked for it
        bool sweep = false;
    };

    void removeEntry(const QByteArray &key);
    bool isUnopenedUnderLock(const QByteArray &pathKey) const;
    // A thread reads the key, or has not yet stored what its read found.
    bool isBeingReadUnderLock(const QByteArray &key) const;
    void tellReadEndedUnderLock();
    // No file of the request opens; under the lock.
    bool noneOpensUnderLock(const Request &request) const;

    QHash<QByteArray, Entry> m_entries;
    QMap<qint64, QByteArray> m_order;
    QMap<qint64, QByteArray> m_cappedOrder;
    qint64 m_nextSequence = 0;
    qint64 m_sweepSequence = 0;
    QSet<QByteArray> m_activeKeys;
    QSet<QByteArray> m_keysOnTheirWay; // rendered, result not yet arrived
    QSet<QByteArray> m_keysBeingStored; // handed over, resultStored not yet called
    QHash<QByteArray, DesignFailure> m_failures;
    UnopenedRecords m_unopened; // the failures of markUnopened that still stand
    QSet<QByteArray> m_unopenedShowingPicture; // path keys forgetUnopened released
    FillAdmission m_fillAdmission;
    int m_waitingForRoom = 0;
    int m_claimsWaiting = 0;
    int m_workersWaitingForReads = 0;
    int m_limit = 1;
    bool m_closed = false;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_readEnded; // a worker's read ended, or its result was stored
};

Q_DECLARE_METATYPE(PreviewRequestQueue::Request)
