/*
 * Filters chosen event types away from an object, with helpers that make the filter a child of its
 * target.
 */
#include "framework/gui/eventeater.h"

#include <QEvent>

EventEater::EventEater(QObject *parent, bool eatWheel, bool eatShortcutOverride)
    : QObject(parent)
    , m_eatWheel(eatWheel)
    , m_eatShortcutOverride(eatShortcutOverride)
{
}

bool EventEater::eventFilter(QObject *watched, QEvent *event)
{
    if ((m_eatWheel && event->type() == QEvent::Wheel)
        || (m_eatShortcutOverride && event->type() == QEvent::ShortcutOverride)) {
        // Returning true only stops delivery to the watched object; an event left accepted would
        // count as used up here.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void eatWheelEvents(QObject *target)
{
    target->installEventFilter(new EventEater(target, true, false));
}

void eatShortcutOverrides(QObject *target)
{
    target->installEventFilter(new EventEater(target, false, true));
}
