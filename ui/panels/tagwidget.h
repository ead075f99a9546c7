#pragma once

#include "framework/properties/observer.h"

#include <QFrame>
#include <QList>
#include <QSharedPointer>

class FlowLayout;
class GUndoMacro;
class Project;
class PropertyStringList;
class QComboBox;
class QPushButton;
class TagLabel;

// The tag editor of the properties panel: the tags of the selected designs
// as chips, and a combo box to add a tag to all of them. Every add or remove
// is one undo step; the editor follows changes made elsewhere (undo, the
// tags panel) through observation.
class TagWidget : public QFrame, public Observer
{
    Q_OBJECT

public:
    TagWidget(const QSharedPointer<Project> &project, QWidget *parent);
    ~TagWidget() override;

    // The library's list of all tags, offered in the combo box.
    void setAllTagsProperty(PropertyStringList *allTags);
    // The tags of each selected design, in selection order.
    void setTagProperties(const QList<PropertyStringList *> &tagProperties);
    const QList<TagLabel *> &tagLabels() const { return m_labels; }
    QComboBox *comboBox() const { return m_comboBox; }
    QPushButton *addButton() const { return m_addButton; }

    void observableChanged(Observable *observable) override;

signals:
    void ensureVisible(QWidget *widget);

public slots:
    void addTag(const QString &tag);

private slots:
    void removeTag(TagLabel *tag);
    void addPressed();
    void updateAddButtonState(const QString &tag);

private:
    void fillTagComboBox();
    void updateTagLabels();
    void beginTagMacro(const QString &text);
    void endTagMacro();

    FlowLayout *m_flowLayout;
    QComboBox *m_comboBox;
    QPushButton *m_addButton;
    QList<TagLabel *> m_labels;
    PropertyStringList *m_allTags = nullptr;
    QList<PropertyStringList *> m_tagProperties;
    QSharedPointer<Project> m_project;
    QSharedPointer<GUndoMacro> m_macro;
    bool m_macroOpen = false;
};
