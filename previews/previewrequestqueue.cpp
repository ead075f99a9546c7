/*
 * Orders waiting preview requests by sequence number: those somebody asked for get rising positive
 * numbers, a fill's entries falling negative ones, and take serves the highest. A taken key sits
 * in m_activeKeys while its Lease holds it; after handOver it stays in m_keysOnTheirWay until
 * resultArrived and in m_keysBeingStored until resultStored. These sets keep a design from being
 * read twice at once. Failures are kept by key, with files that would not open told apart. One
 * mutex guards it all; m_wake wakes takers, m_readEnded those waiting for a read to end.
 */
#include "previews/previewrequestqueue.h"

#include "embroidery/embroideryio.h"

#include <QMutexLocker>

#include <algorithm>
#include <utility>

namespace {

// Zero and negative limits become 1, so what enqueue drops is an older entry and not the one it
// has just added.
int validLimit(int limit)
{
    return limit < 2 ? 1 : limit;
}

// An MD5 digest, raw.
constexpr qsizetype digestSize = 16;

} // namespace

PreviewRequestQueue::Lease::Lease(PreviewRequestQueue *queue, const Request &request, bool fill)
    : m_queue(queue)
    , m_request(request)
    , m_fill(fill)
{
}

PreviewRequestQueue::Lease::Lease(Lease &&other) noexcept
    : m_queue(std::exchange(other.m_queue, nullptr))
    , m_request(std::move(other.m_request))
    , m_fill(other.m_fill)
{
}

PreviewRequestQueue::Lease &PreviewRequestQueue::Lease::operator=(Lease &&other) noexcept
{
    if (this != &other) {
        // The key still held is finished first; if it were merely overwritten, it would stay in
        // m_activeKeys and enqueue would turn it away from then on.
        release();
        m_queue = std::exchange(other.m_queue, nullptr);
        m_request = std::move(other.m_request);
        m_fill = other.m_fill;
    }
    return *this;
}

PreviewRequestQueue::Lease::~Lease()
{
    release();
}

void PreviewRequestQueue::Lease::handOver()
{
    release(true);
}

// Clearing m_queue first makes a second release do nothing, as when the destructor follows
// handOver. With a result on its way, the key changes sets under one lock, so no other thread sees
// it as free in between. Waiters are not woken then, since the key counts as being read until
// resultStored.
void PreviewRequestQueue::Lease::release(bool resultOnItsWay)
{
    PreviewRequestQueue *queue = std::exchange(m_queue, nullptr);
    if (!queue)
        return;
    if (resultOnItsWay) {
        QMutexLocker lock(&queue->m_mutex);
        if (queue->m_activeKeys.remove(m_request.key)) {
            queue->m_keysOnTheirWay.insert(m_request.key);
            queue->m_keysBeingStored.insert(m_request.key);
        }
        return;
    }
    queue->finish(m_request.key);
}

// The suffix is part of the key because it decides which reader gets the bytes: one digest under
// two suffixes makes two keys, whose failures are kept apart.
QByteArray PreviewRequestQueue::designKey(const QByteArray &digest, const QString &path)
{
    return digest + Embroidery::EmbroideryIO::lowerSuffix(path).toUtf8();
}

QByteArray PreviewRequestQueue::digestOf(const QByteArray &key)
{
    return isPathKey(key) ? QByteArray() : key.left(digestSize);
}

PreviewRequestQueue::PreviewRequestQueue(int limit)
    : m_limit(validLimit(limit))
{
}

void PreviewRequestQueue::removeEntry(const QByteArray &key)
{
    const auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return;
    m_order.remove(it->sequence);
    m_cappedOrder.remove(it->sequence);
    m_entries.erase(it);
}

PreviewRequestQueue::EnqueueResult PreviewRequestQueue::enqueue(const QByteArray &key, const QString &folder,
                                                                const QString &path, int size)
{
    QMutexLocker lock(&m_mutex);
    EnqueueResult result;
    if (m_activeKeys.contains(key) || m_keysOnTheirWay.contains(key))
        return result;

    auto it = m_entries.find(key);
    // A request by digest joins one already waiting by path for the same file. The entry keeps its
    // path key, so the read still goes by path.
    if (it == m_entries.end() && !isPathKey(key) && !path.isEmpty())
        it = m_entries.find(pathKey(path));

    if (it != m_entries.end()) {
        // Asking again moves the entry to the top by giving it the highest number. A fill's entry
        // stays outside the limit even though its number is now positive.
        const qint64 sequence = ++m_nextSequence;
        m_order.remove(it->sequence);
        m_order.insert(sequence, it->request.key);
        if (!it->sweep) {
            m_cappedOrder.remove(it->sequence);
            m_cappedOrder.insert(sequence, it->request.key);
        }
        it->sequence = sequence;
        it->request.folder = folder;
        // The newest path becomes the main one and the earlier one a fallback. With path A and
        // others [B], asking for B makes the others [A, B], then [A], and the path B.
        if (it->request.path != path) {
            it->request.otherPaths.prepend(it->request.path);
            it->request.otherPaths.removeAll(path);
        }
        it->request.path = path;
        it->request.size = size;
        m_wake.wakeOne();
        return result;
    }

    const qint64 sequence = ++m_nextSequence;
    m_entries.insert(key, Entry{Request{key, folder, path, size}, sequence, false});
    m_order.insert(sequence, key);
    m_cappedOrder.insert(sequence, key);
    if (m_cappedOrder.size() > m_limit) {
        result.dropped = true;
        result.droppedKey = m_cappedOrder.first();
        removeEntry(result.droppedKey);
    }
    m_wake.wakeOne();
    return result;
}

void PreviewRequestQueue::setFillAdmission(FillAdmission admission)
{
    QMutexLocker lock(&m_mutex);
    m_fillAdmission = std::move(admission);
}

PreviewRequestQueue::Lease PreviewRequestQueue::take(const std::function<void()> &beforeWaiting)
{
    QMutexLocker lock(&m_mutex);
    bool toldWaiting = !beforeWaiting;
    // Whatever the caller is told may take its time: told without the lock,
    // after which the queue is looked at again.
    const auto tellWaiting = [&] {
        toldWaiting = true;
        lock.unlock();
        beforeWaiting();
        lock.relock();
    };
    for (;;) {
        if (m_closed)
            return Lease();
        if (m_order.isEmpty()) {
            if (!toldWaiting)
                tellWaiting();
            else
                m_wake.wait(&m_mutex);
            continue;
        }
        // Entries somebody asked for come before every sweep entry that
        // nobody asked for, so a sweep entry on top means nothing else
        // is waiting to be taken.
        const bool onScreen = m_order.lastKey() > 0;
        const QByteArray key = m_order.last();
        const Entry entry = m_entries.value(key);
        bool fill = false;
        if (entry.sweep && m_fillAdmission) {
            // Admission is asked with the mutex held, so fillRoomFreed cannot slip in between a
            // refusal and the wait below, and its wake-up is not lost. A sweep entry somebody has
            // since asked for does not wait: without room it is taken all the same, with fill
            // false.
            fill = m_fillAdmission(onScreen);
            if (!fill && !onScreen) {
                // Not told: the caller goes on with the fill once the writer
                // has room, and what it holds meanwhile (the crash marker)
                // would be let go of and taken again for every preview the
                // writer stores.
                ++m_waitingForRoom;
                m_wake.wait(&m_mutex);
                --m_waitingForRoom;
                continue;
            }
        }
        // The key stops waiting and becomes active under the same lock, so enqueue, claim and
        // isIdle never find it in neither place.
        removeEntry(key);
        m_activeKeys.insert(key);
        return Lease(this, entry.request, fill);
    }
}

void PreviewRequestQueue::fillRoomFreed()
{
    QMutexLocker lock(&m_mutex);
    if (m_waitingForRoom > 0)
        m_wake.wakeAll();
}

// Takes a request out of turn. While the design is being read or stored, under its own key or its
// file's path key, the caller waits, and then gets readElsewhere and no lease. Otherwise entries
// waiting under either key are removed and their paths folded into the new lease, so that no
// worker reads the design again.
PreviewRequestQueue::Claim PreviewRequestQueue::claim(const Request &request)
{
    QMutexLocker lock(&m_mutex);
    const QByteArray &key = request.key;
    const QByteArray byPath = isPathKey(key) || request.path.isEmpty() ? QByteArray() : pathKey(request.path);
    bool waited = false;
    while (isBeingReadUnderLock(key) || isBeingReadUnderLock(byPath)) {
        ++m_claimsWaiting;
        m_readEnded.wait(&m_mutex);
        --m_claimsWaiting;
        waited = true;
    }
    Claim claim;
    // A result waited for was posted (or has even arrived), and its new
    // PNG is with the disk writer: reading again would only find the same.
    if (waited || m_keysOnTheirWay.contains(key) || (!byPath.isEmpty() && m_keysOnTheirWay.contains(byPath))) {
        claim.readElsewhere = true;
        return claim;
    }
    Request claimed = request;
    for (const QByteArray &queued : {key, byPath}) {
        const auto entry = m_entries.constFind(queued);
        if (queued.isEmpty() || entry == m_entries.cend())
            continue;
        // Its other records are read in turn when the caller's cannot be
        // opened, as the worker would have.
        for (const QString &other : entry->request.paths()) {
            if (other != claimed.path && !claimed.otherPaths.contains(other))
                claimed.otherPaths.append(other);
        }
        claim.tookSweep = claim.tookSweep || entry->sweep;
        claim.takenKeys.append(queued);
        removeEntry(queued);
    }
    m_activeKeys.insert(key);
    claim.lease = Lease(this, claimed);
    return claim;
}

void PreviewRequestQueue::resultStored(const QByteArray &key)
{
    QMutexLocker lock(&m_mutex);
    if (m_keysBeingStored.remove(key))
        tellReadEndedUnderLock();
}

// Meant for a request by digest: a leased request by path has its own key among the active ones
// and would wait for itself until close. The paths are checked again after each wake-up, as
// m_readEnded also tells of other keys.
void PreviewRequestQueue::waitForReadsByPath(const Request &request)
{
    QMutexLocker lock(&m_mutex);
    const QStringList paths = request.paths();
    const auto pathBeingRead = [&] {
        return std::any_of(paths.cbegin(), paths.cend(),
                           [this](const QString &path) { return isBeingReadUnderLock(pathKey(path)); });
    };
    while (!m_closed && pathBeingRead()) {
        ++m_workersWaitingForReads;
        m_readEnded.wait(&m_mutex);
        --m_workersWaitingForReads;
    }
}

bool PreviewRequestQueue::isBeingReadUnderLock(const QByteArray &key) const
{
    return !key.isEmpty() && (m_activeKeys.contains(key) || m_keysBeingStored.contains(key));
}

void PreviewRequestQueue::tellReadEndedUnderLock()
{
    if (m_claimsWaiting > 0 || m_workersWaitingForReads > 0)
        m_readEnded.wakeAll();
}

void PreviewRequestQueue::finish(const QByteArray &key)
{
    QMutexLocker lock(&m_mutex);
    if (m_activeKeys.remove(key))
        tellReadEndedUnderLock();
}

void PreviewRequestQueue::resultArrived(const QByteArray &key)
{
    QMutexLocker lock(&m_mutex);
    m_keysOnTheirWay.remove(key);
}

// A null failure is kept as Unreadable, so that a key marked here does not look unfailed to a
// caller of failure. The digest noted by markUnopened goes too, so forgetUnopened no longer wipes
// this failure.
void PreviewRequestQueue::markFailed(const QByteArray &key, const DesignFailure &failure)
{
    QMutexLocker lock(&m_mutex);
    m_failures.insert(key, failure.isNull() ? DesignFailure{DesignFailure::Unreadable, {}} : failure);
    m_unopened.remove(key);
}

void PreviewRequestQueue::markUnopened(const QByteArray &pathKey, const DesignFailure &failure,
                                       const QByteArray &digest)
{
    QMutexLocker lock(&m_mutex);
    m_failures.insert(pathKey, failure);
    m_unopened.insert(pathKey, digest);
}

// The failures of the paths noted under this digest go, so isFailed no longer reports them. That
// the files did not open is still remembered in m_unopenedShowingPicture, for isUnopened and
// addBatch.
QList<QByteArray> PreviewRequestQueue::forgetUnopened(const QByteArray &digest)
{
    QMutexLocker lock(&m_mutex);
    const QList<QByteArray> forgotten = m_unopened.takeDigest(digest);
    for (const QByteArray &pathKey : forgotten) {
        m_failures.remove(pathKey);
        m_unopenedShowingPicture.insert(pathKey);
    }
    return forgotten;
}

bool PreviewRequestQueue::isUnopened(const QByteArray &pathKey) const
{
    QMutexLocker lock(&m_mutex);
    return isUnopenedUnderLock(pathKey);
}

bool PreviewRequestQueue::isUnopenedUnderLock(const QByteArray &pathKey) const
{
    if (m_unopenedShowingPicture.contains(pathKey))
        return true;
    const auto failed = m_failures.constFind(pathKey);
    return failed != m_failures.cend() && failed->isAccessFailure();
}

// One file not known to be unopened is enough to let the request through, since its records are
// read in turn.
bool PreviewRequestQueue::noneOpensUnderLock(const Request &request) const
{
    if (!isUnopenedUnderLock(pathKey(request.path)))
        return false;
    return std::all_of(request.otherPaths.cbegin(), request.otherPaths.cend(),
                       [this](const QString &path) { return isUnopenedUnderLock(pathKey(path)); });
}

bool PreviewRequestQueue::isFailed(const QByteArray &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_failures.contains(key);
}

DesignFailure PreviewRequestQueue::failure(const QByteArray &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_failures.value(key);
}

QSet<QByteArray> PreviewRequestQueue::failedKeys() const
{
    QMutexLocker lock(&m_mutex);
    QSet<QByteArray> keys;
    keys.reserve(m_failures.size());
    for (auto it = m_failures.keyBegin(); it != m_failures.keyEnd(); ++it)
        keys.insert(*it);
    return keys;
}

QSet<QByteArray> PreviewRequestQueue::unopenedKeys() const
{
    QMutexLocker lock(&m_mutex);
    QSet<QByteArray> keys = m_unopenedShowingPicture;
    for (auto it = m_failures.cbegin(); it != m_failures.cend(); ++it) {
        if (it->isAccessFailure())
            keys.insert(it.key());
    }
    return keys;
}

// Only failures to open are forgotten; a failure of another kind stays. Keys for which there was
// nothing to forget are left out of the answer.
QList<QByteArray> PreviewRequestQueue::forgetAccessFailures(const QList<QByteArray> &keys)
{
    QMutexLocker lock(&m_mutex);
    QList<QByteArray> forgotten;
    for (const QByteArray &key : keys) {
        bool unopened = m_unopenedShowingPicture.remove(key);
        const auto it = m_failures.constFind(key);
        if (it != m_failures.cend() && it->isAccessFailure()) {
            m_failures.erase(it);
            m_unopened.remove(key);
            unopened = true;
        }
        if (unopened)
            forgotten.append(key);
    }
    return forgotten;
}

// Going from 5 to 2 with five requests counted drops the three oldest, listed oldest first. Sweep
// entries are not in m_cappedOrder and stay.
QList<QByteArray> PreviewRequestQueue::setLimit(int limit)
{
    QMutexLocker lock(&m_mutex);
    m_limit = validLimit(limit);
    QList<QByteArray> dropped;
    while (m_cappedOrder.size() > m_limit) {
        const QByteArray key = m_cappedOrder.first();
        dropped.append(key);
        removeEntry(key);
    }
    return dropped;
}

QList<QByteArray> PreviewRequestQueue::addBatch(const QList<Request> &requests)
{
    QMutexLocker lock(&m_mutex);

    // The previous batch's own entries that nobody took go; entries it had
    // absorbed from interactive requests count against the limit again.
    QList<QByteArray> stale;
    // Collected first, because removeEntry would invalidate this loop's iterator.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->sweep && it->sequence < 0)
            stale.append(it.key());
    }
    for (const QByteArray &key : std::as_const(stale))
        removeEntry(key);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        it->sweep = false;
        m_cappedOrder.insert(it->sequence, it.key());
    }

    QList<QByteArray> refused;
    m_sweepSequence = 0;
    // Looked at once, so that a fill of a library whose files all open
    // builds no path keys under the lock.
    const bool anyUnopened = !m_unopenedShowingPicture.isEmpty()
                             || std::any_of(m_failures.cbegin(), m_failures.cend(),
                                            [](const DesignFailure &failure) { return failure.isAccessFailure(); });
    for (const Request &request : requests) {
        if (m_activeKeys.contains(request.key) || m_keysOnTheirWay.contains(request.key))
            continue;
        // A file that could not be opened is read again once a rescan or
        // the folder's return says it may open now, not at every fill.
        if (m_failures.contains(request.key) || (anyUnopened && noneOpensUnderLock(request))) {
            refused.append(request.key);
            continue;
        }
        const auto it = m_entries.find(request.key);
        if (it != m_entries.end()) {
            // A request already waiting joins the fill but keeps its positive number, so it is
            // still served early while no longer counting against the limit. A key listed twice in
            // the batch also ends here and keeps its first place.
            if (!it->sweep) {
                it->sweep = true;
                m_cappedOrder.remove(it->sequence);
            }
            continue;
        }
        // Three new requests get -1, -2 and -3; take picks the highest, so a batch is served in
        // its own order, after anything with a positive number.
        const qint64 sequence = --m_sweepSequence;
        m_entries.insert(request.key, Entry{request, sequence, true});
        m_order.insert(sequence, request.key);
    }
    m_wake.wakeAll();
    return refused;
}

// m_activeKeys and m_keysBeingStored are left alone, because claim must go on waiting for reads
// and writes still in progress. Results on their way are forgotten, so their designs can be asked
// for again at once.
void PreviewRequestQueue::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
    m_order.clear();
    m_cappedOrder.clear();
    m_failures.clear();
    m_unopened.clear();
    m_unopenedShowingPicture.clear();
    m_keysOnTheirWay.clear();
    m_sweepSequence = 0;
    m_wake.wakeAll();
}

// Entries stay, but take checks m_closed first and returns an empty lease. Workers in
// waitForReadsByPath stop waiting as well.
void PreviewRequestQueue::close()
{
    QMutexLocker lock(&m_mutex);
    m_closed = true;
    m_wake.wakeAll();
    m_readEnded.wakeAll();
}

int PreviewRequestQueue::limit() const
{
    QMutexLocker lock(&m_mutex);
    return m_limit;
}

int PreviewRequestQueue::pendingCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_entries.size());
}

bool PreviewRequestQueue::isActive(const QByteArray &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_activeKeys.contains(key);
}

int PreviewRequestQueue::waitingForRoomCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_waitingForRoom;
}

int PreviewRequestQueue::claimsWaitingCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_claimsWaiting;
}

int PreviewRequestQueue::workersWaitingForReadsCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_workersWaitingForReads;
}

bool PreviewRequestQueue::isOnItsWay(const QByteArray &key) const
{
    QMutexLocker lock(&m_mutex);
    return m_keysOnTheirWay.contains(key);
}

// Keys in m_keysBeingStored are not counted, so the queue can be idle before resultStored has come
// for the last previews.
bool PreviewRequestQueue::isIdle() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries.isEmpty() && m_activeKeys.isEmpty() && m_keysOnTheirWay.isEmpty();
}
