#pragma once

#include "framework/gui/gcombobox.h"
#include "framework/gui/gpluggablevalidator.h"
#include "framework/gui/gpropertywidget.h"

// A combo box for a floating-point value (items carry their value as user
// data), with pluggable checks, bindable to a double property. Not editable
// by itself.
class GDoubleComboBox : public GComboBox, public GPluggableValidator<double>, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GDoubleComboBox(QWidget *parent);
    ~GDoubleComboBox() override;

    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;
    // Enabling shows the bound property's present value.
    void setEnabled(bool enabled);

Q_SIGNALS:
    void valueChanged(double value);

public Q_SLOTS:
    void setValue(double value);
    void indexChanged(int index) override;

protected:
    QList<GValidationState> validate(const QString &text) override;
    void announceValue() override;
};
