#include "previews/metadataupdater.h"

#include "framework/properties/changebracket.h"
#include "framework/properties/gundostack.h"
#include "library/project.h"
#include "library/thread.h"
#include "library/threadpool.h"
#include "previews/previewrequestqueue.h"
#include "tracking/metrics.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFileInfo>

#include <utility>

namespace {

qint64 monotonicMs()
{
    static const QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return since.elapsed();
}

} // namespace

MetaDataUpdater::MetaDataUpdater(const QSharedPointer<Project> &project, std::function<bool()> isBusy,
                                 std::function<bool()> saveProject, std::function<bool()> autosaveAllowed,
                                 QObject *parent)
    : QObject(parent)
    , m_project(project)
    , m_isBusy(std::move(isBusy))
    , m_saveProject(std::move(saveProject))
    , m_autosaveAllowed(std::move(autosaveAllowed))
    , m_clock(monotonicMs)
{
}

MetaDataUpdater::~MetaDataUpdater() = default;

void MetaDataUpdater::setClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(monotonicMs);
}

void MetaDataUpdater::applyMetadata(const DesignMetaData &metadata)
{
    if (m_isBusy()) {
        PendingUpdate update;
        update.kind = PendingUpdate::Metadata;
        update.metadata = metadata;
        m_pending.append(update);
        return;
    }
    applyMetadataNow(metadata);
}

void MetaDataUpdater::onDesignProcessed(const QByteArray &requestKey, const QByteArray &contentHash,
                                        qulonglong statFileSize, qulonglong statModificationDate)
{
    // A request keyed by the digest already: the record has it.
    if (!PreviewRequestQueue::isPathKey(requestKey) || contentHash.isEmpty())
        return;
    if (m_isBusy()) {
        PendingUpdate update;
        update.kind = PendingUpdate::ContentHash;
        update.requestKey = requestKey;
        update.contentHash = contentHash;
        update.statFileSize = statFileSize;
        update.statModificationDate = statModificationDate;
        m_pending.append(update);
        return;
    }
    applyContentHashNow(requestKey, contentHash, statFileSize, statModificationDate);
}

void MetaDataUpdater::onPreviewWorkStarted()
{
    m_processedCount = 0;
    m_formatErrorCount = 0;
    m_changesSinceSave = 0;
    m_autosaveStart = m_clock();
}

void MetaDataUpdater::onPreviewWorkFinished()
{
    m_saveProject();
    Metrics::submitEvent(QStringLiteral("hlm sweep finished"),
                         {{QStringLiteral("num processed"), m_processedCount},
                          {QStringLiteral("num format errors"), m_formatErrorCount}});
    m_autosaveStart = -1;
    m_changesSinceSave = 0;
}

void MetaDataUpdater::flush()
{
    // Rebuilt by the next lookup, so files the operation added are found.
    m_fileIndex.clear();
    const QList<PendingUpdate> pending = std::exchange(m_pending, {});
    for (const PendingUpdate &update : pending) {
        if (update.kind == PendingUpdate::Metadata)
            applyMetadataNow(update.metadata);
        else
            applyContentHashNow(update.requestKey, update.contentHash, update.statFileSize,
                                update.statModificationDate);
    }
}

void MetaDataUpdater::forgetFileIndex()
{
    m_fileIndex.clear();
}

void MetaDataUpdater::applyMetadataNow(const DesignMetaData &metadata)
{
    const QSharedPointer<IFile> file = findFile(metadata.path);
    if (!file)
        return;
    // The record was made from the file as a scan saw it, and the read may
    // have seen it since it was rewritten: a design read well then takes
    // what a rescan of the file would give it. A read of a file that has
    // changed since is stale; so is one of bytes the record no longer
    // describes that held no design, which this session's failures keep.
    const bool recordBehind =
        metadata.statFileSize != file->fileSize() || metadata.statModificationDate != file->modificationDate();
    if (recordBehind
        && (metadata.readFailed || !fileIsAsRead(metadata.path, metadata.statFileSize, metadata.statModificationDate)))
        return;
    if (metadata.readFailed) {
        ++m_formatErrorCount;
        return;
    }
    {
        ChangeBracket bracket;
        if (recordBehind) {
            file->setFileSize(metadata.statFileSize);
            file->setModificationDate(metadata.statModificationDate);
            file->setContentHash(metadata.contentHash);
        }
        ThreadPool *pool = m_project->threadPool();
        QList<int> ids;
        ids.reserve(metadata.threads.size());
        for (const DesignMetaData::ThreadEntry &entry : metadata.threads)
            ids.append(pool->findOrAddThread(QColor::fromRgb(entry.color), entry.description, entry.chart)->id());
        file->setName(metadata.name);
        file->setDesignSize(metadata.designSize);
        file->setStitchCount(metadata.stitchCount);
        file->setThreadIds(ids);
    }
    markModified();
    ++m_processedCount;
    noteChangeApplied();
}

void MetaDataUpdater::applyContentHashNow(const QByteArray &requestKey, const QByteArray &contentHash,
                                          quint64 statFileSize, quint64 statModificationDate)
{
    const QSharedPointer<IFile> file = findFile(PreviewRequestQueue::pathOf(requestKey));
    if (!file || statFileSize != file->fileSize() || statModificationDate != file->modificationDate())
        return;
    // A record read by its path for its details has its digest already:
    // the library file stays as it is.
    if (file->contentHash() != contentHash) {
        {
            ChangeBracket bracket;
            file->setContentHash(contentHash);
        }
        markModified();
        noteChangeApplied();
    }
    emit digestStored(requestKey);
}

bool MetaDataUpdater::fileIsAsRead(const QString &path, quint64 statFileSize, quint64 statModificationDate)
{
    // Taken as the workers take it when they read.
    const QFileInfo info(path);
    return info.isFile() && quint64(info.size()) == statFileSize
           && quint64(info.lastModified().toSecsSinceEpoch()) == statModificationDate;
}

QSharedPointer<IFile> MetaDataUpdater::findFile(const QString &path)
{
    if (m_fileIndex.isEmpty()) {
        const QList<QSharedPointer<IFile>> files = m_project->files();
        m_fileIndex.reserve(files.size());
        for (const QSharedPointer<IFile> &file : files)
            m_fileIndex.insert(file->path(), file);
    }
    return m_fileIndex.value(path);
}

void MetaDataUpdater::markModified()
{
    // Written without undo; the library must still count as modified.
    m_project->undoStack()->resetClean();
}

void MetaDataUpdater::noteChangeApplied()
{
    ++m_changesSinceSave;
    // Outside a sweep, changes never save by themselves.
    if (!m_autosaveAllowed() || m_autosaveStart < 0)
        return;
    if (m_changesSinceSave < autosaveChangeThreshold || m_clock() - m_autosaveStart < autosaveIntervalMs)
        return;
    m_saveProject();
    m_changesSinceSave = 0;
    m_autosaveStart = m_clock();
}
