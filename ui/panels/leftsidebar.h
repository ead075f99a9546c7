#pragma once

#include "framework/gui/gsidebar.h"

#include <QSharedPointer>

class DirectoriesBox;
class GSettingsBase;
class IFilterModel;
class Project;
class TagsBox;

// The left side bar: the folders panel above the tags panel. Passes the
// folders panel's add and remove requests on to the window.
class LeftSidebar : public GSideBar
{
    Q_OBJECT

public:
    LeftSidebar(QWidget *parent, const QSharedPointer<Project> &project, IFilterModel *filterModel);
    ~LeftSidebar() override;

    int preferredWidth() const;
    // Called right after the side bar's own restoreState and saveState.
    void restoreExtraState(GSettingsBase &settings);
    void saveExtraState(GSettingsBase &settings) const;

    DirectoriesBox *directoriesBox() const { return m_directories; }
    TagsBox *tagsBox() const { return m_tags; }

signals:
    void removeSelectedDirectory();
    void addFolderRequested();

private:
    QSharedPointer<Project> m_project;
    DirectoriesBox *m_directories;
    TagsBox *m_tags;
};
