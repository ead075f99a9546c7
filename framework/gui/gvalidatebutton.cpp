/*
 * Defers a message button's action with a zero timer.
 */
#include "framework/gui/gvalidatebutton.h"

#include <QTimer>

GValidateButton::GValidateButton(const QString &text)
    : m_text(text)
{
}

void GValidateButton::triggerExecution()
{
    // Deleting the button first drops the call.
    QTimer::singleShot(0, this, SLOT(exec()));
}
