#include "library/projectcontrollerservices.h"

namespace {

class IdleMetaDataUpdater : public IMetaDataUpdater
{
public:
    void flush() override {}
    void forgetFileIndex() override {}
};

} // namespace

std::unique_ptr<ProjectModels> StandaloneProjectServices::createModels(const QSharedPointer<Project> &project)
{
    return createProjectModels(project);
}

// Ignores the project and the callbacks, so this updater never calls back into its owner.
std::unique_ptr<IMetaDataUpdater> StandaloneProjectServices::createMetaDataUpdater(const QSharedPointer<Project> &,
                                                                                 const MetaDataUpdaterCallbacks &,
                                                                                 const std::function<void()> &)
{
    return std::make_unique<IdleMetaDataUpdater>();
}
