#include "framework/gui/gbasevalidatinglineedit.h"

GBaseValidatingLineEdit::GBaseValidatingLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_normalColor(palette().color(QPalette::Active, QPalette::Text))
{
    connect(this, SIGNAL(textChanged(QString)), this, SLOT(slotChanged(QString)));
}

int GBaseValidatingLineEdit::worstLevel() const
{
    int worst = 0;
    for (const GValidationState &state : m_states)
        worst = std::max(worst, state.level());
    return worst;
}

void GBaseValidatingLineEdit::reValidate()
{
    slotChanged(text());
}

void GBaseValidatingLineEdit::slotChanged(const QString &text)
{
    m_states = validationStates(text);
    Validity validity = Valid;
    if (!GValidationState::isValid(m_states))
        validity = Invalid;
    else if (GValidationState::hasUnignoredMessages(m_states))
        validity = ValidWithWarnings;
    if (validity == m_validity && !m_colorRefreshPending)
        return;
    const bool changed = validity != m_validity;
    m_validity = validity;
    m_colorRefreshPending = false;
    setTextColor(validity == Invalid ? m_errorColor : m_normalColor);
    if (changed) {
        emit validChanged(validity == Valid);
        emit validChanged();
    }
}

void GBaseValidatingLineEdit::setTextColor(const QColor &color)
{
    QPalette changed = palette();
    changed.setBrush(QPalette::Active, QPalette::Text, QBrush(color));
    setPalette(changed);
}
