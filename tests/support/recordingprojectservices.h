#pragma once

#include "library/projectcontrollerservices.h"

#include <QString>
#include <QStringList>

class IFilterModel;

// Stands in for the screens' models and the preview pipeline behind the
// library controller and writes down what it is asked to do, one entry per
// call: "sweep N", "clear", "retry N", "flush", "forget", "render <file name>",
// "trim N MiB", "filter begin", "filter end".
class RecordingProjectServices : public ProjectControllerServices
{
public:
    RecordingProjectServices();
    ~RecordingProjectServices() override;

    std::unique_ptr<ProjectModels> createModels(const QSharedPointer<Project> &project) override;
    std::unique_ptr<IMetaDataUpdater> createMetaDataUpdater(const QSharedPointer<Project> &project,
                                                            const MetaDataUpdaterCallbacks &callbacks,
                                                            const std::function<void()> &afterSweepFinished) override;
    bool isFillActive() const override { return fillActive; }
    void startSweep(const QList<QSharedPointer<IFile>> &files) override;
    void clearPreviews() override;
    void retryUnopenedDesigns(const QList<QSharedPointer<IFile>> &files) override;
    void renderPreviewNow(const QSharedPointer<IFile> &file) override;
    bool isKnownUndrawable(const QSharedPointer<IFile> &) override { return false; }
    void trimPreviewsFolder(const QList<QSharedPointer<IFile>> &files, int maxMegabytes) override;

    // The folder the filter model reports as selected.
    QString selectedFolder;
    bool fillActive = false;
    // Given to the updaters made so far.
    MetaDataUpdaterCallbacks callbacks;
    std::function<void()> afterSweepFinished;
    // Run by renderPreviewNow, e.g. to give the design a digest.
    std::function<void(const QSharedPointer<IFile> &)> onRender;
    QStringList calls;
    int modelsCreated = 0;
    int updatersCreated = 0;
};
