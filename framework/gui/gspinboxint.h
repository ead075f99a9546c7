#pragma once

#include "framework/gui/gspinbox.h"

// A spin box over the whole int range, bound to an int property.
class GSpinBoxInt : public GSpinBox
{
    Q_OBJECT

public:
    explicit GSpinBoxInt(QWidget *parent);
    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;

protected Q_SLOTS:
    void updateProperty(int value);
};
