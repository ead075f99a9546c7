#include "previews/previewprojectservices.h"

#include "library/ifile.h"
#include "library/projectmodels.h"
#include "previews/metadataupdater.h"
#include "previews/previewcache.h"
#include "previews/previewfoldertrimmer.h"

PreviewProjectServices::PreviewProjectServices(PreviewCache &cache)
    : m_cache(cache)
{
}

std::unique_ptr<ProjectModels> PreviewProjectServices::createModels(const QSharedPointer<Project> &project)
{
    PreviewCache *cache = &m_cache;
    return createProjectModels(project, [cache] { return cache->isFillActive(); });
}

std::unique_ptr<IMetaDataUpdater> PreviewProjectServices::createMetaDataUpdater(
    const QSharedPointer<Project> &project, const MetaDataUpdaterCallbacks &callbacks,
    const std::function<void()> &afterSweepFinished)
{
    auto updater = std::make_unique<MetaDataUpdater>(project, callbacks.isBusy, callbacks.saveProject,
                                                     callbacks.autosaveAllowed);
    MetaDataUpdater *target = updater.get();
    QObject::connect(&m_cache, &PreviewCache::metadataReady, target, &MetaDataUpdater::applyMetadata);
    QObject::connect(&m_cache, &PreviewCache::designProcessed, target, &MetaDataUpdater::onDesignProcessed);
    QObject::connect(&m_cache, &PreviewCache::previewWorkStarted, target, &MetaDataUpdater::onPreviewWorkStarted);
    QObject::connect(&m_cache, &PreviewCache::previewWorkFinished, target, &MetaDataUpdater::onPreviewWorkFinished);
    QObject::connect(target, &MetaDataUpdater::digestStored, &m_cache, &PreviewCache::forgetDigestFoundByPath);
    // Made after the updater's own, so the library is saved before the trim.
    if (afterSweepFinished)
        QObject::connect(&m_cache, &PreviewCache::previewWorkFinished, target, afterSweepFinished);
    return updater;
}

bool PreviewProjectServices::isFillActive() const
{
    return m_cache.isFillActive();
}

void PreviewProjectServices::startSweep(const QList<QSharedPointer<IFile>> &files)
{
    m_cache.startSweep(files);
}

void PreviewProjectServices::clearPreviews()
{
    m_cache.clear();
}

void PreviewProjectServices::retryUnopenedDesigns(const QList<QSharedPointer<IFile>> &files)
{
    m_cache.forgetAccessFailures(files);
}

void PreviewProjectServices::renderPreviewNow(const QSharedPointer<IFile> &file)
{
    // Only a read by path gives the details. A record with its digest is
    // otherwise read by the digest, and one without may be answered from a
    // digest found by an earlier read that its record could not take (the
    // file was rewritten meanwhile), at every ask.
    if (!file->hasStitches())
        m_cache.readByPathNow(file);
    else
        m_cache.preview(file, 400, nullptr);
}

bool PreviewProjectServices::isKnownUndrawable(const QSharedPointer<IFile> &file)
{
    return m_cache.isKnownUndrawable(file);
}

void PreviewProjectServices::trimPreviewsFolder(const QList<QSharedPointer<IFile>> &files, int maxMegabytes)
{
    PreviewFolderTrimmer(maxMegabytes).removeOrphans(files);
}
