#pragma once

#include "framework/gui/gintvalidator.h"
#include "framework/gui/gnumberedit.h"
#include "framework/gui/gsliderscale.h"

// Edits an integer with a slider that runs over the steps of a scale (fine
// steps where they matter) and a small line edit; the text can carry a
// percent sign, and the value can be held to powers of two. Reports only the
// user's changes.
class GIntEdit : public GNumberEdit
{
    Q_OBJECT

public:
    GIntEdit(QWidget *parent, bool percent, bool powerOfTwo);
    ~GIntEdit() override;

    // Clamps and shows the value for the new scale, without a signal.
    void setScale(const GSliderScale<int> &scale);
    const GSliderScale<int> &scale() const { return m_scale; }
    // Clamped into the scale; emits nothing. A text the user typed that
    // already stands for the value is left as typed.
    void setValue(int value);
    int value() const { return m_value; }
    // Moves the slider by n hundredths of its length; emits nothing.
    void stepByPercent(int n);

    // Also writes every user change to the property (after it is shown).
    void bindProperty(QObject *object, const char *propertyName, bool writeOnly) override;

Q_SIGNALS:
    void valueChanged(int value);

public Q_SLOTS:
    void updateProperty(int v);
    void updateWidget(int v);

protected:
    void sliderIndexChanged(int index) override;
    void lineEditTextEdited(const QString &text) override;
    void lineEditFinished() override;
    void stepUp() override;
    void stepDown() override;
    void pageUp() override;
    void pageDown() override;

private:
    void showValue();
    void showValueAndSlider();
    void stepBy(int delta);

    GIntValidator m_validator;
    GSliderScale<int> m_scale;
    int m_value = 0;
    QString m_suffix;
};
