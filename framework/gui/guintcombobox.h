#pragma once

#include "framework/gui/gcombobox.h"
#include "framework/gui/gpluggablevalidator.h"

// An editable combo box for an unsigned integer, with an optional empty text
// standing for a chosen value, and pluggable checks.
class GUIntComboBox : public GComboBox, public GPluggableValidator<unsigned int>
{
    Q_OBJECT

public:
    explicit GUIntComboBox(QWidget *parent);
    ~GUIntComboBox() override;

    // The number of the text; 0 when empty or unreadable.
    unsigned int value() const;
    // Stores both; nothing else.
    void setAllowEmpty(bool allow, unsigned int emptyValue);

Q_SIGNALS:
    void valueChanged(unsigned int value);

public Q_SLOTS:
    void setValue(unsigned int value);

protected:
    QList<GValidationState> validate(const QString &text) override;
    void announceValue() override;

private:
    unsigned int m_emptyValue = 0;
    unsigned int m_lastSetValue = 0;
};
