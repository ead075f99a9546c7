/*
 * Edits a hexadecimal string and passes on only values that pass validation. A text change reaches
 * slotChanged, which lets the base class handle it first, then writes the value to the bound
 * property and emits the signal if isValid() holds. While that runs, m_updating makes setValue
 * ignore calls.
 */
#include "framework/gui/ghexlineedit.h"

GHexLineEdit::GHexLineEdit(QWidget *parent)
    : GPluggableValidatingLineEdit(parent)
{
    setMinimumWidth(200);
}

GHexLineEdit::~GHexLineEdit() = default;

QString GHexLineEdit::value() const
{
    return text().trimmed().toLower();
}

void GHexLineEdit::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<QString>(object, propertyName, this, "setValue(QString)", writeOnly);
}

QList<GValidationState> GHexLineEdit::validationStates(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A blank text returns before the length checks, so it yields no error whatever the minimum
    // length is.
    if (trimmed.isEmpty())
        return {};
    QList<GValidationState> states;
    // The untrimmed text: surrounding spaces are not hex digits either.
    if (!m_hexPattern.match(text).hasMatch())
        states.append(GValidationState::errorState(tr("Not a valid hexadecimal value. Allowed characters are 0-9 a-f.")));
    const int length = int(trimmed.size());
    // Equal limits get one message with the exact length: with both at 64, ten digits report 64
    // wanted and 10 present.
    if (m_minimumLength == m_maximumLength && length != m_minimumLength) {
        states.append(GValidationState::errorState(
            tr("The value must consist of %1 hex characters (currently: %2)").arg(m_minimumLength).arg(length)));
        return states;
    }
    if (length < m_minimumLength) {
        states.append(GValidationState::errorState(
            tr("Minimum length: %1 hex characters (currently: %2)").arg(m_minimumLength).arg(length)));
        return states;
    }
    if (length > m_maximumLength) {
        states.append(GValidationState::errorState(
            tr("Maximum length: %1 hex characters (currently: %2").arg(m_maximumLength).arg(length)));
        return states;
    }
    states.append(GPluggableValidatingLineEdit::validationStates(text));
    return states;
}

void GHexLineEdit::setValue(const QString &value)
{
    if (!m_updating)
        setText(value);
}

void GHexLineEdit::slotChanged(const QString &t)
{
    // The property gets lower case, so without the flag an echo of a typed "AB" would turn the
    // text into "ab" mid-typing.
    m_updating = true;
    GPluggableValidatingLineEdit::slotChanged(t);
    if (isValid()) {
        if (m_object)
            m_object->setProperty(m_propertyName, value());
        emit stringValueChanged(value());
    }
    m_updating = false;
}
