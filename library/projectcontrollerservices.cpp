#include "library/projectcontrollerservices.h"

#include "library/ifiltermodel.h"

namespace {

class UnfilteredModel : public IFilterModel
{
public:
    void beginUpdate() override {}
    void endUpdate() override {}
    QString directory() const override { return QString(); }
};

class UnfilteredModels : public ProjectModels
{
public:
    IFilterModel *filterModel() const override { return &m_filter; }

private:
    mutable UnfilteredModel m_filter;
};

class IdleMetaDataUpdater : public IMetaDataUpdater
{
public:
    void flush() override {}
    void forgetFileIndex() override {}
};

} // namespace

std::unique_ptr<ProjectModels> StandaloneProjectServices::createModels(const QSharedPointer<Project> &)
{
    return std::make_unique<UnfilteredModels>();
}

std::unique_ptr<IMetaDataUpdater> StandaloneProjectServices::createMetaDataUpdater(const QSharedPointer<Project> &,
                                                                                 const MetaDataUpdaterCallbacks &,
                                                                                 const std::function<void()> &)
{
    return std::make_unique<IdleMetaDataUpdater>();
}
