#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

// What contrast tests of widgets share: the surface the controls sit on, and
// the window's picture in which their areas are measured.

// A widget to put controls on, laid out in `window` either on the window
// itself or as the page of a tab widget, which the style paints a shade
// lighter than the window: contrast is measured against both.
inline QWidget *surfaceOnWindowOrTabPage(QWidget &window, bool onTabPage)
{
    auto *windowLayout = new QVBoxLayout(&window);
    auto *surface = new QWidget;
    if (onTabPage) {
        auto *tabs = new QTabWidget(&window);
        tabs->addTab(surface, QStringLiteral("Updates && Privacy"));
        windowLayout->addWidget(tabs);
    } else {
        windowLayout->addWidget(surface);
    }
    return surface;
}

// The shown window as drawn, with the place of a widget's area in it (the
// picture may have more pixels than the window has points).
struct WindowGrab
{
    explicit WindowGrab(QWidget &shownWindow)
        : window(shownWindow)
        , image(shownWindow.grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
    }

    QRect area(const QWidget *widget, const QRect &area) const
    {
        const double scale = image.devicePixelRatio();
        return QRect(QPointF(widget->mapTo(&window, area.topLeft()) * scale).toPoint(), area.size() * scale);
    }

    QWidget &window;
    const QImage image;
};
