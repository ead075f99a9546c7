#include "previews/previewsweeper.h"

#include "previews/quarantinelist.h"
#include "previews/unreadabledesigns.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

// How often the cancel flag is read, in folder entries and in requests.
constexpr int cancelCheckInterval = 256;

} // namespace

PreviewSweeper::PreviewSweeper(PreviewRequestQueue *queue, const QList<PreviewRequestQueue::Request> &requests,
                               const QString &previewsFolder, int generation)
    : m_queue(queue)
    , m_requests(requests)
    , m_previewsFolder(previewsFolder)
    , m_generation(generation)
{
}

void PreviewSweeper::cancel()
{
    m_cancelled.store(true, std::memory_order_relaxed);
}

QByteArray PreviewSweeper::keyFromFileName(const QString &fileName)
{
    return QByteArray::fromHex(fileName.chopped(4).toUtf8());
}

QList<PreviewRequestQueue::Request> PreviewSweeper::readsForDetails(const PreviewRequestQueue::Request &request)
{
    QList<PreviewRequestQueue::Request> reads;
    if (request.pathsWithoutDetails.isEmpty()
        || QuarantineList::instance().containsHash(PreviewRequestQueue::digestOf(request.key)))
        return reads;
    for (const QString &path : request.pathsWithoutDetails) {
        // Only a file that is there: a read by path that cannot open its
        // file gives the record the error tile, where its design's picture
        // shows while its folder is away.
        const QFileInfo file(path);
        if (file.isFile() && file.isReadable())
            reads.append({PreviewRequestQueue::pathKey(path), request.folder, path, 0});
    }
    return reads;
}

void PreviewSweeper::run()
{
    QSet<QByteArray> existing;
    QSet<QString> unreadable;
    const QString unreadablePattern = QLatin1Char('*') + QLatin1String(UnreadableDesigns::suffix);
    QDirIterator files(m_previewsFolder, {QStringLiteral("*.png"), unreadablePattern}, QDir::Files);
    for (int index = 0; files.hasNext(); ++index) {
        if (index % cancelCheckInterval == 0 && isCancelled())
            break;
        files.next();
        const QString name = files.fileName();
        if (name.endsWith(QLatin1String(UnreadableDesigns::suffix)))
            unreadable.insert(name);
        else
            existing.insert(keyFromFileName(name));
    }

    const QSet<QByteArray> failed = m_queue->failedKeys();
    QSet<QByteArray> missingKeys;
    QList<PreviewRequestQueue::Request> missingRequests;
    for (int index = 0; index < m_requests.size(); ++index) {
        if (index % cancelCheckInterval == 0 && isCancelled())
            break;
        const PreviewRequestQueue::Request &request = m_requests.at(index);
        if (failed.contains(request.key))
            continue;
        const QByteArray digest = PreviewRequestQueue::digestOf(request.key);
        // A design that held none when it was last read is left alone while
        // its file is unchanged; the queue answers its tile with the error.
        // Asked before the PNG, which the same bytes may have given read as
        // another format.
        if (!unreadable.isEmpty() && !digest.isEmpty()
            && unreadable.contains(UnreadableDesigns::recordFileName(digest, request.path))) {
            const DesignFailure failure =
                UnreadableDesigns::rememberedFailure(m_previewsFolder, digest, request.paths());
            if (!failure.isNull()) {
                m_queue->markFailed(request.key, failure);
                continue;
            }
        }
        // The details come from a read by path, which also stores the
        // preview when there is none yet.
        const QList<PreviewRequestQueue::Request> detailReads = readsForDetails(request);
        for (const PreviewRequestQueue::Request &read : detailReads) {
            missingRequests.append(read);
            missingKeys.insert(read.key);
        }
        if (!detailReads.isEmpty() || (!digest.isEmpty() && existing.contains(digest)))
            continue;
        missingRequests.append(request);
        missingKeys.insert(request.key);
    }

    if (!isCancelled())
        emit renderTotal(missingKeys, missingRequests, m_generation);
}
