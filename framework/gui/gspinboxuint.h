#pragma once

#include "framework/gui/gspinbox.h"

// A spin box bound to an unsigned property.
// Holds 0 to 2147483647 (the int range of the spin box).
class GSpinBoxUInt : public GSpinBox
{
    Q_OBJECT

public:
    explicit GSpinBoxUInt(QWidget *parent);
    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;

protected Q_SLOTS:
    void updateProperty(int value);
    void setUnsignedValue(unsigned int value);
};
