/*
 * Builds the side bar and sits between the selection model and its two panels: one slot takes the
 * model's signal and passes the same list of files to both.
 */
#include "ui/panels/rightsidebar.h"

#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"
#include "library/iselectionmodel.h"
#include "ui/panels/colorsbox.h"
#include "ui/panels/propertiesbox.h"

RightSidebar::RightSidebar(QWidget *parent, const QSharedPointer<Project> &project, ISelectionModel *selectionModel)
    : GSideBar(parent, true)
    , m_project(project)
{
    setObjectName(QStringLiteral("rightSidebar"));
    setThemedStyleSheet(this, &borderlessScrollAreaStyleSheet);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_properties = new PropertiesBox(this, project);
    m_colors = new ColorsBox(this);
    addBox(m_properties);
    addBox(m_colors);
    connect(selectionModel, &ISelectionModel::selectionChanged, this, &RightSidebar::onSelectionChanged);
    // The connection reports only later changes, so the empty list gives both panels a defined
    // start.
    m_properties->setSelectedFiles({});
    m_colors->setSelectedFiles({});
}

RightSidebar::~RightSidebar() = default;

int RightSidebar::preferredWidth() const
{
    // The wider panel decides: 180 and 220 give 220.
    return qMax(m_colors->preferredWidth(), m_properties->minimumContentWidth());
}

void RightSidebar::onSelectionChanged(const QList<QSharedPointer<IFile>> &files)
{
    m_properties->setSelectedFiles(files);
    m_colors->setSelectedFiles(files);
}
