#pragma once

#include "framework/properties/observer.h"
#include "library/iselectionmodel.h"

class Project;

// The selected designs of one library, in the order they were given. Designs
// that leave the library leave the selection once the library's change
// bracket closes.
class SelectionModel : public ISelectionModel, public Observer
{
    Q_OBJECT

public:
    explicit SelectionModel(const QSharedPointer<Project> &project);
    ~SelectionModel() override;

    void setSelection(const QList<QSharedPointer<IFile>> &files) override;
    void selectAll() override;
    void clearSelection() override;
    QList<QSharedPointer<IFile>> selection() const override { return m_selection; }

    void observableChanged(Observable *observable) override;

private:
    QSharedPointer<Project> m_project;
    QList<QSharedPointer<IFile>> m_selection;
};
