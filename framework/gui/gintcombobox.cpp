/*
 * Couples the combo box's edit text to an integer. Programmatic changes go through showValue,
 * which rewrites the text and emits valueChanged only if the text does not already stand for the
 * value; announceValue emits the number read from the current text. m_emptyValue is the number a
 * blank text can stand for.
 */
#include "framework/gui/gintcombobox.h"

GIntComboBox::GIntComboBox(QWidget *parent)
    : GComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setAllowEmpty(false, 0);
}

GIntComboBox::~GIntComboBox() = default;

int GIntComboBox::value() const
{
    const QString text = currentText();
    if (text.trimmed().isEmpty())
        return m_emptyValue;
    return text.toInt(nullptr, 10);
}

void GIntComboBox::setAllowEmpty(bool allow, int emptyValue)
{
    GComboBox::setAllowEmpty(allow);
    m_emptyValue = emptyValue;
    const int v = value();
    showValue(v);
    if (v == m_emptyValue)
        setEditText(QString());
}

void GIntComboBox::setValue(int value)
{
    showValue(value);
}

bool GIntComboBox::showValue(int value)
{
    const QString text = currentText();
    // Keeps a text such as "abc", which toInt turns into 0, from passing as a display of 0. A text
    // "007" already shows 7, so it stays and nothing is emitted.
    bool reads = false;
    const int shown = text.toInt(&reads, 10);
    const bool showsIt = (text.isEmpty() && allowEmpty() && value == m_emptyValue)
                         || (!text.isEmpty() && reads && shown == value);
    if (showsIt)
        return true;
    setEditText(value == m_emptyValue && allowEmpty() ? QString() : QString::number(value, 10));
    emit valueChanged(value);
    return false;
}

QList<GValidationState> GIntComboBox::validate(const QString &text)
{
    QList<GValidationState> states = GComboBox::validate(text);
    // The integer checks below see a value only after the base class accepts the text; a blank
    // text is left to the base class alone.
    if (!GValidationState::isValid(states) || text.trimmed().isEmpty())
        return states;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return states + GValidationState::errorList(tr("Value must be an integer number"));
    return states + GPluggableValidator<int>::validate(this, value);
}

void GIntComboBox::announceValue()
{
    GComboBox::announceValue();
    const QString text = currentText();
    int value = text.toInt(nullptr, 10);
    if (text.trimmed().isEmpty() && allowEmpty())
        value = m_emptyValue;
    emit valueChanged(value);
}
