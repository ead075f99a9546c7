/*
 * Measures and draws a label's text as one line, cut to the space there is. Size hints, shownText
 * and paintEvent all work on the simplified text, in which line breaks and runs of blanks become
 * single spaces, so what is measured is what is drawn. Painting also keeps the automatic tool tip
 * current.
 */
#include "framework/gui/elidedlabel.h"

#include "framework/gui/widgethelpers.h"

#include <QPainter>

#include <climits>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent, Qt::TextElideMode mode)
    : QLabel(text, parent)
    , m_mode(mode)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    resize(m_mode == Qt::ElideNone ? QLabel::sizeHint() : sizeHint());
}

void ElidedLabel::setExplicitToolTip(const QString &toolTip)
{
    setToolTip(toolTip);
    // While this is set, paintEvent leaves the tool tip alone. After an empty one the automatic
    // tool tip returns with the next new text.
    m_explicitToolTip = !toolTip.isEmpty();
}

QSize ElidedLabel::hintForAdvance(int maxAdvance) const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    // With a cap of 100, a text 240 wide asks for 100 and one 60 wide for 60, plus margins.
    const int advance = std::min(metrics.horizontalAdvance(text().simplified()), maxAdvance);
    return QSize(margins.left() + margins.right() + advance, margins.top() + margins.bottom() + metrics.height());
}

QSize ElidedLabel::sizeHint() const
{
    if (m_mode == Qt::ElideNone)
        return QLabel::sizeHint();
    return hintForAdvance(INT_MAX);
}

QSize ElidedLabel::minimumSizeHint() const
{
    if (m_mode == Qt::ElideNone)
        return QLabel::minimumSizeHint();
    return hintForAdvance(100);
}

QString ElidedLabel::shownText() const
{
    if (m_mode == Qt::ElideNone)
        return text();
    const QString simplified = text().simplified();
    const int width = contentsRect().width();
    return width < fontMetrics().horizontalAdvance(simplified) ? fontMetrics().elidedText(simplified, m_mode, width)
                                                               : simplified;
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    if (m_mode == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    // Draws the frame only; QLabel's own painting would add the uncut text.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QString simplified = text().simplified();
    const QString shown = shownText();
    // shownText returns the simplified text itself when it fits, so a difference means a cut.
    const bool elided = shown != simplified;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(contentsRect(), Qt::AlignVCenter, shown);

    // Refreshed on a new text only, not when a resize starts or ends the cut.
    if (simplified != m_lastText) {
        m_lastText = simplified;
        if (!m_explicitToolTip)
            setToolTip(elided ? plainTextToolTip(wrapToolTipText(text(), 100)) : QString());
    }
}
