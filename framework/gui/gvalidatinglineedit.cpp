#include "framework/gui/gvalidatinglineedit.h"

#include <QStyle>

GValidatingLineEdit::GValidatingLineEdit(QWidget *parent)
    : GBaseValidatingLineEdit(parent)
{
}

void GValidatingLineEdit::slotChanged(const QString &text)
{
    GBaseValidatingLineEdit::slotChanged(text);
    QStringList texts;
    for (const GValidationState &state : currentValidationStates()) {
        if (!state.isIgnored())
            texts.append(state.text());
    }
    setToolTip(texts.join(QLatin1Char('\n')));
    const int level = worstLevel();
    if (property("validationLevel").toInt() != level) {
        setProperty("validationLevel", level);
        style()->unpolish(this);
        style()->polish(this);
    }
}
