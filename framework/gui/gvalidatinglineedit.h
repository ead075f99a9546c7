#pragma once

#include "framework/gui/gbasevalidatinglineedit.h"

// A validating line edit that marks itself by the worst level of its
// messages: the dynamic property "validationLevel" (0 none, 1 information,
// 2 warning, 3 error) for style sheets, and the messages as its tool tip.
class GValidatingLineEdit : public GBaseValidatingLineEdit
{
    Q_OBJECT

public:
    explicit GValidatingLineEdit(QWidget *parent);

protected Q_SLOTS:
    void slotChanged(const QString &text) override;
};
