#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

#include <functional>

class QApplication;
class QWidget;

// The theme colours of the current scheme, computed from the application
// palette's window colour. Style-sheet builders read them when they build a
// sheet. Before the theme is installed all names are empty.
struct ThemeColors
{
    static inline bool isDark = false;
    static inline QColor window;
    static inline QString faint;
    static inline QString soft;
    static inline QString medium;
    // The border colour of the theme.
    static inline QString strong;
};

using StyleSheetProvider = std::function<QString()>;

// Installs the indicator style, the scheme's palette, the theme colours and
// the application style sheet from provider, and rebuilds them whenever the colour scheme switches.
// Only the first call acts.
void installApplicationStyle(QApplication *application, const StyleSheetProvider &provider);
// The fixed palette of the dark scheme over the current application palette.
QPalette darkPalette();
void updateThemeColors();
// Rebuilds palette, theme colours, the application sheet and every themed
// widget sheet when the scheme differs from the one the theme was built for.
void reapplyTheme();

// Sets the widget's style sheet from provider and, when the sheet holds a
// hexadecimal colour or alwaysKeep is set, builds it again on every scheme
// switch while the widget lives.
void setThemedStyleSheet(QWidget *widget, const StyleSheetProvider &provider, bool alwaysKeep = false);
// Empties the widget's sheet; true when the widget was registered.
bool clearThemedStyleSheet(QWidget *widget);
// Number of widgets registered for rebuilding.
int themedStyleSheetCount();
