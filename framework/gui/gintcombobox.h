#pragma once

#include "framework/gui/gcombobox.h"
#include "framework/gui/gpluggablevalidator.h"

// An editable combo box for an integer, with an optional empty text standing
// for a chosen value, and pluggable checks.
class GIntComboBox : public GComboBox, public GPluggableValidator<int>
{
    Q_OBJECT

public:
    explicit GIntComboBox(QWidget *parent);
    ~GIntComboBox() override;

    // The empty value for an empty text, else the number (0 when none).
    int value() const;
    // Writes and announces the value the text stands for under the new
    // setting when it does not show it already.
    void setAllowEmpty(bool allow, int emptyValue);

Q_SIGNALS:
    void valueChanged(int value);

public Q_SLOTS:
    void setValue(int value);

protected:
    QList<GValidationState> validate(const QString &text) override;
    void announceValue() override;

private:
    // The steps of setValue; true when the box already showed the value.
    bool showValue(int value);

    int m_emptyValue = 0;
};
