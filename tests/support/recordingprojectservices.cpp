/*
 * Answers a project controller with small fakes that append to one shared calls list, so entries
 * from the filter model, the updater and the services themselves stand in the order they happened.
 * createModels and createMetaDataUpdater hand ownership of the new fake to the caller, while the
 * fake keeps a plain reference back, so the services object must outlive it. No sweep runs here:
 * startSweep only writes an entry, and whoever holds the object can call the stored callbacks
 * itself.
 */
#include "tests/support/recordingprojectservices.h"

#include "library/ifile.h"
#include "library/ifiltermodel.h"
#include "library/selectionmodel.h"

#include <QFileInfo>

namespace {

class RecordingFilterModel : public IFilterModel
{
public:
    explicit RecordingFilterModel(RecordingProjectServices &services)
        : m_services(services)
    {
    }
    void beginUpdate() override { m_services.calls.append(QStringLiteral("filter begin")); }
    void endUpdate() override { m_services.calls.append(QStringLiteral("filter end")); }
    // Read from the services at each call, so a new selectedFolder shows at once, while
    // setDirectory leaves it unchanged.
    QString directory() const override { return m_services.selectedFolder; }
    void setDirectory(const QString &) override {}
    void setTags(const QStringList &) override {}
    void setFileType(const QString &) override {}
    void setSizeRange(const QSizeF &, const QSizeF &, bool) override {}
    void setSearchExpression(const QString &) override {}
    void setFavoritesOnly(bool) override {}
    void refresh() override {}
    QStringList tags() const override { return {}; }
    QList<QSharedPointer<IFile>> filteredFiles() const override { return {}; }
    int directoryFileCount() const override { return 0; }

private:
    RecordingProjectServices &m_services;
};

class RecordingModels : public ProjectModels
{
public:
    RecordingModels(RecordingProjectServices &services, const QSharedPointer<Project> &project)
        : m_filter(services)
        , m_selection(project)
    {
    }
    ISelectionModel *selectionModel() const override { return &m_selection; }
    IFilterModel *filterModel() const override { return &m_filter; }

private:
    // The getters are const but hand out non-const pointers, hence mutable.
    mutable RecordingFilterModel m_filter;
    mutable SelectionModel m_selection;
};

class RecordingUpdater : public IMetaDataUpdater
{
public:
    explicit RecordingUpdater(RecordingProjectServices &services)
        : m_services(services)
    {
    }
    void flush() override { m_services.calls.append(QStringLiteral("flush")); }
    void forgetFileIndex() override { m_services.calls.append(QStringLiteral("forget")); }

private:
    RecordingProjectServices &m_services;
};

} // namespace

RecordingProjectServices::RecordingProjectServices() = default;

RecordingProjectServices::~RecordingProjectServices() = default;

std::unique_ptr<ProjectModels> RecordingProjectServices::createModels(const QSharedPointer<Project> &project)
{
    ++modelsCreated;
    return std::make_unique<RecordingModels>(*this, project);
}

std::unique_ptr<IMetaDataUpdater> RecordingProjectServices::createMetaDataUpdater(
    const QSharedPointer<Project> &, const MetaDataUpdaterCallbacks &given, const std::function<void()> &after)
{
    ++updatersCreated;
    // Each new updater overwrites these two, so they belong to the one made last.
    callbacks = given;
    afterSweepFinished = after;
    return std::make_unique<RecordingUpdater>(*this);
}

void RecordingProjectServices::startSweep(const QList<QSharedPointer<IFile>> &files)
{
    calls.append(QStringLiteral("sweep %1").arg(files.size()));
}

void RecordingProjectServices::clearPreviews()
{
    calls.append(QStringLiteral("clear"));
}

void RecordingProjectServices::retryUnopenedDesigns(const QList<QSharedPointer<IFile>> &files)
{
    calls.append(QStringLiteral("retry %1").arg(files.size()));
}

void RecordingProjectServices::renderPreviewNow(const QSharedPointer<IFile> &file)
{
    // The entry goes in before onRender runs, so whatever that function causes to be recorded
    // follows it.
    calls.append(QStringLiteral("render ") + QFileInfo(file->path()).fileName());
    if (onRender)
        onRender(file);
}

void RecordingProjectServices::trimPreviewsFolder(const QList<QSharedPointer<IFile>> &files, int maxMegabytes)
{
    // The file count comes first, then the limit: 3 files and 64 give "trim 3 64 MiB".
    calls.append(QStringLiteral("trim %1 %2 MiB").arg(files.size()).arg(maxMegabytes));
}
