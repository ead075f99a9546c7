#include "previews/previewcache.h"

#include "interop/designsuffixes.h"
#include "library/ifile.h"
#include "previews/designfile.h"
#include "previews/previewcachelistener.h"
#include "previews/previewpipelineworker.h"
#include "previews/previewsweeper.h"
#include "previews/quarantinelist.h"
#include "previews/unreadabledesigns.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

#include <atomic>
#include <string_view>

namespace {

// Set once the process-wide cache exists, so shutting it down never creates it.
std::atomic<PreviewCache *> createdInstance{nullptr};

constexpr int workerCount = 2;

// Every cache alive on the GUI thread: the process-wide one, and those that
// tests make. A listener that goes away leaves all of them.
QList<PreviewCache *> &liveCaches()
{
    static QList<PreviewCache *> caches;
    return caches;
}

int sizeClassOf(int size)
{
    return size >= 400 ? 0 : size;
}

} // namespace

PreviewCacheListener::~PreviewCacheListener()
{
    // Never creates the process-wide cache just to find nothing to remove.
    for (PreviewCache *cache : std::as_const(liveCaches()))
        cache->removeListener(this);
}

void PreviewCache::FillProgress::begin(int newGeneration)
{
    generation = newGeneration;
    active = true;
    totalKnown = false;
    total = 0;
    done = 0;
    missing.clear();
    finishedEarly.clear();
}

void PreviewCache::FillProgress::finish()
{
    active = false;
    totalKnown = false;
    missing.clear();
    finishedEarly.clear();
}

bool PreviewCache::FillProgress::markDone(const QByteArray &key)
{
    if (!active)
        return false;
    if (!totalKnown) {
        finishedEarly.insert(key);
        return false;
    }
    if (!missing.remove(key))
        return false;
    ++done;
    return true;
}

bool PreviewCache::FillProgress::setMissing(int reportGeneration, const QSet<QByteArray> &keys)
{
    if (reportGeneration != generation || !active)
        return false;
    missing = keys;
    missing.subtract(finishedEarly);
    finishedEarly.clear();
    total = int(missing.size());
    done = 0;
    totalKnown = true;
    return true;
}

PreviewCache &PreviewCache::instance()
{
    static PreviewCache cache;
    static const bool remembered = [] {
        createdInstance.store(&cache);
        return true;
    }();
    Q_UNUSED(remembered);
    return cache;
}

void PreviewCache::shutdownInstance()
{
    if (PreviewCache *cache = createdInstance.load())
        cache->shutdown();
}

PreviewCache::PreviewCache()
    : m_loadingImage(QStringLiteral(":/loading.png"))
    , m_errorImage(QStringLiteral(":/render-error.png"))
    , m_queue(initialRequestLimit)
{
    m_images.setMaxCost(maxCachedPixels);
    qRegisterMetaType<QSet<QByteArray>>("QSet<QByteArray>");
    qRegisterMetaType<QList<PreviewRequestQueue::Request>>("QList<PreviewRequestQueue::Request>");
    qRegisterMetaType<DesignMetaData>("DesignMetaData");
    liveCaches().append(this);
    start();
}

PreviewCache::~PreviewCache()
{
    shutdown();
    liveCaches().removeOne(this);
    PreviewCache *self = this;
    createdInstance.compare_exchange_strong(self, nullptr);
}

void PreviewCache::start()
{
    // The fill waits for the writer where a worker takes its next request,
    // never holding a rendered preview meanwhile.
    m_queue.setFillAdmission([this](bool onScreen) { return m_diskWriter.reserveFillPlace(onScreen); });
    m_diskWriter.setRoomListener([this] { m_queue.fillRoomFreed(); });
    m_diskWriter.start();
    for (int i = 0; i < workerCount; ++i) {
        auto *worker = new PreviewPipelineWorker(&m_queue, &m_diskWriter);
        connect(worker, &PreviewPipelineWorker::previewLoaded, this, &PreviewCache::previewLoaded);
        connect(worker, &PreviewPipelineWorker::metadataReady, this, &PreviewCache::metadataReady);
        worker->start(QThread::InheritPriority);
        m_workers.append(worker);
    }
}

QString PreviewCache::previewsFolder()
{
    // Read once: every tile the grid paints asks for its preview, and the
    // settings store is rewritten (and synced) by the workers' render-crash
    // marker, so each read would wait for the store's lock and re-read it.
    if (m_previewsFolder.isEmpty())
        m_previewsFolder = m_settings.previewFilePath(QByteArray());
    return m_previewsFolder;
}

QImage PreviewCache::preview(const QSharedPointer<IFile> &file, int size, PreviewCacheListener *listener)
{
    const int sizeClass = sizeClassOf(size);
    QByteArray key = previewKey(*file);
    if (key.isEmpty() && m_paused)
        return m_loadingImage;

    // A file that could not be opened says so, whatever its bytes give
    // elsewhere; so does one whose read by path failed.
    const QByteArray pathKey = PreviewRequestQueue::pathKey(file->path());
    if (m_queue.isFailed(pathKey)) {
        forgetAskOfFailed(key, pathKey, listener, file.data());
        return m_errorImage;
    }

    if (key.isEmpty()) {
        if (!listener) {
            const QImage image = readByPath(file);
            return image.isNull() ? preview(file, size, nullptr) : image;
        }
        key = pathKey;
    }

    if (const CachedPreview *cached = m_images.object(key)) {
        if (listener) {
            const QImage image = cached->image; // requestPreview may not touch the cache, but keep it safe
            // A record whose file could not be opened shows its design's
            // picture at the size memory has: asked for another, it would
            // fail again and hand the same picture back, at every ask.
            if (cached->sizeClass != sizeClass && !m_paused && !m_queue.isFailed(key) && !m_queue.isUnopened(pathKey))
                requestPreview(key, file, sizeClass, listener);
            return image;
        }
        if (cached->sizeClass == 0)
            return cached->image;
    }

    if (m_queue.isFailed(key)) {
        forgetAskOfFailed(key, pathKey, listener, file.data());
        return m_errorImage;
    }
    if (m_paused)
        return storedPreviewWhilePaused(key, sizeClass);
    if (listener) {
        requestPreview(key, file, sizeClass, listener);
        return m_loadingImage;
    }

    QList<QByteArray> taken;
    const std::optional<PreviewPipelineWorker::RenderOutcome> read =
        readOnce({key, previewsFolder(), file->path(), 0}, &taken);
    // A worker read it meanwhile, and its result is here now. (Asked
    // again, it is read here only if a worker reads it again first.)
    if (!read)
        return preview(file, size, nullptr);
    const PreviewPipelineWorker::RenderOutcome &outcome = *read;
    const auto answerTaken = qScopeGuard([&] { answerTakenRequests(key, taken, outcome); });
    noteSynchronousRead(file->path(), outcome.contentHash, outcome.statFileSize, outcome.statModificationDate);
    // A file known not to open opened: once the picture is in memory, views
    // that show its record ask again, for their own size.
    const auto tellReopened = qScopeGuard([this, reopened = outcome.reopened] {
        if (reopened)
            emit accessFailuresForgotten();
    });
    const QImage &image = outcome.image;
    // The file could not be opened; its failure is its path's, while no
    // other record has given the design's picture.
    if (image.isNull()) {
        const std::optional<CachedPreview> picture = pictureOf(outcome.contentHash);
        if (!picture)
            return m_errorImage;
        showPictureWhereUnopened(outcome.contentHash, *picture);
        return picture->image;
    }
    if (!m_images.contains(key))
        insertImage(key, image, 0);
    if (!m_queue.isFailed(key))
        showPictureWhereUnopened(outcome.contentHash, {image, 0});
    return image;
}

QImage PreviewCache::storedPreviewWhilePaused(const QByteArray &key, int sizeClass)
{
    // Decoded here rather than by a worker, which reads the design when its
    // PNG is missing or does not decode.
    const QImage stored = PreviewPipelineWorker::loadCachedPreview(
        previewFilePathForFolder(previewsFolder(), PreviewRequestQueue::digestOf(key)), sizeClass);
    if (stored.isNull())
        return m_loadingImage;
    insertImage(key, stored, sizeClass);
    return stored;
}

void PreviewCache::readByPathNow(const QSharedPointer<IFile> &file)
{
    if (!m_paused && !m_queue.isFailed(PreviewRequestQueue::pathKey(file->path())) && !isKnownUndrawable(file))
        readByPath(file);
}

QImage PreviewCache::previewAskedByUser(const QSharedPointer<IFile> &file)
{
    // Its folder may be back without a rescan, which nothing else notices:
    // one read tells, and only a file that opened has its failure forgotten.
    if (m_queue.isUnopened(PreviewRequestQueue::pathKey(file->path())) && readDesignFileWithinLimit(file->path()))
        forgetAccessFailures({file});
    return preview(file, 0, nullptr);
}

bool PreviewCache::isKnownUndrawable(const QSharedPointer<IFile> &file)
{
    // A failure was the bytes' of the read that found it; a file changed
    // since may read well now. This session's last read of the file says
    // more than its record, which a rewrite leaves behind until a rescan.
    if (!failureOfLastRead(file->path()).isNull())
        return true;
    const DesignFailure failed = failure(file);
    if (failed.isNull() || failed.isAccessFailure())
        return false;
    // (A remembered failure checked the file itself.)
    const QFileInfo info(file->path());
    return quint64(info.size()) == file->fileSize()
           && quint64(info.lastModified().toSecsSinceEpoch()) == file->modificationDate();
}

DesignFailure PreviewCache::failureOfLastRead(const QString &path) const
{
    const auto read = m_undrawableReads.constFind(PreviewRequestQueue::pathKey(path));
    if (read == m_undrawableReads.cend())
        return {};
    const DesignFailure found = m_queue.failure(PreviewRequestQueue::designKey(read->digest, path));
    if (found.isNull() || found.isAccessFailure())
        return {};
    const QFileInfo info(path);
    if (quint64(info.size()) != read->fileSize || quint64(info.lastModified().toSecsSinceEpoch()) != read->modificationDate)
        return {};
    return found;
}

void PreviewCache::noteSynchronousRead(const QString &path, const QByteArray &digest, quint64 fileSize,
                                       quint64 modificationDate)
{
    // No time: the file was not read (a stored PNG, a remembered failure).
    if (digest.isEmpty() || modificationDate == 0)
        return;
    const QByteArray pathKey = PreviewRequestQueue::pathKey(path);
    const DesignFailure failed = m_queue.failure(PreviewRequestQueue::designKey(digest, path));
    if (failed.isNull() || failed.isAccessFailure())
        m_undrawableReads.remove(pathKey);
    else
        m_undrawableReads.insert(pathKey, {digest, fileSize, modificationDate});
}

QImage PreviewCache::readByPath(const QSharedPointer<IFile> &file)
{
    const QByteArray pathKey = PreviewRequestQueue::pathKey(file->path());
    QList<QByteArray> taken;
    const std::optional<PreviewPipelineWorker::RenderOutcome> read =
        readOnce({pathKey, previewsFolder(), file->path(), 0}, &taken);
    // A worker read it by its path meanwhile: the library has heard of it,
    // and memory has what it found.
    if (!read)
        return QImage();
    const PreviewPipelineWorker::RenderOutcome &outcome = *read;
    const auto answerTaken = qScopeGuard([&] { answerTakenRequests(pathKey, taken, outcome); });
    noteSynchronousRead(file->path(), outcome.contentHash, outcome.statFileSize, outcome.statModificationDate);
    const auto tellReopened = qScopeGuard([this, reopened = outcome.reopened] {
        if (reopened)
            emit accessFailuresForgotten();
    });
    const QImage &image = outcome.image;
    if (!outcome.contentHash.isEmpty())
        m_digestsByPathKey.insert(pathKey, outcome.contentHash);
    if (outcome.hasMetadata)
        emit metadataReady(outcome.metadata);
    if (!outcome.contentHash.isEmpty())
        emit designProcessed(pathKey, outcome.contentHash, outcome.statFileSize, outcome.statModificationDate);
    const QByteArray designKey = PreviewRequestQueue::designKey(outcome.contentHash, file->path());
    if (!image.isNull() && !outcome.contentHash.isEmpty() && !m_images.contains(designKey))
        insertImage(designKey, image, 0);
    if (!image.isNull() && !m_queue.isFailed(designKey))
        showPictureWhereUnopened(outcome.contentHash, {image, 0});
    return image;
}

std::optional<PreviewPipelineWorker::RenderOutcome> PreviewCache::readOnce(const PreviewRequestQueue::Request &request,
                                                                          QList<QByteArray> *takenKeys)
{
    PreviewRequestQueue::Claim claim = m_queue.claim(request);
    if (claim.readElsewhere) {
        // The worker's result waits in this thread's event queue: delivered
        // now, it is in memory, and with the library, before the caller
        // looks again.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        return std::nullopt;
    }
    // A fill request taken over keeps the fill's promise: its preview is
    // never dropped at the writer.
    const DiskWriter::Origin origin = claim.tookSweep && m_diskWriter.reserveFillPlace(true)
                                          ? DiskWriter::Origin::Fill
                                          : DiskWriter::Origin::Interactive;
    *takenKeys = claim.takenKeys;
    return PreviewPipelineWorker::renderRequest(claim.lease.request(), &m_diskWriter, &m_queue, origin);
}

void PreviewCache::answerTakenRequests(const QByteArray &key, const QList<QByteArray> &takenKeys,
                                       const PreviewPipelineWorker::RenderOutcome &outcome)
{
    // Tiles that asked for a request the read took ask again, and find its
    // result in memory.
    for (const QByteArray &taken : takenKeys)
        callListeners(taken);
    // The fill reads no design this thread has read: done, also when its
    // list is still being made. Only a design none of whose files opened
    // is left to the fill, which may read another record of it.
    if (outcome.image.isNull() && takenKeys.isEmpty())
        return;
    noteRequestFinished(key);
    for (const QByteArray &taken : takenKeys) {
        if (taken != key)
            noteRequestFinished(taken);
    }
}

void PreviewCache::requestPreview(const QByteArray &key, const QSharedPointer<IFile> &file, int sizeClass,
                                  PreviewCacheListener *listener)
{
    const PreviewRequestQueue::EnqueueResult result = m_queue.enqueue(key, previewsFolder(), file->path(), sizeClass);
    if (result.dropped)
        m_listeners.remove(result.droppedKey);
    if (!isRegistered(key, listener, file.data()))
        m_listeners.insert(key, {listener, file});
}

bool PreviewCache::isRegistered(const QByteArray &key, PreviewCacheListener *listener, const IFile *file) const
{
    for (auto it = m_listeners.constFind(key); it != m_listeners.constEnd() && it.key() == key; ++it) {
        if (it->listener == listener && it->file.data() == file)
            return true;
    }
    return false;
}

void PreviewCache::forgetAskOfFailed(const QByteArray &key, const QByteArray &pathKey,
                                     PreviewCacheListener *listener, const IFile *file)
{
    if (!listener)
        return;
    for (const QByteArray &asked : {key, pathKey}) {
        for (auto it = m_listeners.find(asked); it != m_listeners.end() && it.key() == asked;) {
            if (it->listener == listener && it->file.data() == file)
                it = m_listeners.erase(it);
            else
                ++it;
        }
    }
}

void PreviewCache::forgetListenersOf(const QList<QByteArray> &keys)
{
    for (const QByteArray &key : keys)
        m_listeners.remove(key);
}

void PreviewCache::insertImage(const QByteArray &key, const QImage &image, int sizeClass)
{
    // An image larger than the whole budget is not kept (QCache refuses it).
    m_images.insert(key, new CachedPreview{image, sizeClass}, qMax<qsizetype>(1, qsizetype(image.width()) * image.height()));
}

void PreviewCache::previewLoaded(QByteArray requestKey, QByteArray contentHash, QImage image, int targetSize,
                                 qulonglong statFileSize, qulonglong statModificationDate)
{
    m_queue.resultArrived(requestKey);
    if (image.isNull()) {
        // No file of the design could be opened. Another record's read may
        // have given its picture meanwhile, which the records show.
        if (const std::optional<CachedPreview> picture = pictureOf(contentHash)) {
            // Tiles that asked while the key held a picture were given it,
            // and it has not changed: called back, they would only ask again.
            const bool answeredBefore = m_images.contains(requestKey);
            const bool released = releaseUnopened(contentHash, *picture);
            if (answeredBefore)
                m_listeners.remove(requestKey);
            else
                callListeners(requestKey);
            if (released)
                emit accessFailuresForgotten();
            emit designProcessed(requestKey, contentHash, statFileSize, statModificationDate);
            noteRequestFinished(requestKey);
            return;
        }
        // Nothing is kept under its key, as a copy elsewhere may still be
        // read: each waiting tile asks again, by its own file, or shows why
        // its file failed.
        callListeners(requestKey);
        emit designProcessed(requestKey, contentHash, statFileSize, statModificationDate);
        emit designFailed(requestKey, contentHash);
        noteRequestFinished(requestKey);
        return;
    }

    const bool digestFound = PreviewRequestQueue::isPathKey(requestKey) && !contentHash.isEmpty();
    const QByteArray cacheKey =
        digestFound ? PreviewRequestQueue::designKey(contentHash, PreviewRequestQueue::pathOf(requestKey)) : requestKey;
    if (digestFound)
        m_digestsByPathKey.insert(requestKey, contentHash);
    if (cacheKey != requestKey && m_listeners.contains(requestKey)) {
        const QList<WaitingListener> moving = m_listeners.values(requestKey);
        m_listeners.remove(requestKey);
        for (const WaitingListener &waiting : moving) {
            if (!isRegistered(cacheKey, waiting.listener, waiting.file.data()))
                m_listeners.insert(cacheKey, waiting);
        }
    }

    insertImage(cacheKey, image, targetSize);
    const bool released = !m_queue.isFailed(cacheKey) && releaseUnopened(contentHash, {image, targetSize});
    callListeners(cacheKey);
    if (released)
        emit accessFailuresForgotten();

    // The digest reaches the library before the fill can end, so that the
    // save and the previews-folder trim at its end see it.
    emit designProcessed(requestKey, contentHash, statFileSize, statModificationDate);
    if (m_queue.isFailed(cacheKey) || m_queue.isFailed(requestKey))
        emit designFailed(requestKey, contentHash);
    noteRequestFinished(requestKey);
}

std::optional<PreviewCache::CachedPreview> PreviewCache::pictureOf(const QByteArray &digest)
{
    if (digest.isEmpty())
        return std::nullopt;
    // One digest, one picture: the previews folder keeps it under the digest
    // whatever the suffix, where memory keeps it under each design key.
    for (const std::string_view suffix : Interop::designSuffixes) {
        const QByteArray key = digest + QByteArray(suffix.data(), qsizetype(suffix.size()));
        const CachedPreview *cached = m_images.object(key);
        if (cached && !m_queue.isFailed(key))
            return *cached;
    }
    return std::nullopt;
}

void PreviewCache::showPictureWhereUnopened(const QByteArray &digest, const CachedPreview &picture)
{
    if (releaseUnopened(digest, picture))
        emit accessFailuresForgotten();
}

bool PreviewCache::releaseUnopened(const QByteArray &digest, const CachedPreview &picture)
{
    if (digest.isEmpty())
        return false;
    const QList<QByteArray> released = m_queue.forgetUnopened(digest);
    // Kept under each record's own key, so that its tile finds the picture
    // without reading its file, which could not be opened.
    for (const QByteArray &pathKey : released) {
        const QByteArray key = PreviewRequestQueue::designKey(digest, PreviewRequestQueue::pathOf(pathKey));
        if (!m_images.contains(key))
            insertImage(key, picture.image, picture.sizeClass);
    }
    return !released.isEmpty();
}

void PreviewCache::callListeners(const QByteArray &key)
{
    const QList<WaitingListener> waiting = m_listeners.values(key);
    for (const WaitingListener &entry : waiting) {
        // A listener that an earlier call removed (or destroyed) is not called.
        if (isRegistered(key, entry.listener, entry.file.data()))
            entry.listener->previewAvailable(entry.file);
    }
    m_listeners.remove(key);
}

QByteArray PreviewCache::knownDigest(const IFile &file) const
{
    const QByteArray digest = file.contentHash();
    if (!digest.isEmpty() || m_digestsByPathKey.isEmpty())
        return digest;
    return m_digestsByPathKey.value(PreviewRequestQueue::pathKey(file.path()));
}

QByteArray PreviewCache::previewKey(const IFile &file) const
{
    const QByteArray digest = knownDigest(file);
    return digest.isEmpty() ? digest : PreviewRequestQueue::designKey(digest, file.path());
}

DesignFailure PreviewCache::failure(const QSharedPointer<IFile> &file)
{
    const DesignFailure atPath = m_queue.failure(PreviewRequestQueue::pathKey(file->path()));
    if (!atPath.isNull())
        return atPath;
    // The bytes the file holds now, where this session read them, and not
    // those its record still names after a rewrite.
    const DesignFailure lastRead = failureOfLastRead(file->path());
    const QByteArray digest = knownDigest(*file);
    if (!lastRead.isNull() || digest.isEmpty())
        return lastRead;
    const DesignFailure failed = m_queue.failure(PreviewRequestQueue::designKey(digest, file->path()));
    if (!failed.isNull())
        return failed;
    if (QuarantineList::instance().containsHash(digest))
        return {DesignFailure::Quarantined, {}};
    return UnreadableDesigns::rememberedFailure(previewsFolder(), digest, file->path());
}

void PreviewCache::forgetDigestFoundByPath(const QByteArray &pathKey)
{
    m_digestsByPathKey.remove(pathKey);
}

void PreviewCache::stopSweeper()
{
    if (!m_sweeper)
        return;
    m_sweeper->cancel();
    m_sweeper->wait();
    delete m_sweeper;
    m_sweeper = nullptr;
}

void PreviewCache::startSweep(const QList<QSharedPointer<IFile>> &files)
{
    stopSweeper();
    const QString folder = previewsFolder();
    // A fill only reads designs: while paused it has nothing to do.
    const QList<QSharedPointer<IFile>> swept = m_paused ? QList<QSharedPointer<IFile>>() : files;
    QList<PreviewRequestQueue::Request> requests;
    requests.reserve(swept.size());
    QHash<QByteArray, qsizetype> requestOfKey;
    requestOfKey.reserve(swept.size());
    for (const QSharedPointer<IFile> &file : swept) {
        QByteArray key = previewKey(*file);
        if (key.isEmpty())
            key = PreviewRequestQueue::pathKey(file->path());
        // Copies of one design make one request, which reads the next copy
        // when a file cannot be opened.
        const auto known = requestOfKey.constFind(key);
        if (known != requestOfKey.cend()) {
            requests[*known].otherPaths.append(file->path());
        } else {
            requestOfKey.insert(key, requests.size());
            requests.append({key, folder, file->path(), 0});
        }
        // Every design the reader takes has stitches. A record given its
        // digest without them (a copy an earlier version matched by content)
        // would never be read by its path otherwise.
        if (!PreviewRequestQueue::isPathKey(key) && !file->hasStitches())
            requests[requestOfKey.value(key)].pathsWithoutDetails.append(file->path());
    }

    ++m_generation;
    m_lastReportedDone = 0;
    m_fill.begin(m_generation);
    emit previewWorkStarted();

    m_sweeper = new PreviewSweeper(&m_queue, requests, folder, m_generation);
    connect(m_sweeper, &PreviewSweeper::renderTotal, this, &PreviewCache::onSweeperRenderTotal);
    m_sweeper->start(QThread::InheritPriority);
}

void PreviewCache::onSweeperRenderTotal(QSet<QByteArray> missingKeys,
                                        QList<PreviewRequestQueue::Request> missingRequests, int generation)
{
    if (!m_fill.setMissing(generation, missingKeys))
        return;
    QList<PreviewRequestQueue::Request> kept;
    kept.reserve(missingRequests.size());
    for (const PreviewRequestQueue::Request &request : std::as_const(missingRequests)) {
        if (m_fill.missing.contains(request.key))
            kept.append(request);
    }
    const QList<QByteArray> refused = m_queue.addBatch(kept);

    if (m_fill.missing.isEmpty()) {
        m_fill.finish();
        emit previewWorkFinished();
        return;
    }
    emit previewRenderTotal(m_fill.total);
    for (const QByteArray &key : refused)
        noteRequestFinished(key);
}

void PreviewCache::noteRequestFinished(const QByteArray &key)
{
    if (!m_fill.markDone(key))
        return;
    if (m_fill.done - m_lastReportedDone >= progressStep || m_fill.done == m_fill.total) {
        m_lastReportedDone = m_fill.done;
        emit previewRenderProgress(m_fill.done, m_fill.total);
    }
    if (m_fill.active && m_fill.totalKnown && m_fill.missing.isEmpty()) {
        m_fill.finish();
        emit previewWorkFinished();
    }
}

void PreviewCache::clear()
{
    stopSweeper();
    m_queue.clear();
    m_images.clear();
    m_listeners.clear();
    m_digestsByPathKey.clear();
    m_undrawableReads.clear();
    m_fill.finish();
    m_previewsFolder.clear();
}

void PreviewCache::forgetAccessFailures(const QList<QSharedPointer<IFile>> &files)
{
    const QSet<QByteArray> unopened = m_queue.unopenedKeys();
    if (unopened.isEmpty())
        return;
    // Such failures are kept under the path alone, never under the digest
    // that copies elsewhere share.
    QList<QByteArray> keys;
    for (const QSharedPointer<IFile> &file : files) {
        const QByteArray pathKey = PreviewRequestQueue::pathKey(file->path());
        if (unopened.contains(pathKey))
            keys.append(pathKey);
    }
    const QList<QByteArray> forgotten = m_queue.forgetAccessFailures(keys);
    // The images of those asked by path are the error tile. Those that
    // showed their design's picture ask again, for their own size.
    for (const QByteArray &key : forgotten)
        m_images.remove(key);
    if (!forgotten.isEmpty())
        emit accessFailuresForgotten();
}

void PreviewCache::limitPendingRequests(int limit)
{
    forgetListenersOf(m_queue.setLimit(limit));
}

void PreviewCache::removeListener(PreviewCacheListener *listener)
{
    for (auto it = m_listeners.begin(); it != m_listeners.end();) {
        if (it->listener == listener)
            it = m_listeners.erase(it);
        else
            ++it;
    }
}

void PreviewCache::setPaused(bool paused)
{
    m_paused = paused;
}

void PreviewCache::shutdown()
{
    stopSweeper();
    m_queue.close();
    for (PreviewPipelineWorker *worker : std::as_const(m_workers)) {
        worker->wait();
        delete worker;
    }
    m_workers.clear();
    m_diskWriter.stop();
    m_diskWriter.wait();
}
