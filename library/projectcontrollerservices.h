#pragma once

#include "library/imetadataupdater.h"
#include "library/projectmodels.h"

#include <QList>
#include <QSharedPointer>

#include <functional>
#include <memory>

class IFile;
class Project;

// What the library controller needs of the layers above the library: the
// filter and selection models, and the preview pipeline (its cache, sweeps,
// metadata updater and previews-folder budget). The application fills it in;
// tests fill it with a recorder.
class ProjectControllerServices
{
public:
    virtual ~ProjectControllerServices() = default;

    // The models of a newly created library.
    virtual std::unique_ptr<ProjectModels> createModels(const QSharedPointer<Project> &project) = 0;
    // The updater of a newly created library, connected to the preview
    // results. When a preview sweep ends, the updater handles that first and
    // `afterSweepFinished` runs after it. Both connections end with the
    // updater.
    virtual std::unique_ptr<IMetaDataUpdater> createMetaDataUpdater(const QSharedPointer<Project> &project,
                                                                    const MetaDataUpdaterCallbacks &callbacks,
                                                                    const std::function<void()> &afterSweepFinished) = 0;
    // A preview fill is in progress.
    virtual bool isFillActive() const = 0;
    // Starts making the previews that the designs still lack.
    virtual void startSweep(const QList<QSharedPointer<IFile>> &files) = 0;
    // Forgets the previews held in memory.
    virtual void clearPreviews() = 0;
    // The designs were found again in their folders by a scan that changed
    // nothing: those that could not be opened before (missing, not
    // permitted) are read again.
    virtual void retryUnopenedDesigns(const QList<QSharedPointer<IFile>> &files) = 0;
    // Reads and renders the design at once, so its digest and metadata reach
    // the library before the call returns (nothing happens while previews are
    // paused).
    virtual void renderPreviewNow(const QSharedPointer<IFile> &file) = 0;
    // The design's file was read and holds nothing to draw (no design,
    // nothing but jumps, or a design that stopped the preview maker), and it
    // has not changed since: a read would tell nothing new.
    virtual bool isKnownUndrawable(const QSharedPointer<IFile> &file) = 0;
    // Deletes previews of designs not in the list once the previews folder is
    // larger than the limit.
    virtual void trimPreviewsFolder(const QList<QSharedPointer<IFile>> &files, int maxMegabytes) = 0;
};

// The services of a library without previews: the library's own filter and
// selection models, and preview calls that do nothing. Used until the
// application installs its own.
class StandaloneProjectServices : public ProjectControllerServices
{
public:
    std::unique_ptr<ProjectModels> createModels(const QSharedPointer<Project> &project) override;
    std::unique_ptr<IMetaDataUpdater> createMetaDataUpdater(const QSharedPointer<Project> &project,
                                                            const MetaDataUpdaterCallbacks &callbacks,
                                                            const std::function<void()> &afterSweepFinished) override;
    bool isFillActive() const override { return false; }
    void startSweep(const QList<QSharedPointer<IFile>> &) override {}
    void clearPreviews() override {}
    void retryUnopenedDesigns(const QList<QSharedPointer<IFile>> &) override {}
    void renderPreviewNow(const QSharedPointer<IFile> &) override {}
    bool isKnownUndrawable(const QSharedPointer<IFile> &) override { return false; }
    void trimPreviewsFolder(const QList<QSharedPointer<IFile>> &, int) override {}
};
