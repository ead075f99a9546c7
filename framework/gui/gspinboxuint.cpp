/*
 * Ties a spin box that works in int to an unsigned property: updateProperty sends edits out, and
 * setUnsignedValue is the slot named to the binding code for values coming in.
 */
#include "framework/gui/gspinboxuint.h"

#include <limits>

GSpinBoxUInt::GSpinBoxUInt(QWidget *parent)
    : GSpinBox(parent)
{
    // The lower bound keeps negative numbers from reaching the property through updateProperty.
    setRange(0, std::numeric_limits<int>::max());
    connect(this, &QSpinBox::valueChanged, this, &GSpinBoxUInt::updateProperty);
}

void GSpinBoxUInt::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<unsigned int>(object, propertyName, this, "setUnsignedValue(uint)", writeOnly);
}

void GSpinBoxUInt::updateProperty(int value)
{
    if (m_object)
        m_object->setProperty(m_propertyName, QVariant(value));
}

void GSpinBoxUInt::setUnsignedValue(unsigned int value)
{
    setValue(int(value));
}
