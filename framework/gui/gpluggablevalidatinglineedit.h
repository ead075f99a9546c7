#pragma once

#include "framework/gui/gpluggablevalidator.h"
#include "framework/gui/gvalidatinglineedit.h"

// A validating line edit whose messages come from the checks its owners add.
class GPluggableValidatingLineEdit : public GValidatingLineEdit, public GPluggableValidator<QString>
{
public:
    explicit GPluggableValidatingLineEdit(QWidget *parent);

    QList<GValidationState> validationStates(const QString &text) override;
};
