#pragma once

#include <QToolButton>

// A tool button that shows only its icon, never takes the keyboard focus and
// lights up under the mouse.
class GImageButton : public QToolButton
{
public:
    GImageButton(const QIcon &icon, QWidget *parent);
};
