/*
 * Draws a clickable title row and keeps its open or closed state, but hides nothing itself:
 * whoever owns the panel listens to toggleExpanded and shows or hides the content. A click on the
 * title button runs toggle, which flips the state, repaints and emits; setExpanded changes the
 * same state silently. The state, the collapsible flag and the hover flag meet in paintEvent,
 * which derives the triangle's geometry from the row's height.
 */
#include "framework/gui/gexpandingtitle.h"

#include "framework/gui/gtextbutton.h"
#include "framework/gui/stylesheets.h"
#include "framework/gui/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

GExpandingTitle::GExpandingTitle(const QString &title, QWidget *parent, int topLine)
    : QWidget(parent)
    , m_topLine(topLine)
{
    setAttribute(Qt::WA_MacSmallSize);
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(2);
    const QMargins margins = m_layout->contentsMargins();
    m_layout->setContentsMargins(margins.left(), 0, margins.right(), 0);

    m_button = new GTextButton(this);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_button->setMargin(arrowSize);
    connect(m_button, &QAbstractButton::clicked, this, &GExpandingTitle::toggle);
    // The stretch of 100 gives the title the spare width, so action buttons added later with
    // stretch 0 sit at the right end.
    m_layout->addWidget(m_button, 100);
    m_button->setButtonText(title);

    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void GExpandingTitle::toggle()
{
    // A row that can't collapse ignores clicks and keeps its state; setCollapsible doesn't touch
    // that state either.
    if (!m_collapsible)
        return;
    m_expanded = !m_expanded;
    update();
    emit toggleExpanded(m_expanded);
}

void GExpandingTitle::setCollapsible(bool collapsible)
{
    m_collapsible = collapsible;
    update();
}

void GExpandingTitle::setExpanded(bool expanded)
{
    m_expanded = expanded;
    update();
}

void GExpandingTitle::addAction(QAction *action)
{
    auto *button = new QToolButton(this);
    // The button takes its icon, text and enabled state from the action and triggers it when
    // clicked.
    button->setDefaultAction(action);
    button->setFocusPolicy(Qt::NoFocus);
    setThemedStyleSheet(button, flatHoverButtonStyleSheet);
    m_layout->addWidget(button);
}

void GExpandingTitle::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void GExpandingTitle::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void GExpandingTitle::paintEvent(QPaintEvent *event)
{
    // The triangle fills the middle third of the height. For a row 24 high, third and c are 8, d
    // is 6.8 and half is 12, which gives a text indent of int(6.8 + 12 - 5) = 13.
    const double h = height();
    const double third = h / 3;
    const double c = h - 2 * third;
    const double d = c * 1.7 * 0.5;
    const double half = h * 0.5;
    // Room for the triangle left of the text.
    m_button->setIndent(m_collapsible ? int(d + half - arrowSize * 0.5) : 0);

    QWidget::paintEvent(event);
    QPainter painter(this);
    // The hover colour shows just where a click would have an effect.
    const QColor background(m_hovered && m_collapsible ? ThemeColors::faint : ThemeColors::soft);
    painter.setPen(background);
    painter.fillRect(rect(), background);

    if (m_collapsible) {
        painter.save();
        const QColor text = palette().color(QPalette::Text);
        painter.setPen(text);
        painter.setBrush(text);
        painter.setRenderHint(QPainter::Antialiasing);
        QPolygonF triangle;
        // Open points down, closed points right. At height 24 the closed triangle has its corners
        // at (10, 8), (16.8, 12) and (10, 16).
        if (m_expanded) {
            const double y0 = half - c / 3;
            triangle << QPointF(third, y0) << QPointF(third + c * 0.5, y0 + d) << QPointF(third + c, y0);
        } else {
            const double x0 = half - c / 4;
            triangle << QPointF(x0, third) << QPointF(x0 + d, third + c * 0.5) << QPointF(x0, third + c);
        }
        painter.drawPolygon(triangle, Qt::OddEvenFill);
        // Drops the brush and the antialiasing again, so the separator lines stay sharp.
        painter.restore();
    }

    QPen line(QColor(ThemeColors::strong), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // Width 0 and cosmetic: one device pixel wide at whatever scale.
    line.setCosmetic(true);
    painter.setPen(line);
    const QRect whole = rect();
    if (m_topLine == 1)
        painter.drawLine(whole.topLeft(), whole.topRight());
    // On the last physical pixel row also on high-density screens.
    const double down = 1.0 - 1.0 / devicePixelRatioF();
    // At a pixel ratio of 2, down is 0.5: in a row 24 high the line lies at y = 23.5, which is
    // physical row 47. At ratio 1 down is 0.
    painter.drawLine(QPointF(whole.left(), whole.bottom() + down), QPointF(whole.right(), whole.bottom() + down));
}
