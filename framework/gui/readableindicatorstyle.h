#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QProxyStyle>

class QStyleOptionSlider;

// Draws the indicators of radio buttons and check boxes with an outline that
// stands out 3:1 from what they sit on, the window or a tab page, in either
// scheme. The platform's style derives that outline from the window colour,
// a shade away from it: next to invisible on the dark palette, faint on a
// light one; and a tab page is a shade lighter than the window. The handle
// of a scroll bar, which tells that there is more to see, is drawn the same
// way against its groove, where the platform's style gives it a shade of
// the groove's own colour.
class ReadableIndicatorStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Wraps the style and owns it.
    explicit ReadableIndicatorStyle(QStyle *base);

    // The grey between the palette's window and its window text that stands
    // out at least 3.5:1 (a little over 3:1, as smoothing softens a one-pixel
    // line) from each of the surfaces; from the window when none is given.
    static QColor outlineColor(const QPalette &palette, const QList<QColor> &surfaces = {});
    // The colour the wrapped style fills a tab page with.
    QColor tabPageColor(const QPalette &palette) const;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    // The colour the wrapped style fills the scroll bar's groove with.
    QColor grooveColor(const QStyleOptionSlider &bar, const QWidget *widget) const;

    // The last palette asked about, by its cache key, and its tab page.
    mutable qint64 m_tabPagePalette = 0;
    mutable QColor m_tabPageColor;
};
