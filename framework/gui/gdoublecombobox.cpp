/*
 * Turns the combo box text into a double and back. In an editable box, setValue and item changes
 * end in setEditText, whose change signal makes the base class validate the text and call
 * announceValue.
 */
#include "framework/gui/gdoublecombobox.h"

#include <cmath>

GDoubleComboBox::GDoubleComboBox(QWidget *parent)
    : GComboBox(parent)
{
}

GDoubleComboBox::~GDoubleComboBox() = default;

void GDoubleComboBox::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<double>(object, propertyName, this, "setValue(double)", writeOnly);
}

void GDoubleComboBox::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    if (enabled && m_object) {
        const double bound = m_object->property(m_propertyName).toDouble();
        if (bound != currentText().toDouble())
            setValue(bound);
    }
}

void GDoubleComboBox::setValue(double value)
{
    // A NaN differs from everything, so it is always shown.
    if (currentText().toDouble() == value)
        return;
    const int index = findData(value);
    if (index >= 0) {
        if (index != currentIndex())
            setCurrentIndex(index);
        return;
    }
    // Deselects first, so no item stays current for a value outside the list. The resulting
    // indexChanged(-1) finds no data and does nothing. The text has six significant digits:
    // 0.1234567 becomes "0.123457".
    setCurrentIndex(-1);
    setEditText(QString::number(value, 'g', 6));
}

void GDoubleComboBox::indexChanged(int index)
{
    const QVariant data = itemData(index);
    if (data.isValid())
        setEditText(QString::number(data.toDouble(), 'g', 6));
}

QList<GValidationState> GDoubleComboBox::validate(const QString &text)
{
    QList<GValidationState> states = GComboBox::validate(text);
    // An allowed empty text ends here and is never parsed as a number.
    if (!GValidationState::isValid(states) || text.trimmed().isEmpty())
        return states;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return states + GValidationState::errorList(tr("Value must be an floating point number"));
    return states + GPluggableValidator<double>::validate(this, value);
}

void GDoubleComboBox::announceValue()
{
    // The untyped signal goes out even for an empty text; the property and the typed signal need a
    // number. The property is written first, so receivers of the typed signal can already read it
    // there.
    GComboBox::announceValue();
    bool ok = false;
    const double value = currentText().toDouble(&ok);
    if (!ok)
        return;
    if (m_object && isEnabled())
        m_object->setProperty(m_propertyName, value);
    emit valueChanged(value);
}
