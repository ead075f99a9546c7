#pragma once

#include "framework/gui/gpropertywidget.h"

#include <QWidget>

class QLineEdit;
class QSlider;

// A slider and a small line edit side by side for editing one number. The
// subclass maps between slider index, text and value; this class wires the
// keys, the focus and the look (the unfocused field reads like a label).
class GNumberEdit : public QWidget, public GPropertyWidget
{
    Q_OBJECT

public:
    explicit GNumberEdit(QWidget *parent);
    ~GNumberEdit() override;

    void setSliderRange(int count);
    // Moves the slider without reporting the index back.
    void setSliderIndex(int index);
    void focusSlider();
    void updateLineEditStyle();
    void clearText();

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    virtual void sliderIndexChanged(int index) = 0;
    virtual void lineEditTextEdited(const QString &text) = 0;
    virtual void lineEditFinished() = 0;
    virtual void stepUp() = 0;
    virtual void stepDown() = 0;
    virtual void pageUp() = 0;
    virtual void pageDown() = 0;

    QLineEdit *m_lineEdit;
    QSlider *m_slider;

private:
    void onSliderValueChanged(int index);

    int m_lastSliderIndex = -1;
};
