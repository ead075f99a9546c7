/*
 * Treats the text of an editable combo box as an unsigned number. setValue selects a matching
 * entry, writes the text and emits the change; validate adds number parsing and the pluggable
 * checks to the base class's result.
 */
#include "framework/gui/guintcombobox.h"

GUIntComboBox::GUIntComboBox(QWidget *parent)
    : GComboBox(parent)
{
    setEditable(true);
    // A typed number does not become a new list entry.
    setInsertPolicy(QComboBox::NoInsert);
}

GUIntComboBox::~GUIntComboBox() = default;

unsigned int GUIntComboBox::value() const
{
    return currentText().toUInt(nullptr, 10);
}

void GUIntComboBox::setAllowEmpty(bool allow, unsigned int emptyValue)
{
    GComboBox::setAllowEmpty(allow);
    m_emptyValue = emptyValue;
}

void GUIntComboBox::setValue(unsigned int value)
{
    if (currentText().toUInt(nullptr, 10) == value)
        return;
    // An unlisted value gives -1, which clears the selection before the text is written.
    const int index = findData(value);
    if (index != currentIndex())
        setCurrentIndex(index);
    if (value == m_lastSetValue)
        return;
    m_lastSetValue = value;
    setEditText(value == m_emptyValue && allowEmpty() ? QString() : QString::number(value, 10));
    emit valueChanged(value);
}

QList<GValidationState> GUIntComboBox::validate(const QString &text)
{
    QList<GValidationState> states = GComboBox::validate(text);
    // Blank text is left to the base class's verdict and never parsed.
    if (!GValidationState::isValid(states) || text.trimmed().isEmpty())
        return states;
    bool ok = false;
    const unsigned int value = text.toUInt(&ok, 10);
    // "-5", "1.5" and "4294967296" all end here.
    if (!ok)
        return states + GValidationState::errorList(tr("Value must be a positive integer number"));
    return states + GPluggableValidator<unsigned int>::validate(this, value);
}

void GUIntComboBox::announceValue()
{
    GComboBox::announceValue();
    emit valueChanged(currentText().toUInt(nullptr, 10));
}
