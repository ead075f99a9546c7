/*
 * Stacks a title row and a replaceable content widget in a column without gaps. A toggle from the
 * title and a call to setExpanded both end in setContentVisible, which acts on the current
 * m_content, so replacing the content needs no new connection.
 */
#include "framework/gui/gsidebarbox.h"

#include "framework/gui/gexpandingtitle.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"

#include <QVBoxLayout>

GSideBarBox::GSideBarBox(const QString &title, QWidget *parent, int topLine)
    : QWidget(parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_title = new GExpandingTitle(title, this, topLine);
    m_layout->addWidget(m_title);
    connect(m_title, &GExpandingTitle::toggleExpanded, this, &GSideBarBox::setContentVisible);
    m_content = new QWidget(this);
    m_layout->addWidget(m_content);
    setThemedStyleSheet(this, comboBoxPopupStyleSheet);
}

QLayout *GSideBarBox::contentLayout() const
{
    return m_content->layout();
}

void GSideBarBox::setContentWidget(QWidget *widget)
{
    m_layout->removeWidget(m_content);
    // The old content is destroyed at once, so pointers from contentWidget() or contentLayout()
    // become invalid. The new widget must not be the current one or a child of it.
    delete m_content;
    m_content = widget;
    widget->setParent(this);
    m_layout->addWidget(widget);
}

void GSideBarBox::setContentLayout(QLayout *layout)
{
    // QWidget does not replace a layout it already has, so the content must not have one yet.
    m_content->setLayout(layout);
}

void GSideBarBox::addTitleAction(QAction *action)
{
    m_title->addAction(action);
}

void GSideBarBox::setCollapsible(bool collapsible)
{
    m_title->setCollapsible(collapsible);
}

bool GSideBarBox::isCollapsible() const
{
    return m_title->isCollapsible();
}

void GSideBarBox::setExpanded(bool expanded)
{
    m_title->setExpanded(expanded);
    // The content is switched here directly instead of waiting for the title's toggleExpanded
    // signal.
    setContentVisible(expanded);
}

bool GSideBarBox::isExpanded() const
{
    return m_title->isExpanded();
}

void GSideBarBox::setContentVisible(bool visible)
{
    // Whatever widget is the content when the state changes.
    m_content->setVisible(visible);
}

void GSideBarBox::setWidgetVisible(QWidget *widget, bool visible)
{
    widget->setVisible(visible);
    // The inner layout is activated first, because the outer one takes its sizes from the content.
    if (QLayout *layout = m_content->layout())
        layout->activate();
    m_layout->activate();
}
