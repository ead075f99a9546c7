#pragma once

#include "library/globalsettings.h"
#include "previews/designfailure.h"
#include "previews/designmetadata.h"
#include "previews/diskwriter.h"
#include "previews/previewpipelineworker.h"
#include "previews/previewrequestqueue.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMultiHash>
#include <QObject>
#include <QSet>
#include <QSharedPointer>

#include <optional>

class IFile;
class PreviewCacheListener;
class PreviewSweeper;

// The preview service of the GUI process. Answers at once from memory (the
// preview, the loading placeholder or the error tile) and, when a preview is
// not in memory, queues it for the two pipeline workers and calls the asker
// back when it arrives. Runs the fill: a sweep over the library's designs
// that makes sure each has a PNG in the previews folder, with progress.
// Lives on the GUI thread; every operation is called there.
class PreviewCache : public QObject
{
    Q_OBJECT

public:
    // The record of the current fill.
    struct FillProgress
    {
        int generation = 0;
        bool active = false;
        bool totalKnown = false;
        int total = 0;
        int done = 0;
        QSet<QByteArray> missing;
        QSet<QByteArray> finishedEarly; // finished before the list was known

        void begin(int newGeneration);
        void finish();
        // True when the key was one of the missing ones.
        bool markDone(const QByteArray &key);
        bool setMissing(int reportGeneration, const QSet<QByteArray> &keys);
    };

    static constexpr int initialRequestLimit = 512;
    static constexpr qint64 maxCachedPixels = 131072000;
    static constexpr int progressStep = 50;

    // The process-wide cache; the first call creates it and starts its threads.
    static PreviewCache &instance();
    // Shuts the process-wide cache down if it was ever created; creates nothing.
    static void shutdownInstance();

    // A cache of its own with its threads started; use instance() outside tests.
    PreviewCache();
    ~PreviewCache() override;

    // size in pixels; 400 and more mean the full image. With a listener the
    // call never blocks and the listener is called once the preview arrives.
    // Without one (a null listener) the call is synchronous: a preview that
    // is not in memory is read from the previews folder or the design is read
    // and rendered on the calling thread, the GUI thread, before it returns
    // (while paused, nothing is read: see setPaused); a design a worker is
    // reading meanwhile is not read again: the call waits for that read and
    // answers with its result.
    // Screens that paint pass a listener; only one-off asks (the catalog, the
    // preview sheet, the library's renderPreviewNow) go without.
    QImage preview(const QSharedPointer<IFile> &file, int size, PreviewCacheListener *listener);
    // Reads the design by its path on the calling thread, as the first read
    // of a design without a digest does: the library hears of its details
    // (metadataReady), and a failure is kept as that read's. For a record
    // that lacks the details, whatever digest it or an earlier read of its
    // file found. Nothing while paused, once
    // its file could not be opened in this session, or while
    // isKnownUndrawable.
    void readByPathNow(const QSharedPointer<IFile> &file);
    // The full-size preview for a view the user opened on the design (the
    // preview sheet): as preview() without a listener, but a file that could
    // not be opened is tried once more first, as an act of the user may. When
    // it opens now, its unopened state ends as at any successful open; when
    // not, its failure stands and the record shows what it showed. The grid
    // and the fill never try such a file again by themselves.
    QImage previewAskedByUser(const QSharedPointer<IFile> &file);
    // The design was read and found to hold nothing to draw (in this
    // session, or as its record in the previews folder remembers), or is
    // quarantined, and its file is as it was when this session's last read
    // of it found that (as the library recorded it, where this session has
    // not read it): a read would only find the same.
    bool isKnownUndrawable(const QSharedPointer<IFile> &file);
    void startSweep(const QList<QSharedPointer<IFile>> &files);
    // Forgets cached images, waiting listeners, pending requests and failed
    // designs, and ends the fill without reporting it finished.
    void clear();
    // The designs were found again in their folders: those whose file was
    // missing or could not be opened, and that showed the error tile or
    // their design's picture in its place, are read again when next asked;
    // views that show them hear of it through accessFailuresForgotten.
    // Designs the reader refused keep their tiles.
    void forgetAccessFailures(const QList<QSharedPointer<IFile>> &files);
    void limitPendingRequests(int limit);
    void removeListener(PreviewCacheListener *listener);
    // While paused (after render crashes) no design is read: a design shows
    // its picture from memory or from its stored PNG, decoded on the calling
    // thread, and otherwise the loading image; a fill has nothing to do.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    bool isFillActive() const { return m_fill.active; }
    // Stops the sweeper, the workers and the disk writer; images the disk
    // writer still holds are not written. A second call does nothing.
    void shutdown();

    // Why the design shows the error tile: its file could not be opened, its
    // bytes read as its format held no design (in this session, or in an
    // earlier read of the unchanged file), or its digest is quarantined;
    // null when none is known (the design may not have been read yet). A
    // file this session read since it was rewritten says what its bytes
    // are now, whatever digest its record still keeps.
    // Copies of one design share their picture, but a file that could not
    // be opened is that file's failure alone, while no record of the design
    // has given its picture: a record whose file is away shows the picture,
    // as the records of an unplugged stick show the one stored before, in
    // whichever order the records are read.
    DesignFailure failure(const QSharedPointer<IFile> &file);

    // The record read under the path key now keeps its digest: the digest
    // found by that read is not needed any more.
    void forgetDigestFoundByPath(const QByteArray &pathKey);
    // For tests: how many digests found by path are kept.
    int digestsFoundByPathCount() const { return int(m_digestsByPathKey.size()); }

    QImage loadingImage() const { return m_loadingImage; }
    QImage errorImage() const { return m_errorImage; }
    // The previews folder, ending in "/".
    QString previewsFolder();
    PreviewRequestQueue &queue() { return m_queue; }
    const FillProgress &fillProgress() const { return m_fill; }

signals:
    void previewWorkStarted();
    void previewRenderTotal(int total);
    void previewRenderProgress(int done, int total);
    void previewWorkFinished();
    void metadataReady(DesignMetaData metadata);
    // A request finished: with an image, or without one when none of its
    // files could be opened (or a synchronous ask by path found the digest).
    // contentHash is empty when none was found; the numbers are the file's
    // size and modification time when it was read, else 0.
    void designProcessed(QByteArray requestKey, QByteArray contentHash, qulonglong statFileSize,
                         qulonglong statModificationDate);
    // A request ended with the error tile (after designProcessed of the
    // same request); failure() now says why.
    void designFailed(QByteArray requestKey, QByteArray contentHash);
    // Error tiles of designs whose file could not be opened were dropped:
    // asked again, such a design is read once more.
    void accessFailuresForgotten();

private slots:
    void previewLoaded(QByteArray requestKey, QByteArray contentHash, QImage image, int targetSize,
                       qulonglong statFileSize, qulonglong statModificationDate);
    void onSweeperRenderTotal(QSet<QByteArray> missingKeys, QList<PreviewRequestQueue::Request> missingRequests,
                              int generation);

private:
    struct CachedPreview
    {
        QImage image;
        int sizeClass = 0; // 0: full size; else the longest side it was made for
    };

    struct WaitingListener
    {
        PreviewCacheListener *listener = nullptr;
        QSharedPointer<IFile> file;
    };

    void start();
    void stopSweeper();
    // The design's digest: its record's, else the one its file had when this
    // session read it; empty when unknown.
    QByteArray knownDigest(const IFile &file) const;
    // The key the design's preview and failure are kept under once its
    // digest is known (PreviewRequestQueue::designKey); else empty.
    QByteArray previewKey(const IFile &file) const;
    // The design's stored PNG at the size class, kept in memory, while
    // paused; the loading image when there is none that decodes.
    QImage storedPreviewWhilePaused(const QByteArray &key, int sizeClass);
    // The read of a synchronous ask, made once at a time with the workers'
    // (PreviewRequestQueue::claim): the outcome of the caller's own read,
    // with the keys of the queued requests it took; none when a worker read
    // the design meanwhile, whose result this delivers.
    std::optional<PreviewPipelineWorker::RenderOutcome> readOnce(const PreviewRequestQueue::Request &request,
                                                                QList<QByteArray> *takenKeys);
    // After the caller has kept readOnce's result: those who waited for the
    // requests it took are called back, and the fill counts the design done.
    void answerTakenRequests(const QByteArray &key, const QList<QByteArray> &takenKeys,
                             const PreviewPipelineWorker::RenderOutcome &outcome);
    // The synchronous read by path of preview() and readByPathNow; null
    // when a worker's read by path answered it.
    QImage readByPath(const QSharedPointer<IFile> &file);
    void requestPreview(const QByteArray &key, const QSharedPointer<IFile> &file, int sizeClass,
                        PreviewCacheListener *listener);
    bool isRegistered(const QByteArray &key, PreviewCacheListener *listener, const IFile *file) const;
    // The error tile is the design's answer until its failure is forgotten,
    // which views hear of: the call back of an earlier ask, still on its
    // way, would only bring it again.
    void forgetAskOfFailed(const QByteArray &key, const QByteArray &pathKey, PreviewCacheListener *listener,
                           const IFile *file);
    void forgetListenersOf(const QList<QByteArray> &keys);
    void insertImage(const QByteArray &key, const QImage &image, int sizeClass);
    // The design's picture in memory, under any of its keys; none while
    // only the error tile is known.
    std::optional<CachedPreview> pictureOf(const QByteArray &digest);
    // The design has its picture: records whose files a request for it
    // could not open show it too, as the records of a folder that is away
    // show the picture stored before.
    void showPictureWhereUnopened(const QByteArray &digest, const CachedPreview &picture);
    // The same without telling the views; true when a record was released.
    // A result's own listeners are called back first: a view that repaints
    // on accessFailuresForgotten finds the result already, and its call
    // back would bring nothing new.
    bool releaseUnopened(const QByteArray &digest, const CachedPreview &picture);
    // After a synchronous read of the path that gave the digest, with the
    // file's size and time then: kept for isKnownUndrawable when the read
    // found the design undrawable, dropped when it drew it.
    void noteSynchronousRead(const QString &path, const QByteArray &digest, quint64 fileSize,
                             quint64 modificationDate);
    // The failure this session's last read of the file found, while the
    // file still has the size and time it had then; null otherwise, and
    // for a file that could not be opened.
    DesignFailure failureOfLastRead(const QString &path) const;
    // Calls back, and forgets, the listeners waiting for the key.
    void callListeners(const QByteArray &key);
    void noteRequestFinished(const QByteArray &key);

    QImage m_loadingImage;
    QImage m_errorImage;
    PreviewRequestQueue m_queue;
    DiskWriter m_diskWriter;
    QList<PreviewPipelineWorker *> m_workers;
    PreviewSweeper *m_sweeper = nullptr;
    FillProgress m_fill;
    int m_generation = 0;
    int m_lastReportedDone = 0;
    QCache<QByteArray, CachedPreview> m_images;
    GlobalSettings m_settings;
    QString m_previewsFolder; // read from the settings on first use and after clear()
    QMultiHash<QByteArray, WaitingListener> m_listeners;
    // By path key, the digest each design had when it was read by its path,
    // for as long as its record keeps none. The library keeps no digest for
    // a record that no longer describes its file (saved again, or still
    // being copied when it was scanned); such a design is found under this
    // one, so that its tile does not ask for it under its path, and have it
    // read, after every read. Every other entry goes as soon as the metadata
    // updater gives the record the digest (forgetDigestFoundByPath), right
    // after the read or once a library operation lets it: dropped only when
    // a tile asked again, the entries of a fill that no tile shows would
    // stay, one for each design of the library. A rescan that brings a
    // record up to date clears the cache and this with it.
    QHash<QByteArray, QByteArray> m_digestsByPathKey;
    // A read of this session that found a file's design undrawable: the
    // digest it read, and the file's size and modification time then.
    struct UndrawableRead
    {
        QByteArray digest;
        quint64 fileSize = 0;
        quint64 modificationDate = 0;
    };
    // By path key, the last such read of each file. The library's record
    // keeps the digest, size and time of the scan until a rescan: judged by
    // those, a file rewritten since was read again by every catalog.
    QHash<QByteArray, UndrawableRead> m_undrawableReads;
    bool m_paused = false;
};
