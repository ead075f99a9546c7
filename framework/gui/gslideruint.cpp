/*
 * Carries values both ways between a slider and a bound property: slider changes go out through
 * updateProperty, and property values come in through setUnsignedValue.
 */
#include "framework/gui/gslideruint.h"

#include <QWheelEvent>

GSliderUInt::GSliderUInt(QWidget *parent)
    : QSlider(parent)
{
    connect(this, &QSlider::valueChanged, this, &GSliderUInt::updateProperty);
}

GSliderUInt::~GSliderUInt() = default;

void GSliderUInt::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<unsigned int>(object, propertyName, this, "setUnsignedValue(uint)", writeOnly);
}

void GSliderUInt::updateProperty(int value)
{
    if (m_object)
        m_object->setProperty(m_propertyName, QVariant(value));
}

void GSliderUInt::setUnsignedValue(unsigned int value)
{
    // An equal value stops here, which ends the round trip after the slider's own write.
    if (int(value) != this->value())
        setValue(int(value));
}

void GSliderUInt::wheelEvent(QWheelEvent *event)
{
    // An ignored wheel event goes on to the parent, so a surrounding scroll area scrolls instead.
    event->ignore();
}
