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
    m_explicitToolTip = !toolTip.isEmpty();
}

QSize ElidedLabel::hintForAdvance(int maxAdvance) const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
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

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    if (m_mode == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const QString simplified = text().simplified();
    QString shown = simplified;
    const QRect area = contentsRect();
    bool elided = false;
    if (area.width() < metrics.horizontalAdvance(simplified)) {
        shown = metrics.elidedText(simplified, m_mode, area.width());
        elided = true;
    }
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignVCenter, shown);

    // Refreshed on a new text only, not when a resize starts or ends the cut.
    if (simplified != m_lastText) {
        m_lastText = simplified;
        if (!m_explicitToolTip)
            setToolTip(elided ? wrapToolTipText(text(), 100) : QString());
    }
}
