#include "framework/gui/theme.h"

#include "framework/gui/colorschemesource.h"
#include "framework/gui/readableindicatorstyle.h"
#include "framework/gui/widgethelpers.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

struct ThemedStyleSheet
{
    QPointer<QWidget> widget;
    StyleSheetProvider provider;
    QMetaObject::Connection dropOnDestroy;
};

struct ThemeState
{
    bool installed = false;
    bool rebuilding = false;
    StyleSheetProvider applicationSheet;
    QHash<QWidget *, ThemedStyleSheet> sheets;
};

ThemeState &state()
{
    static ThemeState theme;
    return theme;
}

double relativeLuminance(const QColor &color)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The placeholder colour as it shows over the base: platforms give it half
// transparent.
double placeholderContrast(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor placeholder = palette.color(QPalette::PlaceholderText);
    const double alpha = placeholder.alphaF();
    const QColor shown = QColor::fromRgbF(float(placeholder.redF() * alpha + base.redF() * (1 - alpha)),
                                          float(placeholder.greenF() * alpha + base.greenF() * (1 - alpha)),
                                          float(placeholder.blueF() * alpha + base.blueF() * (1 - alpha)));
    const double a = relativeLuminance(shown);
    const double b = relativeLuminance(base);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Placeholder texts say what a field is for: one too faint to read on the
// base (the platform's is meant for its own base, or is simply faint) gets
// a grey that reads at 4.5:1.
void makePlaceholderReadable(QPalette &palette)
{
    if (placeholderContrast(palette) >= 4.5)
        return;
    const bool darkBase = relativeLuminance(palette.color(QPalette::Base)) < 0.2;
    palette.setColor(QPalette::PlaceholderText, darkBase ? QColor(150, 150, 150) : QColor(112, 112, 112));
}

QPalette lightPalette(QPalette palette)
{
    palette.setColor(QPalette::ToolTipBase, palette.color(QPalette::Base));
    makePlaceholderReadable(palette);
    return palette;
}

QString shade(const QColor &window, int factor)
{
    return window.darker(factor).name();
}

} // namespace

QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(50, 50, 50));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(20, 20, 20));
    palette.setColor(QPalette::AlternateBase, QColor(60, 60, 60));
    palette.setColor(QPalette::ToolTipBase, palette.color(QPalette::Base));
    palette.setColor(QPalette::ToolTipText, QColor(200, 200, 200));
    palette.setColor(QPalette::Light, QColor(34, 34, 34));
    palette.setColor(QPalette::Midlight, QColor(49, 49, 49));
    palette.setColor(QPalette::Button, QColor(64, 64, 64));
    palette.setColor(QPalette::Mid, QColor(89, 89, 89));
    palette.setColor(QPalette::Dark, QColor(114, 114, 114));
    palette.setColor(QPalette::Shadow, QColor(200, 200, 200));
    const QColor highlight = palette.color(QPalette::Highlight);
    const double luminance = 0.2126 * highlight.redF() + 0.7152 * highlight.greenF() + 0.0722 * highlight.blueF();
    palette.setColor(QPalette::HighlightedText, float(luminance) > 0.5f ? Qt::black : Qt::white);
    // Light enough to read at 4.5:1 on the window, on text fields and on a
    // tab page, which the style paints a shade lighter than the window.
    palette.setColor(QPalette::Link, QColor(150, 205, 255));
    // Text roles come from the platform, which here supplies no dark palette:
    // dark text from a light platform palette would be unreadable on the dark
    // base, so it turns light. A platform's own light text stays.
    if (palette.color(QPalette::Text).lightness() < 128) {
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
            palette.setColor(role, Qt::white);
        palette.setColor(QPalette::PlaceholderText, QColor(127, 127, 127));
    }
    // Disabled text reads at 3:1 on every face of this palette, the lightest
    // being a button's, which the style draws lighter than the button colour.
    // A platform's own disabled colours were meant for its own faces: on
    // these they all but vanish.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        palette.setBrush(QPalette::Disabled, role, QBrush(QColor(176, 176, 176)));
    makePlaceholderReadable(palette);
    return palette;
}

void updateThemeColors()
{
    ThemeColors::isDark = isDarkColorScheme();
    ThemeColors::window = QApplication::palette().color(QPalette::Window);
    const bool dark = ThemeColors::isDark;
    ThemeColors::faint = shade(ThemeColors::window, dark ? 80 : 102);
    ThemeColors::soft = shade(ThemeColors::window, dark ? 70 : 105);
    ThemeColors::medium = shade(ThemeColors::window, dark ? 50 : 115);
    ThemeColors::strong = shade(ThemeColors::window, dark ? 40 : 150);
}

void installApplicationStyle(QApplication *application, const StyleSheetProvider &provider)
{
    ThemeState &theme = state();
    if (theme.installed)
        return;
    theme.installed = true;
    theme.rebuilding = true;
    // Before the sheet: a sheet wraps whatever style is current then. The
    // palette stays the platform's, whatever the style would bring.
    const QPalette platform = QApplication::palette();
    QApplication::setStyle(new ReadableIndicatorStyle(QApplication::style()));
    QApplication::setPalette(platform);
    QApplication::setPalette(isDarkColorScheme() ? darkPalette() : lightPalette(QApplication::palette()));
    theme.rebuilding = false;
    updateThemeColors();
    theme.applicationSheet = provider;
    application->setStyleSheet(provider());
    QObject::connect(&ColorSchemeSource::instance(), &ColorSchemeSource::colorSchemeChanged, application,
                     &reapplyTheme, Qt::DirectConnection);
}

void reapplyTheme()
{
    ThemeState &theme = state();
    if (theme.rebuilding || isDarkColorScheme() == ThemeColors::isDark)
        return;
    theme.rebuilding = true;
    // Nothing on this platform hands us the other scheme's palette, so the
    // theme sets it: the fixed dark one, or the platform's own.
    QApplication::setPalette(isDarkColorScheme() ? darkPalette()
                                                 : lightPalette(ColorSchemeSource::platformPalette()));
    updateThemeColors();
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // Setting the new text repolishes every widget once; emptying the sheet
        // first would rebuild the style twice over.
        application->setStyleSheet(theme.applicationSheet ? theme.applicationSheet() : QString());
    }
    // A provider may register or clear sheets while the rebuild runs.
    const QList<QWidget *> widgets = theme.sheets.keys();
    for (QWidget *key : widgets) {
        const auto entry = theme.sheets.constFind(key);
        if (entry == theme.sheets.constEnd())
            continue;
        if (entry->widget) {
            const StyleSheetProvider provider = entry->provider;
            entry->widget->setStyleSheet(provider());
        } else {
            theme.sheets.remove(key);
        }
    }
    theme.rebuilding = false;
}

void setThemedStyleSheet(QWidget *widget, const StyleSheetProvider &provider, bool alwaysKeep)
{
    static const QRegularExpression hexColor(QStringLiteral("#[0-9a-f]"));
    const QString sheet = provider();
    widget->setStyleSheet(sheet);
    if (!alwaysKeep && !sheet.contains(hexColor))
        return;
    ThemedStyleSheet &entry = state().sheets[widget];
    entry.widget = widget;
    entry.provider = provider;
    if (!entry.dropOnDestroy) {
        // A widget that is gone must never have its provider called again.
        entry.dropOnDestroy = QObject::connect(widget, &QObject::destroyed, [widget] { state().sheets.remove(widget); });
    }
}

bool clearThemedStyleSheet(QWidget *widget)
{
    widget->setStyleSheet(QString());
    const auto entry = state().sheets.find(widget);
    if (entry == state().sheets.end())
        return false;
    QObject::disconnect(entry->dropOnDestroy);
    state().sheets.erase(entry);
    return true;
}

int themedStyleSheetCount()
{
    return int(state().sheets.size());
}
