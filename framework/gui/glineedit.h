#pragma once

#include "framework/gui/gpluggablevalidatinglineedit.h"
#include "framework/gui/gpropertywidget.h"

// A validating line edit bound to a string property: every validation that
// leaves the text valid writes it to the property and announces it; changes
// of the property are shown.
class GLineEdit : public GPluggableValidatingLineEdit, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GLineEdit(QWidget *parent);
    ~GLineEdit() override;

    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;
    QList<GValidationState> validationStates(const QString &text) override;

    // Maximum length from the longest text, widths from both.
    void setTextLimits(const QString &shortest, const QString &longest);
    void setMaxCharacters(int n);

Q_SIGNALS:
    void stringValueChanged(const QString &value);

public Q_SLOTS:
    void revalidate();
    void updateText(const QString &newText);

protected Q_SLOTS:
    void slotChanged(const QString &t) override;
};
