/*
 * Reduces the messages of each new text to one validity and colours the text to match. Typing,
 * setText and reValidate all end in slotChanged, which stores the messages and the validity before
 * it emits, so receivers can query them.
 */
#include "framework/gui/gbasevalidatinglineedit.h"

GBaseValidatingLineEdit::GBaseValidatingLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_normalColor(palette().color(QPalette::Active, QPalette::Text))
{
    // Nothing validates here, as validationStates is pure virtual; the validity stays Initial
    // until the first change.
    connect(this, SIGNAL(textChanged(QString)), this, SLOT(slotChanged(QString)));
}

GBaseValidatingLineEdit::~GBaseValidatingLineEdit() = default;

void GBaseValidatingLineEdit::setInitialText(const QString &text, bool force)
{
    if (text == m_initialText && !force)
        return;
    m_initialText = text;
    m_colorRefreshPending = true;
    setText(text);
    // Grey must come after setText, whose textChanged runs slotChanged at once and would paint
    // over it.
    setTextColor(Qt::gray);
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

void GBaseValidatingLineEdit::slotReturnPressed()
{
    if (isValid())
        emit validReturnPressed();
}

void GBaseValidatingLineEdit::slotChanged(const QString &t)
{
    const bool initial = !m_initialText.isEmpty() && t == m_initialText;
    m_states = validationStates(t);
    Validity validity = Valid;
    // The initial text wins over its own messages: even with an error it counts as Initial.
    if (initial)
        validity = Initial;
    else if (!GValidationState::isValid(m_states))
        validity = Invalid;
    else if (GValidationState::hasUnignoredMessages(m_states))
        validity = ValidWithWarnings;
    // A pending refresh repaints at an unchanged validity, but emits nothing.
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
