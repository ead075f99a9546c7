#pragma once

#include <QObject>

// An event filter that swallows wheel and/or shortcut-override events of the
// object it filters. The event is left unaccepted, so Qt offers a wheel event
// to the parent widgets (a scrolled panel scrolls instead of the field
// changing) and an unaccepted shortcut override lets the window's shortcut
// fire. Lives as a child of the filtered object.
class EventEater : public QObject
{
public:
    EventEater(QObject *parent, bool eatWheel, bool eatShortcutOverride);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_eatWheel;
    bool m_eatShortcutOverride;
};

// Installs an EventEater for wheel events only on the target.
void eatWheelEvents(QObject *target);
// Installs an EventEater for shortcut-override events only on the target.
void eatShortcutOverrides(QObject *target);
