#pragma once

#include <QString>

// The grid filter of one library, as the library operations use it: a bracket
// that holds back its recomputation while many records change, and the
// folder the user selected in the folder tree.
class IFilterModel
{
public:
    virtual ~IFilterModel() = default;

    // Changes between the two calls are ignored; the filter recomputes once
    // at the end. Brackets nest.
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
    // The selected folder, empty when none is selected.
    virtual QString directory() const = 0;
};
