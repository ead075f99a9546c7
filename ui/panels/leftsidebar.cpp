/*
 * Stacks the two panels in the order they are added, relays the folders panel's signals as its own
 * and passes the saved state of open folders through to it. The constructor creates both panels,
 * which the other methods then use without a check.
 */
#include "ui/panels/leftsidebar.h"

#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "ui/panels/directoriesbox.h"
#include "ui/panels/tagsbox.h"

LeftSidebar::LeftSidebar(QWidget *parent, const QSharedPointer<Project> &project, IFilterModel *filterModel)
    : GSideBar(parent, true)
    , m_project(project)
{
    setObjectName(QStringLiteral("leftSidebar"));
    setThemedStyleSheet(this, &borderlessScrollAreaStyleSheet);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_directories = new DirectoriesBox(this, project, filterModel);
    addBox(m_directories);
    connect(m_directories, &DirectoriesBox::removeSelectedDirectory, this, &LeftSidebar::removeSelectedDirectory);
    connect(m_directories, &DirectoriesBox::addFolderRequested, this, &LeftSidebar::addFolderRequested);
    m_tags = new TagsBox(this, project, filterModel);
    addBox(m_tags);
}

LeftSidebar::~LeftSidebar() = default;

int LeftSidebar::preferredWidth() const
{
    // The tags panel alone decides the width; the folders panel has no say in it.
    return m_tags->preferredWidth();
}

void LeftSidebar::restoreExtraState(GSettingsBase &settings)
{
    // Only the folders panel has extra state here, so the settings object goes straight to it.
    m_directories->restoreExpandedFolders(settings);
}

void LeftSidebar::saveExtraState(GSettingsBase &settings) const
{
    m_directories->saveExpandedFolders(settings);
}
