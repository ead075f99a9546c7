/*
 * Puts a proxy around the running style when that is Qt's Windows 11 style, and guards the
 * background filling of scroll-area viewports. polish records the setting in a property on the
 * viewport, and unpolish looks for that property to decide whether it must restore the setting
 * itself.
 */
#include "framework/app/vlmwindows11style.h"

#include <QAbstractScrollArea>
#include <QApplication>

VlmWindows11Style::VlmWindows11Style(QApplication *application)
    : VlmWindows11Style(application->style())
{
}

VlmWindows11Style::VlmWindows11Style(QStyle *base)
    : QProxyStyle(base)
{
    setObjectName(QStringLiteral("vlm windows11"));
}

VlmWindows11Style::~VlmWindows11Style() = default;

bool VlmWindows11Style::isWantedFor(const QString &styleName)
{
    return styleName.compare(QStringLiteral("windows11"), Qt::CaseInsensitive) == 0;
}

bool VlmWindows11Style::installIfWanted(QApplication *application)
{
    if (!isWantedFor(application->style()->name()))
        return false;
    // The proxy takes ownership of the running style while it is built, so setStyle does not
    // delete that style when replacing it.
    QApplication::setStyle(new VlmWindows11Style(application));
    return true;
}

void VlmWindows11Style::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
        QWidget *viewport = area->viewport();
        // Recorded once only; polishing again must not overwrite the first value.
        if (viewport && !viewport->property(originalAutoFillProperty).isValid())
            viewport->setProperty(originalAutoFillProperty, viewport->autoFillBackground());
    }
}

void VlmWindows11Style::unpolish(QWidget *widget)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(widget);
    QWidget *viewport = area ? area->viewport() : nullptr;
    // Without a recorded value the base style has nothing to restore from, so the setting is
    // carried across its unpolishing here.
    if (viewport && !viewport->property(originalAutoFillProperty).isValid()) {
        const bool autoFill = viewport->autoFillBackground();
        QProxyStyle::unpolish(widget);
        viewport->setAutoFillBackground(autoFill);
        return;
    }
    QProxyStyle::unpolish(widget);
}
