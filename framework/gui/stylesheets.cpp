/*
 * Builds the style sheets and a few fixed colours for the widgets. Colours from ThemeColors are
 * written into the string as they are at the call, so a sheet has to be built again after the
 * scheme changes, while palette() entries are left for Qt to resolve. setThemedStyleSheet() does
 * the rebuilding, but unless told to keep a sheet it looks for a # followed by a digit or a
 * lower-case a to f. Hex colours here therefore need to stay in lower case.
 */
#include "framework/gui/stylesheets.h"

#include "framework/gui/theme.h"

QString toolTipStyleSheet()
{
    // The last rule reaches widgets whose dynamic property border-top is true; a widget that
    // changes the property after it was styled has to be polished again to show it.
    return QStringLiteral(
               "QToolTip { color:palette(tooltip-text); background-color: palette(tooltip-base); border: 1px solid %2; }"
               "QMenu { background-color: palette(window); border: 1px solid palette(dark); padding: 3px 0px 3px 0px; }"
               "QMenu::item { margin: 0px 3px 0px 3px; padding: 4px 12px 4px 14px; border: none; }"
               "QMenu::item:selected { background-color: palette(highlight); color: palette(highlighted-text) }"
               "QMenu::icon { padding: 8px; }"
               "QMenu::separator { height: 0px; border-bottom: 1px solid %1; margin: 2px 3px 2px 3px; }"
               "QWidget[border-top=true] { border-top: 1px solid %2; }")
        .arg(ThemeColors::medium, ThemeColors::strong);
}

QString textEditStyleSheet()
{
    return QStringLiteral("QTextEdit { border: 1px solid palette(dark); }");
}

// helpBoxStyleSheet() uses its type as the index into this list, so the order of the entries
// matters in both schemes.
QStringList helpBoxColors()
{
    // Dark boxes deep enough that their links and text read at 4.5:1.
    if (ThemeColors::isDark)
        return {QStringLiteral("#2f6680"), QStringLiteral("#615200"), QStringLiteral("#993d3d")};
    return {QStringLiteral("#daedf6"), QStringLiteral("#fcf8e4"), QStringLiteral("#f2dede")};
}

QString helpBoxStyleSheet(int type)
{
    // Out-of-range types get the information colour rather than a crash.
    const QStringList colors = helpBoxColors();
    // In the light scheme type 2 gives #f2dede, while 3 and -1 both fall back to #daedf6.
    const QString background = colors.value(type, colors.first());
    return QStringLiteral("GHelpBox { background: %1; border-top: 1px solid %2 }").arg(background, ThemeColors::strong);
}

QString linkColor()
{
    return ThemeColors::isDark ? QStringLiteral("#c8e0ff") : lightPageLinkColor();
}

QString lightPageLinkColor()
{
    return QStringLiteral("#094fd1");
}

QString lineEditErrorStyleSheet()
{
    // The same reds as the last entry of helpBoxColors(), written out a second time: a change to
    // one does not reach the other.
    return ThemeColors::isDark ? QStringLiteral("QLineEdit { background-color: #993d3d; }")
                               : QStringLiteral("QLineEdit { background-color: #f2dede; }");
}

QString splitterStyleSheet()
{
    return QStringLiteral("QSplitter { width: 2px; height: 2px }QSplitter::handle { background: %1; }")
        .arg(ThemeColors::strong);
}

QString borderlessScrollAreaStyleSheet()
{
    return QStringLiteral("QAbstractScrollArea { border: none }");
}

QString scrollAreaStyleSheet()
{
    return QStringLiteral("QAbstractScrollArea { border: 1px solid palette(dark); }");
}

QString comboBoxPopupStyleSheet()
{
    return QStringLiteral("QComboBox QAbstractItemView { background: palette(button); border: 1px solid palette(dark); }"
                          "QToolTip { padding: 4px; }");
}

QString statusBarStyleSheet()
{
    return QStringLiteral("QStatusBar::item { border: 0px }QStatusBar { border-top: 1px solid %1; background: %2; }")
        .arg(ThemeColors::strong, ThemeColors::soft);
}

QString flatButtonStyleSheet()
{
    return QStringLiteral("QPushButton, QToolButton { border: 0; padding: 0 }"
                          "QPushButton:pressed, QToolButton:pressed { background:palette(dark) }"
                          "QPushButton:checked, QToolButton:checked { background:palette(dark) }");
}

QString flatHoverButtonStyleSheet()
{
    // The hover rule has to come first. Among rules of equal weight the later one wins, so a
    // button that is pressed or checked under the mouse shows the dark background and not the
    // hover one.
    return QStringLiteral("QPushButton:hover, QToolButton:hover { background:palette(light) }") + flatButtonStyleSheet();
}

QString toolBarStyleSheet()
{
    // Translucent white or black tints whatever lies behind the button. These are rgba() values
    // without a hex colour, so setThemedStyleSheet() keeps this sheet for later scheme changes
    // only when alwaysKeep is set.
    const QString hover = ThemeColors::isDark ? QStringLiteral("rgba(255, 255, 255, 0.06)") : QStringLiteral("rgba(0, 0, 0, 0.04)");
    const QString pressed = ThemeColors::isDark ? QStringLiteral("rgba(255, 255, 255, 0.11)") : QStringLiteral("rgba(0, 0, 0, 0.07)");
    const QString border = ThemeColors::isDark ? QStringLiteral("rgba(255, 255, 255, 0.16)") : QStringLiteral("rgba(0, 0, 0, 0.13)");
    // The transparent border reserves the pixel that the checked border fills, so a button does
    // not shift when it is checked. The checked rule stands last and so wins over hover.
    return QStringLiteral("QToolBar { border-bottom: none; }"
                          "QToolButton { padding: 0px 2px 0px 2px; margin: 0px 0px 1px 0px; border: 1px solid transparent; border-radius: 4px; }"
                          "QToolButton:hover { background-color: %1; }"
                          "QToolButton:pressed { background-color: %2; }"
                          "QToolButton:checked { background-color: %2; border-color: %3; }")
        .arg(hover, pressed, border);
}

QString emptyStyleSheet()
{
    return QString();
}
