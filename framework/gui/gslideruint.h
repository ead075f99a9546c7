#pragma once

#include "framework/gui/gpropertywidget.h"

#include <QSlider>

// A slider bound to an unsigned property; every change is written back.
class GSliderUInt : public QSlider, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GSliderUInt(QWidget *parent);
    ~GSliderUInt() override;

    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;

protected Q_SLOTS:
    void updateProperty(int value);
    void setUnsignedValue(unsigned int value);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
