/*
 * Sets up a flat tool button whose style sheet removes the frame and adds a background on hover.
 */
#include "framework/gui/gimagebutton.h"

GImageButton::GImageButton(const QIcon &icon, QWidget *parent)
    : QToolButton(parent)
{
    setIcon(icon);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QToolButton { background-color: transparent; border: 0 }"
                                 "QToolButton:hover { background-color: palette(light) }"));
}
