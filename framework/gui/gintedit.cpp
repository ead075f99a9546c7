/*
 * Keeps one integer in step with a line edit and a slider whose positions are indexes into
 * m_scale. Slider moves, typed text and single steps update m_value, adjust the display and then
 * emit valueChanged, while setScale, setValue and stepByPercent stay silent. With a bound
 * property, that signal also writes the property.
 */
#include "framework/gui/gintedit.h"

#include <QLineEdit>

GIntEdit::GIntEdit(QWidget *parent, bool percent, bool powerOfTwo)
    : GNumberEdit(parent)
    , m_validator(percent, powerOfTwo)
    , m_suffix(percent ? QStringLiteral(" %") : QString())
{
    m_lineEdit->setValidator(&m_validator);
}

GIntEdit::~GIntEdit()
{
    // The validator is a member: the number edit must not delete it.
    m_lineEdit->setValidator(nullptr);
}

void GIntEdit::setScale(const GSliderScale<int> &scale)
{
    // Stored first, since the range, the clamp and the step count below are taken from it; the
    // slider needs its new range before it gets an index.
    m_scale = scale;
    m_validator.setRange(m_scale.minimum(), m_scale.maximum());
    m_value = m_scale.clamp(m_value);
    setSliderRange(m_scale.count());
    showValueAndSlider();
}

void GIntEdit::setValue(int value)
{
    m_value = m_scale.clamp(value);
    if (m_lineEdit->hasAcceptableInput() && m_validator.valueOf(m_lineEdit->text()) == m_value)
        return;
    showValueAndSlider();
}

void GIntEdit::stepByPercent(int n)
{
    // With 1000 steps, n = 5 moves the index by 5 * 10 = 50; the limits then keep it between 0 and
    // the last step.
    int index = m_scale.indexOf(m_value) + n * (m_scale.count() / 100);
    index = std::min(index, m_scale.count() - 1);
    index = std::max(index, 0);
    setValue(m_scale.valueAt(index));
}

void GIntEdit::bindProperty(QObject *object, const char *propertyName, bool writeOnly)
{
    GPropertyWidget::bindProperty<int>(object, propertyName, this, "updateWidget(int)", writeOnly);
    connect(this, &GIntEdit::valueChanged, this, &GIntEdit::updateProperty);
}

void GIntEdit::updateProperty(int v)
{
    if (m_object)
        m_object->setProperty(m_propertyName, QVariant(v));
}

void GIntEdit::updateWidget(int v)
{
    if (v != m_value)
        setValue(v);
}

void GIntEdit::sliderIndexChanged(int index)
{
    m_value = m_scale.valueAt(index);
    showValue();
    emit valueChanged(m_value);
}

void GIntEdit::lineEditTextEdited(const QString &text)
{
    // The validator takes a modifiable reference, hence the copy. Unfinished text such as "-"
    // leaves the value alone, and the typed text is not rewritten here but in lineEditFinished.
    QString input = text;
    int position = 0;
    if (m_validator.validate(input, position) != QValidator::Acceptable)
        return;
    m_value = m_validator.valueOf(text);
    setSliderIndex(m_scale.indexOf(m_value));
    emit valueChanged(m_value);
}

void GIntEdit::lineEditFinished()
{
    showValue();
}

void GIntEdit::stepUp()
{
    stepBy(1);
}

void GIntEdit::stepDown()
{
    stepBy(-1);
}

void GIntEdit::pageUp()
{
    stepBy(10);
}

void GIntEdit::pageDown()
{
    stepBy(-10);
}

void GIntEdit::showValue()
{
    m_lineEdit->setText(QString::number(m_value) + m_suffix);
}

void GIntEdit::showValueAndSlider()
{
    showValue();
    setSliderIndex(m_scale.indexOf(m_value));
}

void GIntEdit::stepBy(int delta)
{
    setValue(m_value + delta);
    emit valueChanged(m_value);
}
