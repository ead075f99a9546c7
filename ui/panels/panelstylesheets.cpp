/*
 * Supplies the style sheet texts for tag chips, hint labels and flat tool buttons. The chip sheet
 * is put together from the theme flag, the palette and the application font at each call, so it
 * must be requested again when one of these changes; the other two are fixed texts.
 */
#include "ui/panels/panelstylesheets.h"

#include "framework/gui/theme.h"

#include <QApplication>
#include <QPalette>

const QString untaggedTagName = QStringLiteral("<untagged>");

QString tagLabelStyleSheet(bool onAll)
{
    const bool dark = ThemeColors::isDark;
    QString background;
    QString text;
    QString hover;
    // A tag carried by only some of the selected designs looks dimmer: in the light theme, #666 on
    // #eee instead of the palette's button text on white.
    if (onAll) {
        background = dark ? QStringLiteral("#666") : QStringLiteral("#fff");
        text = QApplication::palette().color(QPalette::ButtonText).name();
        hover = dark ? QStringLiteral("#888") : QStringLiteral("#eee");
    } else {
        background = dark ? QStringLiteral("#888") : QStringLiteral("#eee");
        text = dark ? QStringLiteral("#ccc") : QStringLiteral("#666");
        hover = dark ? QStringLiteral("#aaa") : QStringLiteral("#ddd");
    }
    const QString fontSize = QString::number(QApplication::font().pointSize()) + QStringLiteral("pt");
    // The five values fill %1 to %5 in argument order, so %3 is the border grey in both themes and
    // %4 a size such as "9pt".
    return QStringLiteral(
               ".TagLabel {border:1px solid %3; background-color:%1; border-radius: 5px; margin:0px; padding:0;}\n"
               "QToolButton {color:%2;font-size:%4; border:0px; border-top-right-radius: 5px; "
               "border-bottom-right-radius: 5px}\n"
               "ElidedLabel {color:%2; font-size:%4; background-color:%1; border-right: 1px solid %3; "
               "padding:0 5px 0 5px; border-top-left-radius: 5px;  border-bottom-left-radius: 5px}\n"
               "QToolButton:hover {background-color:%5}\n")
        .arg(background, text, QStringLiteral("#aaa"), fontSize, hover);
}

QString hintLabelStyleSheet()
{
    return QStringLiteral("QLabel { color: palette(dark); }");
}

QString toolButtonStyleSheet()
{
    return QStringLiteral("QToolButton { border: none; padding: 1px; }");
}
