/*
 * Works out the colour scheme from the override or the platform's palette and turns application
 * events into a change signal. Both triggers, a filtered event and setOverride, end in
 * emitIfChanged. That compares a fresh answer with the one last announced, so repeated events stay
 * silent.
 */
#include "framework/gui/colorschemesource.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

ColorSchemeSource &ColorSchemeSource::instance()
{
    // Owned by the application object, so a test's second application gets a
    // fresh source.
    static QPointer<ColorSchemeSource> source;
    if (!source)
        source = new ColorSchemeSource(QCoreApplication::instance());
    return *source;
}

ColorSchemeSource::ColorSchemeSource(QObject *parent)
    : QObject(parent)
{
    // Starting from the present answer keeps the first event from announcing an unchanged scheme.
    m_lastAnnounced = colorScheme();
    if (parent)
        parent->installEventFilter(this);
}

QPalette ColorSchemeSource::platformPalette()
{
    if (const QPlatformTheme *theme = QGuiApplicationPrivate::platformTheme()) {
        if (const QPalette *palette = theme->palette(QPlatformTheme::SystemPalette))
            return *palette;
    }
    // A platform without a palette of its own gets Qt's built-in light one.
    return QPalette(QColor(239, 239, 239));
}

ColorScheme ColorSchemeSource::colorScheme() const
{
    if (m_override)
        return *m_override;
    const QPalette palette = platformPalette();
    // Equal lightness counts as Light. The built-in palette has window 239 and black text: 239 < 0
    // fails, so Light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
               ? ColorScheme::Dark
               : ColorScheme::Light;
}

void ColorSchemeSource::setOverride(std::optional<ColorScheme> scheme)
{
    m_override = scheme;
    emitIfChanged();
}

bool ColorSchemeSource::eventFilter(QObject *watched, QEvent *event)
{
    // The application's own palette changes arrive here too, but leave the platform's answer as it
    // was.
    if (watched == parent()
        && (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange))
        emitIfChanged();
    return QObject::eventFilter(watched, event);
}

void ColorSchemeSource::emitIfChanged()
{
    const ColorScheme now = colorScheme();
    if (now == m_lastAnnounced)
        return;
    // Stored before emitting, so a slot that sets a palette and leads back here finds no
    // difference.
    m_lastAnnounced = now;
    emit colorSchemeChanged(now);
}
