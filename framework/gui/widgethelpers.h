#pragma once

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QString>

class QKeySequence;
class QLabel;
class QLayout;
class QObject;
class QWidget;

// True in the dark colour scheme. Asked at every call, never cached, so a
// switch of the desktop's scheme counts from the next call on.
bool isDarkColorScheme();

// Each returns a new plain widget under parent whose box layout holds the
// given widgets (re-parented to it), with the margin on all four sides.
QWidget *rightAlignedInWidget(QWidget *parent, QWidget *widget, int margin);
QWidget *leftAlignedInWidget(QWidget *parent, QWidget *widget, int margin);
// second and third may be null.
QWidget *wrapInHBox(QWidget *parent, QWidget *first, QWidget *second, QWidget *third, int spacing, int margin);
QWidget *wrapInVBox(QWidget *parent, QWidget *first, QWidget *second, QWidget *third, int spacing, int margin);

// A label showing text as a table: "|" starts a new cell, a line feed a new
// row. Style sheets select it by the property "type" = "helpLabel".
QLabel *createHelpLabel(const QString &text, QWidget *parent);

// A widget-local shortcut owned by receiver, calling the slot `member`
// (a SLOT() signature); alsoAmbiguous also connects ambiguous activations.
void addShortcut(QObject *receiver, const QKeySequence &keys, const char *member, bool alsoAmbiguous);

// Loads path (at ratio 1, when it exists) or its "@2x" sibling and scales it
// to width × height logical pixels at the ratio; a size of 0 or less takes
// the image's own logical size.
QPixmap loadHiDpiPixmap(const QString &path, qreal ratio, int width, int height);

// Gives the buddy of every label below root the label's tool tip.
void copyToolTipsToBuddies(QObject *root);
// The widest label of the grid and form layouts sets the label column of all.
void alignLabelColumns(const QList<QLayout *> &layouts);
bool isInputWidget(const QWidget *widget);
// Chains the tab order through the input widgets of the widgets and their
// descendants, in order.
void setTabOrderOfInputs(const QList<QWidget *> &widgets);
void setExpanding(QWidget *widget, bool horizontal, bool vertical);
QFont scaleFont(QWidget *widget, qreal factor);
// Breaks text into lines of about maxLength characters at blanks; shorter
// texts are returned as they are.
QString wrapToolTipText(const QString &text, int maxLength);
// A tool tip that shows the text as it is. A tool tip is read as rich text
// when it looks like markup (Qt::mightBeRichText), which a name or a path can
// ("<b>tulip</b>.pes"): such a text is escaped, lines and blanks kept; any
// other is returned unchanged.
QString plainTextToolTip(const QString &text);
