/*
 * Answers the base's validation with the added checks, passing the edit itself as source.
 */
#include "framework/gui/gpluggablevalidatinglineedit.h"

GPluggableValidatingLineEdit::GPluggableValidatingLineEdit(QWidget *parent)
    : GValidatingLineEdit(parent)
{
}

QList<GValidationState> GPluggableValidatingLineEdit::validationStates(const QString &text)
{
    return validate(this, text);
}
