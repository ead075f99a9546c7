#pragma once

#include "framework/gui/gvalidationstate.h"

#include <QWidget>

class GValidatingPopup;

// One message row of a validation popup: the level's icon, the text (its
// links open through GLinkDispatcher) and a push button per action.
class GPopupIconValidationBox : public QWidget
{
    Q_OBJECT

public:
    GPopupIconValidationBox(GValidationState state, GValidatingPopup *owner);
    ~GPopupIconValidationBox() override;

public Q_SLOTS:
    void linkActivated(const QString &url);

private:
    GValidatingPopup *m_owner;
    // Keeps the buttons' record alive as long as the row shows them.
    GValidationState m_state;
};

// The icon of a message level (1 information, 2 warning, 3 error); empty for
// any other level.
QString levelIconPath(int level);
