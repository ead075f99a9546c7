/*
 * Event filters that suppress or hasten tool tips, and the functions that spread them over a
 * widget tree. Each watched object gets a filter of its own as its child, so a filter lives
 * exactly as long as the object and needs no removal.
 */
#include "framework/gui/tooltipfilters.h"

#include <QCursor>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

ToolTipIgnore::ToolTipIgnore(QObject *parent)
    : QObject(parent)
{
}

bool ToolTipIgnore::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the delivery here, before the widget's own tool-tip handling.
    if (event->type() == QEvent::ToolTip)
        return true;
    return QObject::eventFilter(watched, event);
}

ToolTipOnEnter::ToolTipOnEnter(QObject *parent)
    : QObject(parent)
{
}

bool ToolTipOnEnter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        // The duration of -1 lets Qt derive the display time from the length of the text.
        if (auto *widget = qobject_cast<QWidget *>(watched))
            QToolTip::showText(QCursor::pos(), widget->toolTip(), widget, QRect(), -1);
    }
    return QObject::eventFilter(watched, event);
}

namespace {

template<typename Filter>
void installOnTree(QObject *root)
{
    root->installEventFilter(new Filter(root));
    // findChildren() leaves out root itself, hence the separate filter above.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        widget->installEventFilter(new Filter(widget));
}

} // namespace

void ignoreToolTips(QObject *root)
{
    installOnTree<ToolTipIgnore>(root);
}

void showToolTipsOnEnter(QObject *root)
{
    installOnTree<ToolTipOnEnter>(root);
}
