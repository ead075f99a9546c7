/*
 * Builds Qt style sheet strings, mostly from the theme flag, the theme colours and the application
 * palette. The functions keep no state: colours are written into the returned text, so a string
 * must be built and applied again after a scheme switch. Only palette(...) entries are left for Qt
 * to resolve. The two grid styles share listViewStyleSheet, and hintLabelStyleSheet takes its
 * colour from hintTextColor.
 */
#include "ui/stylesheets/appstylesheets.h"

#include "framework/gui/readableindicatorstyle.h"
#include "framework/gui/theme.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

// The theme's panel, separator and border colours are its "soft", "medium"
// and "strong" shades of the window colour.

QString listViewStyleSheet(const QString &background)
{
    // The widths run top, right, bottom, left, so only the top edge is drawn. border-width has to
    // follow the border shorthand, which would otherwise reset it.
    return QStringLiteral("QListView { border: solid %1; border-width: 1px 0px 0px 0px; background:%2; }")
        .arg(ThemeColors::strong, background);
}

QString gridViewStyleSheet()
{
    return listViewStyleSheet(ThemeColors::isDark ? ThemeColors::soft : QColor(Qt::lightGray).name());
}

// Differs from gridViewStyleSheet only in the light scheme, with white in place of light gray.
QString gridHintStyleSheet()
{
    return listViewStyleSheet(ThemeColors::isDark ? ThemeColors::soft : QColor(Qt::white).name());
}

QString hintTextColor()
{
    return ThemeColors::isDark ? QStringLiteral("#c3c8d4") : QStringLiteral("#464b59");
}

QString hintLabelStyleSheet()
{
    return QStringLiteral("QLabel { color:%1; }").arg(hintTextColor());
}

// Has no selector, so it also applies to child widgets. The colours are the same in both schemes,
// and margin-bottom must come after margin to override it.
QString dottedHintBoxStyleSheet()
{
    return QStringLiteral("background: white; border: 1px dotted gray; padding: 10px; margin: 20px; margin-bottom: 0");
}

QString framedTextEditStyleSheet()
{
    // The outline of the check boxes: 3:1 from the window in either scheme.
    const QString outline = ReadableIndicatorStyle::outlineColor(QApplication::palette()).name();
    // The frame stays one pixel wide with focus, so the text doesn't shift.
    return QStringLiteral("QTextEdit { border: 1px solid %1; }"
                          "QTextEdit:focus { border: 1px solid palette(highlight); }")
        .arg(outline);
}

QString roundedButtonStyleSheet()
{
    const bool dark = ThemeColors::isDark;
    // %1 to %3 are the normal, hover and pressed fills and %4 is the text. A pressed button is
    // usually hovered as well, so the pressed rule must come last to win.
    return QStringLiteral("QPushButton { background:%1; color:%4; border:none; border-radius:6px;              "
                          "padding:7px 18px; font-weight:bold; }\n"
                          "QPushButton:hover { background:%2; }\n"
                          "QPushButton:pressed { background:%3; }\n")
        .arg(dark ? QStringLiteral("#35469c") : QStringLiteral("#2d3a8c"),
             dark ? QStringLiteral("#4055a8") : QStringLiteral("#35469c"),
             dark ? QStringLiteral("#2d3a8c") : QStringLiteral("#19216c"),
             dark ? QStringLiteral("#e0e8f9") : QStringLiteral("#f5f8fd"));
}

QString checkableButtonStyleSheet()
{
    // The checked fill and text are the same in both schemes; only the checked border (%2) depends
    // on the theme.
    return QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 3px; padding: 1px 10px }"
                          "QPushButton:checked { border: 1px solid %2; background: %3; color: %4; }")
        .arg(ThemeColors::medium, ThemeColors::isDark ? QStringLiteral("#e0e8f9") : QStringLiteral("#0f0f0f"),
             QStringLiteral("#6b6b6b"), QStringLiteral("#ffffff"));
}

// The muted variant takes its text colour from fixed values, the regular one from the palette's
// button text. The border colour is shared by both.
QString tagLabelStyleSheet(bool regular)
{
    const bool dark = ThemeColors::isDark;
    QString background;
    QString text;
    QString hover;
    if (regular) {
        background = dark ? QStringLiteral("#666") : QStringLiteral("#fff");
        text = QApplication::palette().color(QPalette::ButtonText).name();
        hover = dark ? QStringLiteral("#888") : QStringLiteral("#eee");
    } else {
        background = dark ? QStringLiteral("#555") : QStringLiteral("#eee");
        text = dark ? QStringLiteral("#ccc") : QStringLiteral("#595959");
        hover = dark ? QStringLiteral("#4a4a4a") : QStringLiteral("#ddd");
    }
    // Needs an application font sized in points, since pointSize() returns -1 for one sized in
    // pixels.
    const QString fontSize = QString::number(QApplication::font().pointSize()) + QStringLiteral("pt");
    // The label rounds the left corners and the tool button the right ones, with the same 5px
    // radius as the chip, so together they fill its outline. A change of radius has to be made in
    // all three rules.
    return QStringLiteral(".TagLabel {border:1px solid %3; background-color:%1; border-radius: 5px; margin:0px; "
                          "padding:0;}\n"
                          "QToolButton {color:%2;font-size:%4; border:0px; border-top-right-radius: 5px; "
                          "border-bottom-right-radius: 5px}\n"
                          "ElidedLabel {color:%2; font-size:%4; background-color:%1; border-right: 1px solid %3; "
                          "padding:0 5px 0 5px; border-top-left-radius: 5px;  border-bottom-left-radius: 5px}\n"
                          "QToolButton:hover {background-color:%5}\n")
        .arg(background, text, QStringLiteral("#aaa"), fontSize, hover);
}

QString toolButtonStyleSheet()
{
    // Uses palette roles only, so no theme colour is fixed in the text.
    return QStringLiteral("QToolButton { border: none }QToolButton:hover { background:palette(midlight); }"
                          "QToolButton:pressed { background:palette(dark); }");
}
