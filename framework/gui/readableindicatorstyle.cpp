/*
 * Wraps another style and paints three things itself while they are enabled: radio buttons, check
 * boxes and the handles of scroll bars. Other drawing goes on to the wrapped style. outlineColor()
 * chooses the colour by measuring its contrast against the surfaces behind it, and tabPageColor()
 * and grooveColor() find those surfaces by letting the wrapped style paint into a small image.
 * drawRadio() and drawCheck() leave their pen and brush set, so drawPrimitive() saves and restores
 * the painter around them.
 */
#include "framework/gui/readableindicatorstyle.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor &color)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// Runs from 1 for equal colours to 21 for black against white, which is (1 + 0.05) / (0 + 0.05);
// the order of the arguments does not matter.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

void drawRadio(const QStyleOption &option, const QColor &outline, QPainter *painter)
{
    const QRectF area = QRectF(option.rect).adjusted(1, 1, -1, -1);
    const double side = std::min(area.width(), area.height());
    // The smaller dimension sets the side, which keeps the circle round in an oblong rectangle.
    // The half pixel on each side puts the one-pixel pen on whole pixels: a 16 x 16 rectangle at
    // the origin gives a side of 14 and a circle from 1.5 to 14.5.
    const QRectF circle(area.center().x() - side / 2 + 0.5, area.center().y() - side / 2 + 0.5, side - 1, side - 1);
    painter->setPen(QPen(outline, 1));
    painter->setBrush(option.palette.base());
    painter->drawEllipse(circle);
    if (option.state & QStyle::State_On) {
        const double dot = side / 4;
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.text());
        painter->drawEllipse(circle.center(), dot, dot);
    }
}

void drawCheck(const QStyleOption &option, const QColor &outline, QPainter *painter)
{
    const QRectF box = QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5);
    painter->setPen(QPen(outline, 1));
    painter->setBrush(option.palette.base());
    painter->drawRect(box);
    const QRectF inside = box.adjusted(box.width() / 5, box.height() / 5, -box.width() / 5, -box.height() / 5);
    // A 16 x 16 rectangle leaves a box 13 wide and a pen of 13 / 7, about 1.86; for a box narrower
    // than 10.5 the minimum of 1.5 applies.
    painter->setPen(QPen(option.palette.text(), std::max(1.5, box.width() / 7), Qt::SolidLine, Qt::RoundCap));
    // Tested before State_On, so a partly checked box gets the dash even if both flags are set.
    if (option.state & QStyle::State_NoChange) {
        painter->drawLine(QPointF(inside.left(), inside.center().y()), QPointF(inside.right(), inside.center().y()));
    } else if (option.state & QStyle::State_On) {
        QPainterPath tick;
        tick.moveTo(inside.left(), inside.center().y());
        tick.lineTo(inside.left() + inside.width() * 0.4, inside.bottom());
        tick.lineTo(inside.right(), inside.top());
        // Drawing an open path also fills it as if it were closed, and the base brush is still set
        // from the box.
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(tick);
    }
}

} // namespace

ReadableIndicatorStyle::ReadableIndicatorStyle(QStyle *base)
    : QProxyStyle(base)
{
}

QColor ReadableIndicatorStyle::outlineColor(const QPalette &palette, const QList<QColor> &surfaces)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QList<QColor> behind = surfaces.isEmpty() ? QList<QColor>{window} : surfaces;
    // The first step that passes is the one closest to the window colour. With a window of grey
    // 50, white text and no surfaces given, step 8 (grey 132) reaches about 3.4 and fails, while
    // step 9 (grey 142) reaches about 3.9 and is returned.
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(window, text, step / 20.0);
        if (std::all_of(behind.begin(), behind.end(),
                        [&candidate](const QColor &surface) { return contrast(candidate, surface) >= 3.5; }))
            return candidate;
    }
    // Step 20 was the text colour itself, so this is reached when even that misses 3.5 on one of
    // the surfaces.
    return text;
}

QColor ReadableIndicatorStyle::tabPageColor(const QPalette &palette) const
{
    // The validity test covers the first call, before a colour has been read. One palette is
    // remembered, so alternating between two paints the sample anew each time.
    if (palette.cacheKey() == m_tabPagePalette && m_tabPageColor.isValid())
        return m_tabPageColor;
    // Painted and read back: how a style fills the page is its own affair.
    QImage page(24, 24, QImage::Format_RGB32);
    page.fill(palette.color(QPalette::Window));
    QStyleOptionTabWidgetFrame frame;
    frame.rect = page.rect();
    frame.palette = palette;
    frame.state = State_Enabled;
    {
        // The block ends the painter before the image is read.
        QPainter painter(&page);
        baseStyle()->drawPrimitive(PE_FrameTabWidget, &frame, &painter, nullptr);
    }
    m_tabPagePalette = palette.cacheKey();
    m_tabPageColor = page.pixelColor(page.rect().center());
    return m_tabPageColor;
}

void ReadableIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                           const QWidget *widget) const
{
    const bool radio = element == PE_IndicatorRadioButton;
    if ((!radio && element != PE_IndicatorCheckBox) || !option) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Inactive controls need no contrast: they keep the platform's look.
    if (!(option->state & State_Enabled)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool keyboardFocus = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
    // One outline for both surfaces, so that a control looks the same on a
    // tab page and beside it.
    const QColor outline = keyboardFocus ? option->palette.color(QPalette::Highlight)
                                         : outlineColor(option->palette, {option->palette.color(QPalette::Window),
                                                                          tabPageColor(option->palette)});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (radio)
        drawRadio(*option, outline, painter);
    else
        drawCheck(*option, outline, painter);
    painter->restore();
}

QColor ReadableIndicatorStyle::grooveColor(const QStyleOptionSlider &bar, const QWidget *widget) const
{
    // Painted and read back, as the tab page is; a short piece of the groove
    // at the bar's own thickness is enough.
    QStyleOptionSlider groove(bar);
    // Without the handle and the arrows, the centre pixel shows the bare groove, and with no
    // active part it is not the look under the mouse. A horizontal bar 12 high is sampled as 48 x
    // 12.
    groove.subControls = SC_ScrollBarGroove;
    groove.activeSubControls = SC_None;
    const int thickness = bar.orientation == Qt::Horizontal ? bar.rect.height() : bar.rect.width();
    groove.rect = bar.orientation == Qt::Horizontal ? QRect(0, 0, 4 * thickness, thickness)
                                                    : QRect(0, 0, thickness, 4 * thickness);
    QImage image(groove.rect.size(), QImage::Format_RGB32);
    image.fill(bar.palette.color(QPalette::Window));
    {
        QPainter painter(&image);
        baseStyle()->drawComplexControl(CC_ScrollBar, &groove, &painter, widget);
    }
    return image.pixelColor(image.rect().center());
}

void ReadableIndicatorStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                                QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)
        || !(bar->state & State_Enabled)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The wrapped style draws the groove and the arrows, the handle goes on top.
    QStyleOptionSlider withoutHandle(*bar);
    // Otherwise the wrapped style's own handle could show around the narrower one drawn below.
    withoutHandle.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &withoutHandle, painter, widget);
    const QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    if (handle.isEmpty())
        return;

    // The groove is the single surface to stand out from. It is sampled again at each repaint of
    // the handle, as grooveColor() keeps no cache. The blend below takes a grey of 142 to about
    // 176 when the text is white.
    QColor color = outlineColor(bar->palette, {grooveColor(*bar, widget)});
    // Pointed at or dragged: a step further from the groove.
    if ((bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & (State_MouseOver | State_Sunken)))
        color = mixed(color, bar->palette.color(QPalette::WindowText), 0.3);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    // One pixel comes off each end and three off each long side: a handle 12 thick is drawn 6
    // thick, and the radius of 3 rounds its ends into half circles.
    const QRectF body = QRectF(handle).adjusted(horizontal ? 1 : 3, horizontal ? 3 : 1, horizontal ? -1 : -3,
                                                horizontal ? -3 : -1);
    const double radius = std::min(body.width(), body.height()) / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawRoundedRect(body, radius, radius);
    painter->restore();
}
