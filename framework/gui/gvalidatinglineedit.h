#pragma once

#include "framework/gui/gbasevalidatinglineedit.h"

class GPopupIcon;

// A validating line edit with the validation icon inside its right end; it
// validates again when the user ignores a message, here or anywhere.
class GValidatingLineEdit : public GBaseValidatingLineEdit
{
    Q_OBJECT

public:
    explicit GValidatingLineEdit(QWidget *parent);
    ~GValidatingLineEdit() override;

    GPopupIcon *icon() const { return m_icon; }

protected Q_SLOTS:
    void slotChanged(const QString &t) override;
    void toggleIcon();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateIconMargin();
    void placeIcon();

    GPopupIcon *m_icon;
};
