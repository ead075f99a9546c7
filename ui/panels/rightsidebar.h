#pragma once

#include "framework/gui/gsidebar.h"
#include "library/ifile.h"

#include <QList>
#include <QSharedPointer>

class ColorsBox;
class ISelectionModel;
class Project;
class PropertiesBox;

// The right side bar: the properties panel above the colours panel, both
// fed with every new selection.
class RightSidebar : public GSideBar
{
    Q_OBJECT

public:
    RightSidebar(QWidget *parent, const QSharedPointer<Project> &project, ISelectionModel *selectionModel);
    ~RightSidebar() override;

    int preferredWidth() const;
    PropertiesBox *propertiesBox() const { return m_properties; }
    ColorsBox *colorsBox() const { return m_colors; }

public slots:
    void onSelectionChanged(const QList<QSharedPointer<IFile>> &files);

private:
    QSharedPointer<Project> m_project;
    PropertiesBox *m_properties;
    ColorsBox *m_colors;
};
