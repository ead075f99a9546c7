#pragma once

#include "framework/gui/dragdrophelper.h"
#include "library/dropanalysis.h"

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class Project;
class ProjectModels;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QWidget;

// Decides what dropped files and folders, and a folder chosen with Add
// folder, mean for the library: new folders are handed to the window to add,
// returned folders to rescan, folders named like a missing one to relocate;
// loose designs have their folders offered; the folder filter then moves to
// the result. The controller changes the library only through its signals,
// whose receivers finish their work before the emit returns.
class DropController : public QObject
{
    Q_OBJECT

public:
    DropController(QWidget *window, const QSharedPointer<Project> &project, ProjectModels *models);
    ~DropController() override;

    // The entry of the window's Add folder command.
    void addFolderPaths(const QStringList &folders);

    // The window forwards its own drag events here.
    void dragEnterEvent(QDragEnterEvent *event);
    void dragMoveEvent(QDragMoveEvent *event);
    void dropEvent(QDropEvent *event);

signals:
    void addFoldersRequested(const QStringList &folders);
    void rescanRequested();
    void relocationRequested(const QString &missingFolder, const QString &newLocation, bool offerAddAsNew);

public slots:
    void itemsDropped(const QStringList &paths);

private:
    DropAnalysis classifyDrop(const QStringList &paths);
    QStringList handleFolderResults(const DropAnalysis &analysis);
    QStringList offerFolders(QList<DropFolderGroup> offered, QStringList &files);
    void revealDesignFile(const QString &path, bool rescanIfNotFound);
    void explainUnusableDrop(int count);

    QWidget *m_window;
    QSharedPointer<Project> m_project;
    ProjectModels *m_models;
    DragDropHelper m_dragDrop;
};
