#pragma once

#include "framework/gui/gcombobox.h"
#include "framework/gui/gpropertywidget.h"

class PropertyDescriptionEnum;

// A combo box for one element of an enumeration: items show the element's
// text and carry its name (the key) as user data. Bindable to a string
// property that holds the key.
class GEnumComboBox : public GComboBox, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GEnumComboBox(QWidget *parent);
    ~GEnumComboBox() override;

    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;
    // Enabling shows the bound property's present value.
    void setEnabled(bool enabled);
    // Appends an item per element, in the enumeration's order.
    void setEnumeration(const PropertyDescriptionEnum &enumeration);
    void setItemEnabled(const QString &key, bool enabled);
    void setItemEnabled(const char *key, bool enabled) { setItemEnabled(QString::fromUtf8(key), enabled); }

Q_SIGNALS:
    void valueChanged(const QString &value);

public Q_SLOTS:
    void setValue(const QString &value);

protected:
    void announceValue() override;
};
