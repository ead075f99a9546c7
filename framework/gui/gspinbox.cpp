/*
 * Shows validation results inside a spin box. setError sets the text colour, the icon and the text
 * margin together, while a resize moves the icon back to the right end of the line edit.
 */
#include "framework/gui/gspinbox.h"

#include "framework/gui/gpopupicon.h"

#include <QLineEdit>
#include <QWheelEvent>

GSpinBox::GSpinBox(QWidget *parent)
    : QSpinBox(parent)
    , m_icon(new GPopupIcon(this))
{
    applyMargin();
}

GSpinBox::~GSpinBox() = default;

QSize GSpinBox::sizeHint() const
{
    return QSpinBox::sizeHint() + QSize(0, 2);
}

void GSpinBox::setError(const QList<GValidationState> &list)
{
    m_valid = GValidationState::isValid(list);
    if (QLineEdit *edit = lineEdit())
        edit->setStyleSheet(m_valid ? QString() : QStringLiteral("color:red"));
    m_icon->setValidationStates(list);
    applyMargin();
}

void GSpinBox::setError()
{
    setError(QList<GValidationState>());
}

void GSpinBox::wheelEvent(QWheelEvent *event)
{
    // Scrolling over the box leaves its value alone and moves on to the parent.
    event->ignore();
}

void GSpinBox::resizeEvent(QResizeEvent *event)
{
    QSpinBox::resizeEvent(event);
    m_icon->setFixedSize(16, 16);
    if (QLineEdit *edit = lineEdit()) {
        // The icon is a child of the spin box, not of the line edit, so the position is mapped
        // first. A line edit at x 3 with width 80 puts the icon at 63, ending 4 pixels before the
        // edge.
        const QPoint topLeft = edit->mapTo(this, QPoint(0, 0));
        m_icon->move(topLeft.x() + edit->width() - 20, topLeft.y() - 1);
    } else {
        m_icon->move(width() - 40, 6);
    }
    applyMargin();
}

QValidator::State GSpinBox::validate(QString &text, int &pos) const
{
    // Invalid rejects the keystroke itself, so neither a decimal point nor a group separator gets
    // into the text.
    if (text.contains(QLatin1Char('.')) || text.contains(QLatin1Char(',')))
        return QValidator::Invalid;
    return QSpinBox::validate(text, pos);
}

void GSpinBox::applyMargin()
{
    QLineEdit *edit = lineEdit();
    if (!edit)
        return;
    QMargins margins = edit->textMargins();
    // The icon starts 20 pixels from the right end, so 24 keeps the text 4 pixels clear of it.
    margins.setRight(m_valid ? 0 : 24);
    edit->setTextMargins(margins);
}
