/*
 * Holds the selection as one list that is replaced whole on each change and announced with
 * selectionChanged. The model observes the library's file list from construction on, and a change
 * there prunes the selection through the same setter. Because the list shares ownership of its
 * designs, one that has left the library stays valid until the pruning drops it.
 */
#include "library/selectionmodel.h"

#include "framework/properties/changemanager.h"
#include "library/project.h"

#include <QSet>

SelectionModel::SelectionModel(const QSharedPointer<Project> &project)
    : m_project(project)
{
    m_project->fileList()->addObserver(this);
}

SelectionModel::~SelectionModel()
{
    // The manager can be gone before this model, and then nothing is left to unregister from.
    if (ChangeManager *manager = ChangeManager::instanceIfAlive())
        manager->removeAllObservations(this);
}

void SelectionModel::setSelection(const QList<QSharedPointer<IFile>> &files)
{
    m_selection = files;
    emit selectionChanged(m_selection);
}

void SelectionModel::selectAll()
{
    setSelection(m_project->files());
}

void SelectionModel::clearSelection()
{
    setSelection({});
}

void SelectionModel::observableChanged(Observable *)
{
    if (m_selection.isEmpty())
        return;
    const QList<QSharedPointer<IFile>> files = m_project->files();
    // Raw pointers are enough for the lookup, since `files` keeps the designs alive meanwhile.
    QSet<const IFile *> inLibrary;
    inLibrary.reserve(files.size());
    for (const QSharedPointer<IFile> &file : files)
        inLibrary.insert(file.data());
    QList<QSharedPointer<IFile>> kept;
    kept.reserve(m_selection.size());
    for (const QSharedPointer<IFile> &file : std::as_const(m_selection)) {
        if (inLibrary.contains(file.data()))
            kept.append(file);
    }
    // Kept is a subsequence of the selection: the same length means unchanged.
    if (kept.size() != m_selection.size())
        setSelection(kept);
}
