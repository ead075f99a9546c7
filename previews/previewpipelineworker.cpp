#include "previews/previewpipelineworker.h"

#include "embroidery/embpattern.h"
#include "embroidery/embroideryio.h"
#include "embroidery/embthread.h"
#include "framework/core/glogstream.h"
#include "library/globalsettings.h"
#include "previews/designfile.h"
#include "previews/diskwriter.h"
#include "previews/previewrenderer.h"
#include "previews/quarantinelist.h"
#include "previews/rendercrashguard.h"
#include "previews/rendersupport.h"
#include "previews/unreadabledesigns.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

constexpr double renderSize = 400.0;

// Closes the crash guard's bracket on every way out, exceptions included.
struct RenderBracket
{
    RenderBracket() { RenderCrashGuard::beginRender(); }
    ~RenderBracket() { RenderCrashGuard::endRender(); }
    RenderBracket(const RenderBracket &) = delete;
    RenderBracket &operator=(const RenderBracket &) = delete;
};

// The file at the path opened: whatever the queue kept of its not opening
// no longer holds. True when it kept something.
bool forgetNotOpening(PreviewRequestQueue *queue, const QString &path)
{
    const QByteArray key = PreviewRequestQueue::pathKey(path);
    return queue->isUnopened(key) && !queue->forgetAccessFailures({key}).isEmpty();
}

} // namespace

PreviewPipelineWorker::PreviewPipelineWorker(PreviewRequestQueue *queue, DiskWriter *diskWriter)
    : m_queue(queue)
    , m_diskWriter(diskWriter)
{
}

void PreviewPipelineWorker::run()
{
    // The crash guard's marker stays set while the worker goes from one
    // design to the next, also while the fill waits for room at the disk
    // writer, and is cleared once it waits for work: set and cleared around
    // every design, or every preview a slow disk stored, the settings
    // store's syncs made the two workers take turns. Each render still
    // brackets itself, which writes nothing inside this bracket.
    std::optional<RenderBracket> busy;
    for (;;) {
        PreviewRequestQueue::Lease lease = m_queue->take([&busy] { busy.reset(); });
        if (lease.isNull())
            return;
        if (!busy)
            busy.emplace();
        const PreviewRequestQueue::Request request = lease.request();
        // A fill's request comes with a place at the writer, so that its
        // preview is neither lost nor waits there.
        const DiskWriter::Origin origin = lease.isFill() ? DiskWriter::Origin::Fill : DiskWriter::Origin::Interactive;
        RenderOutcome outcome;
        NewPreview toWrite;
        renderUnstored(request, outcome, toWrite, m_queue, m_diskWriter);
        // The key leaves the rendering set before its result is on its way,
        // and stays taken until the cache has the result: held until after
        // the emit, a request made once the result had arrived (after the
        // cache was cleared, or for another size) was dropped as a duplicate
        // of a render that had already ended, and its tile waited for ever;
        // freed at once, each paint while the result was on its way read the
        // design again.
        lease.handOver();
        if (outcome.hasMetadata)
            emit metadataReady(outcome.metadata);
        const int targetSize = request.size < 400 ? request.size : 0;
        emit previewLoaded(request.key, outcome.contentHash, outcome.image, targetSize, outcome.statFileSize,
                           outcome.statModificationDate);
        // Encoded once the picture is on its way: the tile does not wait for
        // it. A synchronous ask that waited for this read does, and takes the
        // result, and the new PNG where it needs the full picture.
        storePreview(toWrite, m_diskWriter, origin);
        m_queue->resultStored(request.key);
    }
}

PreviewPipelineWorker::RenderOutcome PreviewPipelineWorker::renderRequest(const PreviewRequestQueue::Request &request,
                                                                          DiskWriter *diskWriter,
                                                                          PreviewRequestQueue *queue,
                                                                          DiskWriter::Origin origin)
{
    RenderOutcome outcome;
    NewPreview toWrite;
    renderUnstored(request, outcome, toWrite, queue, diskWriter);
    storePreview(toWrite, diskWriter, origin);
    return outcome;
}

// After the render's own bracket, and on the thread that rendered, so that the
// encoding of two renderers' previews does not wait for one writer thread.
void PreviewPipelineWorker::storePreview(const NewPreview &preview, DiskWriter *diskWriter, DiskWriter::Origin origin)
{
    const QByteArray png = preview.image.isNull() ? QByteArray() : encodePng(preview.image);
    if (!png.isEmpty()) {
        diskWriter->enqueue(preview.path, png, origin);
        return;
    }
    if (!preview.image.isNull())
        gWarning("PreviewPipelineWorker") << "failed to encode preview for" << preview.path;
    if (origin == DiskWriter::Origin::Fill)
        diskWriter->releaseFillPlace();
}

void PreviewPipelineWorker::renderUnstored(const PreviewRequestQueue::Request &request, RenderOutcome &outcome,
                                           NewPreview &toWrite, PreviewRequestQueue *queue,
                                           const DiskWriter *diskWriter)
{
    try {
        std::optional<QByteArray> bytes;
        if (PreviewRequestQueue::isPathKey(request.key)) {
            // Only the design's bytes give its digest.
            DesignFailure notRead;
            bytes = readDesignFileWithinLimit(request.path, &notRead);
            if (!bytes) {
                queue->markFailed(request.key, notRead);
                outcome.image = errorTile();
                return;
            }
            outcome.reopened = forgetNotOpening(queue, request.path);
            const QFileInfo info(request.path);
            outcome.statFileSize = quint64(info.size());
            outcome.statModificationDate = quint64(info.lastModified().toSecsSinceEpoch());
            outcome.contentHash = QCryptographicHash::hash(*bytes, QCryptographicHash::Md5);
        } else {
            // A read of one of its files by path, still storing its PNG, would
            // otherwise be followed by a second read of the same bytes.
            queue->waitForReadsByPath(request);
            outcome.contentHash = PreviewRequestQueue::digestOf(request.key);
            // Read before as this format and held no design: read again only
            // once the file changed. Asked before the stored preview, which
            // the same bytes may have given read as another format.
            const DesignFailure remembered =
                UnreadableDesigns::rememberedFailure(request.folder, outcome.contentHash, request.paths());
            if (!remembered.isNull()) {
                queue->markFailed(request.key, remembered);
                outcome.image = errorTile();
                return;
            }
            // The digest is known: a stored preview spares reading the design.
            outcome.image = loadCachedPreview(previewFilePathForFolder(request.folder, outcome.contentHash),
                                              request.size, diskWriter);
            if (!outcome.image.isNull())
                return;
        }
        renderDesign(request, std::move(bytes), outcome, toWrite, queue, diskWriter);
    } catch (...) {
        queue->markFailed(outcome.contentHash.isEmpty() ? request.key : failureKey(request, outcome.contentHash));
        outcome.image = errorTile();
        toWrite = {};
    }
}

QByteArray PreviewPipelineWorker::failureKey(const PreviewRequestQueue::Request &request, const QByteArray &digest)
{
    return PreviewRequestQueue::isPathKey(request.key) ? PreviewRequestQueue::designKey(digest, request.path)
                                                       : request.key;
}

std::optional<QByteArray> PreviewPipelineWorker::readFirstThatOpens(const PreviewRequestQueue::Request &request,
                                                                    RenderOutcome &outcome, QString *path,
                                                                    DesignFailure *notRead, PreviewRequestQueue *queue)
{
    // A file known not to open comes last: it is read again only when no
    // other record of the design opens.
    QStringList candidates = request.paths();
    std::stable_partition(candidates.begin(), candidates.end(), [queue](const QString &candidate) {
        return !queue->isUnopened(PreviewRequestQueue::pathKey(candidate));
    });
    for (const QString &candidate : std::as_const(candidates)) {
        *path = candidate;
        // Taken before the read: a file that changes meanwhile is read again
        // next time rather than judged by a read of its older bytes.
        const QFileInfo info(candidate);
        outcome.statFileSize = quint64(info.size());
        outcome.statModificationDate = quint64(info.lastModified().toSecsSinceEpoch());
        std::optional<QByteArray> bytes = readDesignFileWithinLimit(candidate, notRead);
        if (bytes)
            outcome.reopened = forgetNotOpening(queue, candidate);
        if (bytes || !notRead->isAccessFailure())
            return bytes;
        // The file is at fault, not the bytes: its failure stays with its
        // path, until another record of the design gives its picture.
        queue->markUnopened(PreviewRequestQueue::pathKey(candidate), *notRead,
                            PreviewRequestQueue::digestOf(request.key));
    }
    outcome.statFileSize = 0;
    outcome.statModificationDate = 0;
    return std::nullopt;
}

// From the digest on, both kinds of request go the same way: a quarantined
// design is never read again; otherwise it is read (unless the request by
// path has read it already), parsed, drawn, and the picture set aside for
// the disk writer. A request by path also learns the design's metadata, and
// takes a preview stored under the digest instead of drawing it again.
void PreviewPipelineWorker::renderDesign(const PreviewRequestQueue::Request &request, std::optional<QByteArray> bytes,
                                         RenderOutcome &outcome, NewPreview &toWrite,
                                         PreviewRequestQueue *queue, const DiskWriter *diskWriter)
{
    const bool byPath = PreviewRequestQueue::isPathKey(request.key);
    const QByteArray digest = outcome.contentHash;
    if (QuarantineList::instance().containsHash(digest)) {
        QuarantineList::instance().updatePath(digest, request.path);
        // Kept as failed, so that a tile asking at another size gets the
        // error tile it has instead of a new request for the same one.
        queue->markFailed(failureKey(request, digest), {DesignFailure::Quarantined, {}});
        outcome.image = errorTile();
        return;
    }

    DesignFailure notRead;
    QString path = request.path;
    if (!byPath) {
        bytes = readFirstThatOpens(request, outcome, &path, &notRead, queue);
        // No file of the design could be opened: no picture, and nothing
        // learned about its bytes (a copy elsewhere may still be read).
        if (!bytes && notRead.isAccessFailure())
            return;
    }
    // From here a reader and the renderer run on the design's bytes: a crash
    // in them is what the next start must find. Opening the file, and a
    // stored PNG, set no marker (each set is a synced write of the settings).
    RenderBracket bracket;
    RenderCrashGuard::simulateCrashIfListed(path);

    QString reason;
    QSharedPointer<Embroidery::EmbPattern> pattern;
    if (bytes)
        pattern = Embroidery::EmbroideryIO::readByteArray(path, *bytes, &reason);
    // A design with nothing to draw goes the way of one that held none: the
    // error tile, no metadata, and remembered until its file changes.
    const DesignFailure failure = !bytes     ? notRead
                                  : !pattern ? DesignFailure{DesignFailure::Unreadable, reason}
                                  : !PreviewRenderer::hasSomethingToDraw(*pattern)
                                      ? DesignFailure{DesignFailure::NothingToDraw, {}}
                                      : DesignFailure{};
    if (!failure.isNull()) {
        queue->markFailed(failureKey(request, digest), failure);
        if (bytes) {
            UnreadableDesigns::remember(request.folder, digest, path, outcome.statFileSize,
                                        outcome.statModificationDate, failure);
        }
        if (byPath) {
            if (failure.kind == DesignFailure::NothingToDraw)
                gWarning("PreviewPipelineWorker") << "nothing to draw, rendering error tile for" << request.path;
            else
                gWarning("PreviewPipelineWorker") << "parse failed, rendering error tile for" << request.path;
            outcome.hasMetadata = true;
            outcome.metadata.path = request.path;
            outcome.metadata.requestKey = request.key;
            outcome.metadata.readFailed = true;
            outcome.metadata.contentHash = digest;
            outcome.metadata.statFileSize = outcome.statFileSize;
            outcome.metadata.statModificationDate = outcome.statModificationDate;
        }
        outcome.image = errorTile();
        return;
    }
    if (!byPath)
        UnreadableDesigns::forget(request.folder, digest, path);

    const QString pngPath = previewFilePathForFolder(request.folder, digest);
    if (byPath) {
        outcome.hasMetadata = true;
        outcome.metadata = extractMetaData(pattern, request, outcome.statFileSize, outcome.statModificationDate);
        outcome.metadata.contentHash = digest;
        outcome.image = loadCachedPreview(pngPath, request.size, diskWriter);
        if (!outcome.image.isNull())
            return;
    }
    const QImage image = PreviewRenderer().render(pattern, renderSize);
    if (image.isNull()) {
        queue->markFailed(failureKey(request, digest));
        outcome.image = errorTile();
        return;
    }
    toWrite.path = pngPath;
    toWrite.image = image;
    outcome.image = scaleToSize(image, request.size);
}

QImage PreviewPipelineWorker::loadCachedPreview(const QString &pngPath, int size, const DiskWriter *diskWriter)
{
    QImage image;
    if (QFileInfo::exists(pngPath)) {
        image = QImage(pngPath);
    } else if (diskWriter) {
        const QByteArray png = diskWriter->pendingPng(pngPath);
        if (!png.isEmpty())
            image = QImage::fromData(png, "PNG");
    }
    // A file that does not decode (cut short, or not a PNG) counts as absent,
    // so the design is rendered and the file replaced.
    if (image.isNull())
        return QImage();
    return scaleToSize(image, size);
}

QImage PreviewPipelineWorker::scaleToSize(const QImage &image, int size)
{
    if (size > 0 && size < qMax(image.width(), image.height()))
        return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage PreviewPipelineWorker::errorTile()
{
    // Decoded once; copies share the pixels until someone writes to them.
    static const QImage tile(QStringLiteral(":/render-error.png"));
    return tile;
}

DesignMetaData PreviewPipelineWorker::extractMetaData(const QSharedPointer<Embroidery::EmbPattern> &pattern,
                                                      const PreviewRequestQueue::Request &request,
                                                      quint64 statFileSize, quint64 statModificationDate)
{
    DesignMetaData metadata;
    metadata.path = request.path;
    metadata.requestKey = request.key;
    metadata.name = pattern->name();
    const QRectF bounds = pattern->boundingRect();
    metadata.designSize = QSizeF(bounds.width() / 10.0, bounds.height() / 10.0);
    metadata.stitchCount = pattern->pointCount();
    for (const QSharedPointer<Embroidery::EmbThread> &thread : pattern->threads()) {
        const QString chart = thread->chart().isEmpty() ? thread->brand() : thread->chart();
        metadata.threads.append({thread->color(), thread->description(), chart});
    }
    metadata.readFailed = false;
    metadata.statFileSize = statFileSize;
    metadata.statModificationDate = statModificationDate;
    return metadata;
}
