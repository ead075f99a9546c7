#pragma once

#include <QString>

// The style sheets of the program's own screens. Each reads the theme state
// at the moment it is called, so each can be the provider handed to
// setThemedStyleSheet and be rebuilt after a colour-scheme switch.

// A one-pixel line along the top edge of a list view over background.
QString listViewStyleSheet(const QString &background);
// The design grid's normal look.
QString gridViewStyleSheet();
// The design grid while it shows an illustrated hint instead of tiles.
QString gridHintStyleSheet();
// Muted text of hints and footnotes: readable (4.5:1) on the window, the
// grid and the white hint page of either scheme.
QString hintTextColor();
QString hintLabelStyleSheet();
QString dottedHintBoxStyleSheet();
// A text box framed 3:1 from the window, enabled or not, inside panels that
// draw their scroll areas without frames; the frame takes the highlight
// colour while the box has the focus.
QString framedTextEditStyleSheet();
// A filled, bold call-to-action button.
QString roundedButtonStyleSheet();
QString checkableButtonStyleSheet();
// regular: the normal chip; false: the muted one.
QString tagLabelStyleSheet(bool regular);
QString toolButtonStyleSheet();
