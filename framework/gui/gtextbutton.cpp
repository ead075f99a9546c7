/*
 * Paints a button as bare text and derives its size from the text, margin and indent. Hover is not
 * stored: the mouse entering or leaving just asks for a repaint, and paintEvent reads the mouse,
 * focus and link state to choose colour and underline.
 */
#include "framework/gui/gtextbutton.h"

#include "framework/gui/widgethelpers.h"

#include <QPainter>

GTextButton::GTextButton(const QString &text, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(text);
}

GTextButton::GTextButton(QWidget *parent)
    : QAbstractButton(parent)
{
}

void GTextButton::setAlignment(int flags)
{
    m_alignment = flags;
    update();
}

void GTextButton::setMargin(int margin)
{
    m_margin = margin;
    update();
}

void GTextButton::setIndent(int indent)
{
    // An update() here, called from painting, would schedule another paint and could go on without
    // end.
    m_indent = indent;
}

void GTextButton::setLinkStyle()
{
    m_linkStyle = true;
    update();
}

void GTextButton::setButtonText(const QString &text)
{
    setText(text);
    update();
}

QSize GTextButton::sizeHint() const
{
    // A text of 40 × 12 with margin 2 and indent 5 gives 47 × 14.
    const QSize text = QFontMetrics(font()).boundingRect(this->text()).size();
    return QSize(text.width() + m_margin + m_indent, text.height() + m_margin);
}

QSize GTextButton::minimumSizeHint() const
{
    return sizeHint();
}

void GTextButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    update();
}

void GTextButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}

void GTextButton::paintEvent(QPaintEvent *)
{
    const bool hovered = underMouse();
    QColor color = palette().color(QPalette::Text);
    if (m_linkStyle) {
        color = palette().color(QPalette::Link);
        // In the dark scheme a factor below 100 makes the hovered link lighter.
        if (hovered)
            color = color.darker(isDarkColorScheme() ? 70 : 140);
    }
    QFont font = this->font();
    // Works on a copy, since changing the widget's own font while painting would trigger a further
    // repaint.
    font.setUnderline(m_linkStyle && (hovered || hasFocus()));

    QPainter painter(this);
    painter.setPen(color);
    painter.setFont(font);
    // Just the left edge moves in, so left-aligned text shifts by the whole indent and centred
    // text by half.
    painter.drawText(rect().adjusted(m_indent, 0, 0, 0), m_alignment, text());
}
