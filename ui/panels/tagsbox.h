#pragma once

#include "framework/gui/gsidebarbox.h"
#include "framework/properties/observer.h"
#include "library/tagoperations.h"

#include <QSharedPointer>
#include <QStringList>

class IFilterModel;
class Project;
class QAction;
class QLabel;
class QToolButton;
class TagListWidget;

// The "Tags" panel: the library's tags in a list whose selection is the
// tag filter, the commands to add, rename and remove tags with their name
// checks and confirmations, and a tip that Ctrl+click combines tags.
class TagsBox : public GSideBarBox, public Observer
{
    Q_OBJECT

public:
    TagsBox(QWidget *parent, const QSharedPointer<Project> &project, IFilterModel *filterModel);
    ~TagsBox() override;

    int preferredWidth() const;
    // True when the name may become a tag; otherwise explains why.
    bool checkTagName(const QString &name);

    TagListWidget *tagList() const { return m_tagList; }
    QList<QAction *> commands() const { return m_commands; }
    QAction *renameAction() const { return m_renameAction; }
    QWidget *combineHint() const { return m_combineHint; }
    QToolButton *combineHintButton() const { return m_combineHintButton; }

    void observableChanged(Observable *observable) override;

public slots:
    void onTagAdded(const QString &name);
    void onTagRenamed(const QString &oldName, const QString &newName);
    void removeTags(const QStringList &tags);
    void removeUnusedTags();
    void clearTagFilter();

private:
    void createTagList();
    void createButtons();
    void createCombineHint(QWidget *container);
    QAction *addCommand(const QString &text, const QString &icon, const QString &trackingName, bool needsSelection);
    void onSelectedTagsChanged(const QStringList &tags);
    void updateCombineHint();
    void refreshTagList();
    void recordTagFilter(const QStringList &tags);

    QSharedPointer<Project> m_project;
    IFilterModel *m_filterModel;
    TagOperations m_tagOperations;
    TagListWidget *m_tagList = nullptr;
    QAction *m_renameAction = nullptr;
    QAction *m_removeAction = nullptr;
    QWidget *m_combineHint = nullptr;
    QLabel *m_combineHintLabel = nullptr;
    QToolButton *m_combineHintButton = nullptr;
    QList<QAction *> m_commands;
    bool m_updatingTagList = false;
    int m_reportedTagCount = -1;
};
