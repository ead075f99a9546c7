#pragma once

#include <QSharedPointer>

#include <functional>
#include <memory>

class IFilterModel;
class ISelectionModel;
class Project;

// The filter and selection models made for one library and owned by the
// library controller; the screens reach them through the controller.
class ProjectModels
{
public:
    virtual ~ProjectModels() = default;

    virtual ISelectionModel *selectionModel() const = 0;
    virtual IFilterModel *filterModel() const = 0;
};

// The library's selection and filter models, wired so that a filter change
// never leaves selected designs that the grid no longer shows. sweepRunning
// tells the filter whether a preview fill runs (none when empty).
std::unique_ptr<ProjectModels> createProjectModels(const QSharedPointer<Project> &project,
                                                   std::function<bool()> sweepRunning = {});
