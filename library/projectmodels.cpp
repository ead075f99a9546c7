/*
 * Builds the selection and filter models of one project and ties them together. Each filterChanged
 * signal carries the designs that pass, and the selection is cut down to those. One owner object
 * holds both models and destroys them in a fixed order.
 */
#include "library/projectmodels.h"

#include "library/filtermodel.h"
#include "library/selectionmodel.h"

#include <QSet>

namespace {

class OwnedProjectModels : public ProjectModels
{
public:
    OwnedProjectModels(std::unique_ptr<SelectionModel> selection, std::unique_ptr<FilterModel> filter)
        : m_selection(std::move(selection))
        , m_filter(std::move(filter))
    {
    }
    ~OwnedProjectModels() override
    {
        // The filter goes first: its last signals may still reach the selection.
        m_filter.reset();
        m_selection.reset();
    }

    // The pointer stays owned here and is valid only as long as this object lives.
    ISelectionModel *selectionModel() const override { return m_selection.get(); }
    IFilterModel *filterModel() const override { return m_filter.get(); }

private:
    std::unique_ptr<SelectionModel> m_selection;
    std::unique_ptr<FilterModel> m_filter;
};

// Drops from the selection the designs the filter no longer lets through.
void narrowSelection(ISelectionModel *selection, const QList<QSharedPointer<IFile>> &passing)
{
    // Designs are matched by object address, not by path.
    QSet<const IFile *> shown;
    shown.reserve(passing.size());
    for (const QSharedPointer<IFile> &file : passing)
        shown.insert(file.data());
    QList<QSharedPointer<IFile>> kept = selection->selection();
    const qsizetype removed = kept.removeIf([&](const QSharedPointer<IFile> &file) { return !shown.contains(file.data()); });
    // With A, B, C selected and A, C, D passing, B goes and A, C is set; if nothing was removed,
    // the selection is not set again.
    if (removed > 0)
        selection->setSelection(kept);
}

} // namespace

std::unique_ptr<ProjectModels> createProjectModels(const QSharedPointer<Project> &project,
                                                   std::function<bool()> sweepRunning)
{
    auto selection = std::make_unique<SelectionModel>(project);
    auto filter = std::make_unique<FilterModel>(project, std::move(sweepRunning));
    // Moving the unique_ptr below leaves the model at the same address, so the captured pointer
    // stays good.
    ISelectionModel *target = selection.get();
    QObject::connect(filter.get(), &IFilterModel::filterChanged, target,
                     [target](const QList<QSharedPointer<IFile>> &files) { narrowSelection(target, files); });
    return std::make_unique<OwnedProjectModels>(std::move(selection), std::move(filter));
}
