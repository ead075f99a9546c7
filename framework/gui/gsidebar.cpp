/*
 * Wraps one content widget in a scroll area: a splitter, or a plain widget with a column layout.
 * The constructor sets exactly one of m_splitter and m_layout, and the other methods choose their
 * path by which one is not null. Boxes must be added before restoreState, which visits only those
 * already in the list.
 */
#include "framework/gui/gsidebar.h"

#include "framework/core/gsettingsbase.h"
#include "framework/gui/gsidebarbox.h"

#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

GSideBar::GSideBar(QWidget *parent, bool useSplitter)
    : QScrollArea(parent)
{
    QWidget *content;
    if (useSplitter) {
        m_splitter = new QSplitter(Qt::Vertical);
        m_splitter->setChildrenCollapsible(false);
        content = m_splitter;
    } else {
        content = new QWidget;
        m_layout = new QVBoxLayout(content);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
    }
    setWidget(content);
    setWidgetResizable(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GSideBar::onScroll);
}

void GSideBar::addBox(GSideBarBox *box)
{
    m_boxes.append(box);
    if (m_splitter)
        m_splitter->addWidget(box);
    else
        m_layout->addWidget(box);
}

void GSideBar::addStretch()
{
    if (m_layout)
        m_layout->addStretch(100);
}

void GSideBar::addBottomWidget(QWidget *widget)
{
    if (m_splitter)
        m_splitter->addWidget(widget);
    else
        m_layout->addWidget(widget, 0, Qt::AlignBottom);
}

void GSideBar::saveState(GSettingsBase &settings) const
{
    for (const GSideBarBox *box : m_boxes) {
        if (box->isCollapsible())
            settings.setValue(box->objectName() + QStringLiteral("-expanded"), box->isExpanded());
    }
    // An unnamed side bar stores no splitter state, since its key would be the bare "Splitter"
    // that other unnamed ones would share.
    if (m_splitter && !objectName().isEmpty())
        settings.setValue(objectName() + QStringLiteral("Splitter"), m_splitter->saveState());
}

void GSideBar::restoreState(GSettingsBase &settings)
{
    // Without a stored value a box opens expanded; this also covers boxes that saveState skipped
    // because they cannot be collapsed.
    for (GSideBarBox *box : std::as_const(m_boxes))
        box->setExpanded(settings.value(box->objectName() + QStringLiteral("-expanded"), true).toBool());
    if (m_splitter && !objectName().isEmpty())
        m_splitter->restoreState(settings.value(objectName() + QStringLiteral("Splitter")).toByteArray());
}

QSize GSideBar::minimumSizeHint() const
{
    // With the scroll bar switched off, the content must fit completely. Otherwise only the width
    // is reserved, including the scroll bar even while it is hidden: content 200 wide and a bar of
    // 15 give 215. The height can stay small because the content scrolls.
    const QSize content = m_splitter ? m_splitter->minimumSizeHint() : m_layout->minimumSize();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return content;
    return QSize(content.width() + verticalScrollBar()->sizeHint().width(), minimumHeight());
}

void GSideBar::onScroll(int)
{
}
