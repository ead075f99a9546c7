#pragma once

#include "library/projectcontrollerservices.h"

class PreviewCache;

// The library controller's services on the real preview pipeline: the
// library's filter and selection models, with the filter told when a preview
// fill runs; a metadata updater fed by the cache's results; sweeps, clearing,
// retries of designs that could not be opened and synchronous renders
// through the cache; and the previews-folder trim.
class PreviewProjectServices : public ProjectControllerServices
{
public:
    // The cache must outlive every model and updater made here.
    explicit PreviewProjectServices(PreviewCache &cache);

    std::unique_ptr<ProjectModels> createModels(const QSharedPointer<Project> &project) override;
    // The updater hears of the results, fill starts and fill ends; at the end
    // of a fill it saves first, then `afterSweepFinished` runs.
    std::unique_ptr<IMetaDataUpdater> createMetaDataUpdater(const QSharedPointer<Project> &project,
                                                            const MetaDataUpdaterCallbacks &callbacks,
                                                            const std::function<void()> &afterSweepFinished) override;
    bool isFillActive() const override;
    void startSweep(const QList<QSharedPointer<IFile>> &files) override;
    void clearPreviews() override;
    void retryUnopenedDesigns(const QList<QSharedPointer<IFile>> &files) override;
    void renderPreviewNow(const QSharedPointer<IFile> &file) override;
    bool isKnownUndrawable(const QSharedPointer<IFile> &file) override;
    void trimPreviewsFolder(const QList<QSharedPointer<IFile>> &files, int maxMegabytes) override;

private:
    PreviewCache &m_cache;
};
