/*
 * Sizes a Qt double spin box by sample texts instead of by its very wide range, and narrows the
 * text it takes. Typed text is judged by validate, and what that leaves unfinished fixup can
 * round; both read it through the one pattern built in the constructor.
 */
#include "framework/gui/gdoublespinbox.h"

#include <QFontMetrics>
#include <QWheelEvent>

namespace {
// The fraction digits the text rules allow; the same as the decimals shown.
constexpr int fractionDigits = 2;
}

GDoubleSpinBox::GDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    // The C locale writes a point, the one separator the pattern knows.
    setLocale(QLocale::c());
    setDecimals(fractionDigits);
    setRange(-99999999999999.0, 99999999999999.0);
    setSingleStep(0.1);
    setAlignment(Qt::AlignRight);
    m_pattern = QRegularExpression(QStringLiteral("^-?(\\d*)\\.?(\\d*)$"));
}

QSize GDoubleSpinBox::textSizeHint(const QString &sample) const
{
    // Polishing first puts a style sheet's font in effect before it is measured.
    ensurePolished();
    const int width = QFontMetrics(font()).horizontalAdvance(sample) + 35;
    return QSize(width, QAbstractSpinBox::sizeHint().height() + 2);
}

QSize GDoubleSpinBox::sizeHint() const
{
    return textSizeHint(QStringLiteral("-1000.00"));
}

QSize GDoubleSpinBox::minimumSizeHint() const
{
    return textSizeHint(QStringLiteral("9.9"));
}

void GDoubleSpinBox::setValueAndFit(double value)
{
    if (value == this->value())
        return;
    setValue(value);
    // Measures the text as shown after rounding, so it has to follow setValue.
    setMinimumSize(textSizeHint(text()));
}

QValidator::State GDoubleSpinBox::validate(QString &input, int &) const
{
    const QRegularExpressionMatch match = m_pattern.match(input);
    if (!match.hasMatch())
        return QValidator::Invalid;
    if (match.capturedLength(1) == 0 && match.capturedLength(2) == 0)
        return QValidator::Intermediate;
    // 1.239 may stand while typing; fixup then turns it into 1.24.
    if (match.capturedLength(2) > fractionDigits)
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void GDoubleSpinBox::fixup(QString &input) const
{
    const QRegularExpressionMatch match = m_pattern.match(input);
    // Text that doesn't match has a capture length of 0 and stays as it is.
    if (match.capturedLength(2) > decimals())
        input = QString::number(input.toDouble(), 'f', decimals());
}

void GDoubleSpinBox::wheelEvent(QWheelEvent *event)
{
    // An ignored event travels on to the parent widget.
    event->ignore();
}
