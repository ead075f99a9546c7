#pragma once

class IFilterModel;

// The filter and selection models made for one library and owned by the
// library controller; the screens reach them through the controller.
class ProjectModels
{
public:
    virtual ~ProjectModels() = default;

    virtual IFilterModel *filterModel() const = 0;
};
