#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

// Draws the indicators of radio buttons and check boxes with an outline that
// stands out 3:1 from the window, in either scheme. The platform's style
// derives that outline from the window colour, a shade away from it: next to
// invisible on the dark palette, faint on a light one.
class ReadableIndicatorStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps the style and owns it.
    explicit ReadableIndicatorStyle(QStyle *base);

    // The grey between the palette's window and its window text that stands
    // out at least 3.5:1 from the window (a little over 3:1, as smoothing
    // softens a one-pixel line).
    static QColor outlineColor(const QPalette &palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
