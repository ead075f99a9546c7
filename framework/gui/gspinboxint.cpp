/*
 * Sends value changes of the spin box to the bound property; bindProperty names setValue(int) to
 * the shared binding code as the slot for the opposite direction.
 */
#include "framework/gui/gspinboxint.h"

#include <limits>

GSpinBoxInt::GSpinBoxInt(QWidget *parent)
    : GSpinBox(parent)
{
    // QSpinBox starts with 0 to 99 and would clamp values outside that.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    connect(this, &QSpinBox::valueChanged, this, &GSpinBoxInt::updateProperty);
}

void GSpinBoxInt::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<int>(object, propertyName, this, "setValue(int)", writeOnly);
}

void GSpinBoxInt::updateProperty(int value)
{
    if (m_object)
        m_object->setProperty(m_propertyName, QVariant(value));
}
