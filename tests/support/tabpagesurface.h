#pragma once

#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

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
