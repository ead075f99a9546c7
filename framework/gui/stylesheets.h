#pragma once

#include <QString>
#include <QStringList>

// Style-sheet builders: each reads ThemeColors at the moment of the call, so
// each can serve as the provider of setThemedStyleSheet or of the
// application style.
QString toolTipStyleSheet();
QString textEditStyleSheet();
// type: 0 information, 1 warning, 2 error.
QString helpBoxStyleSheet(int type);
QStringList helpBoxColors();
QString linkColor();
// The link colour for a light page, which some windows keep in either scheme.
QString lightPageLinkColor();
QString lineEditErrorStyleSheet();
QString splitterStyleSheet();
QString borderlessScrollAreaStyleSheet();
QString scrollAreaStyleSheet();
QString comboBoxPopupStyleSheet();
QString statusBarStyleSheet();
QString flatButtonStyleSheet();
QString flatHoverButtonStyleSheet();
QString toolBarStyleSheet();
QString emptyStyleSheet();
