#pragma once

#include <QWidget>

class GExpandingTitle;
class QAction;
class QLayout;
class QVBoxLayout;

// One panel of a side bar: a title row above one content widget, which the
// box owns. Collapsing (when allowed) hides the content; the title stays.
// The object name forms the settings key of the expanded state.
class GSideBarBox : public QWidget
{
public:
    GSideBarBox(const QString &title, QWidget *parent, int topLine);

    QWidget *contentWidget() const { return m_content; }
    QLayout *contentLayout() const;
    // Deletes the current content.
    void setContentWidget(QWidget *widget);
    void setContentLayout(QLayout *layout);
    void addTitleAction(QAction *action);
    void setCollapsible(bool collapsible);
    bool isCollapsible() const;
    // Emits nothing.
    void setExpanded(bool expanded);
    bool isExpanded() const;
    // Shows or hides a widget of the box and lets the sizes follow at once.
    // The content must have a layout.
    void setWidgetVisible(QWidget *widget, bool visible);

    GExpandingTitle *title() const { return m_title; }

private:
    void setContentVisible(bool visible);

    QVBoxLayout *m_layout;
    GExpandingTitle *m_title;
    QWidget *m_content;
};
