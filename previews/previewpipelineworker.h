#pragma once

#include "previews/designmetadata.h"
#include "previews/diskwriter.h"
#include "previews/previewrequestqueue.h"

#include <QByteArray>
#include <QImage>
#include <QSharedPointer>
#include <QThread>

#include <optional>

namespace Embroidery {
class EmbPattern;
}

// A thread that serves preview requests from the queue until it is closed.
// An existing PNG in the previews folder, or one the disk writer still
// holds for it, is used when there is one;
// otherwise the design is read, drawn at 400 pixels, and the picture encoded
// as PNG on this thread and handed to the disk writer, into the place the
// queue reserved for it when it is the fill's. Requests by path also yield
// the design's digest and its metadata; a request by digest reads the first
// of its records whose file opens. Quarantined designs are never read, and
// every run of a design reader and the renderer is bracketed by the
// render-crash guard (the PNG is encoded after the bracket); a preview that
// comes from its stored PNG opens no bracket.
class PreviewPipelineWorker : public QThread
{
    Q_OBJECT

public:
    struct RenderOutcome
    {
        // Never null after renderRequest but for a request by digest none of
        // whose files could be opened: the failures are their paths', and
        // the design's bytes may still be read from another record.
        QImage image;
        QByteArray contentHash; // raw MD5; empty when the file was not read
        bool hasMetadata = false;
        DesignMetaData metadata;
        quint64 statFileSize = 0; // only on the "path:" route
        quint64 statModificationDate = 0;
        // A file the queue knew not to open was read: the queue forgot that
        // it did not (PreviewRequestQueue::isUnopened).
        bool reopened = false;
    };

    // Both outlive the worker.
    PreviewPipelineWorker(PreviewRequestQueue *queue, DiskWriter *diskWriter);

    // The whole work of one request, on the calling thread, the PNG's
    // encoding included. Never throws, never waits for the disk; failures
    // give the error tile and mark the failed key in the queue: a file that
    // cannot be opened its path key, bytes that hold no design their design
    // key (the digest read as the file's format). Origin Fill: a place at the
    // disk writer was reserved for the preview, and is given back when the
    // request leaves none.
    static RenderOutcome renderRequest(const PreviewRequestQueue::Request &request, DiskWriter *diskWriter,
                                       PreviewRequestQueue *queue,
                                       DiskWriter::Origin origin = DiskWriter::Origin::Interactive);

    // The preview from the PNG file scaled to the size, or from the PNG the
    // disk writer (when given) holds for it; null when there is none or it
    // does not decode.
    static QImage loadCachedPreview(const QString &pngPath, int size, const DiskWriter *diskWriter = nullptr);
    // Fits the image into size x size when it is larger; 0 keeps it.
    static QImage scaleToSize(const QImage &image, int size);
    static QImage errorTile();
    static DesignMetaData extractMetaData(const QSharedPointer<Embroidery::EmbPattern> &pattern,
                                          const PreviewRequestQueue::Request &request, quint64 statFileSize,
                                          quint64 statModificationDate);

signals:
    // targetSize 0 stands for 400 pixels.
    void previewLoaded(QByteArray requestKey, QByteArray contentHash, QImage image, int targetSize,
                       qulonglong statFileSize, qulonglong statModificationDate);
    // Emitted before previewLoaded of the same request.
    void metadataReady(DesignMetaData metadata);

protected:
    void run() override;

private:
    // A picture drawn by this request, for the previews folder.
    struct NewPreview
    {
        QString path;
        QImage image;
    };

    // Everything of renderRequest but storing a new preview, which comes
    // back in toWrite.
    static void renderUnstored(const PreviewRequestQueue::Request &request, RenderOutcome &outcome,
                               NewPreview &toWrite, PreviewRequestQueue *queue, const DiskWriter *diskWriter);
    static void renderDesign(const PreviewRequestQueue::Request &request, std::optional<QByteArray> bytes,
                             RenderOutcome &outcome, NewPreview &toWrite, PreviewRequestQueue *queue,
                             const DiskWriter *diskWriter);
    // The key a failure of the design's bytes is kept under.
    static QByteArray failureKey(const PreviewRequestQueue::Request &request, const QByteArray &digest);
    // The bytes of the first of the request's files that can be opened,
    // with its path and the file's size and time in the outcome; the others'
    // failures are kept under their path keys. Nothing when none opens, or
    // when a file is refused for what it is (too large): notRead says why.
    static std::optional<QByteArray> readFirstThatOpens(const PreviewRequestQueue::Request &request,
                                                        RenderOutcome &outcome, QString *path, DesignFailure *notRead,
                                                        PreviewRequestQueue *queue);
    static void storePreview(const NewPreview &preview, DiskWriter *diskWriter, DiskWriter::Origin origin);

    PreviewRequestQueue *m_queue;
    DiskWriter *m_diskWriter;
};
