#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPushButton;

// The program's modal messages. A box has the application's active window as
// parent (none when no window is active), fixed buttons per kind, and an
// informative text that always ends with a line feed.
namespace MessageBoxKind {
constexpr int Critical = 0;
constexpr int Warning = 1;
constexpr int Information = 2;
constexpr int Question = 3;
} // namespace MessageBoxKind

// The icon files of the four kinds.
QString messageBoxIconPath(int kind);
// Gives the box the icon of the kind, drawn for the current colour scheme
// and drawn again when the scheme switches while the box is open.
void setMessageBoxIcon(QMessageBox &box, int kind);

// A box of the kind with its icon: Ok for critical, warning and information;
// Yes and No with No as default for a question. Other kinds get no icon and
// no buttons.
std::unique_ptr<QMessageBox> createMessageBox(int kind);
// Sets the text and the informative text (with its line feed), both shown
// as written: names of designs, folders and tags come from anyone, and a
// "<" in one must never turn into markup or a link.
void setMessageBoxTexts(QMessageBox &box, const QString &text, const QString &informativeText);
// The same for rich text of our own, for a box that builds its own links:
// every name inside must be escaped (QString::toHtmlEscaped).
void setMessageBoxRichTexts(QMessageBox &box, const QString &text, const QString &informativeText);
// Builds, shows and returns the standard button that closed the box.
int showMessageBox(int kind, const QString &text, const QString &informativeText);
int messageBoxCritical(const QString &text, const QString &informativeText);
int messageBoxWarning(const QString &text, const QString &informativeText);
int messageBoxInformation(const QString &text, const QString &informativeText);
// Returns QMessageBox::Yes or QMessageBox::No.
int messageBoxQuestion(const QString &text, const QString &informativeText);

// Small wrappers for callers that build their own box.
void setMessageBoxButtons(QMessageBox &box, QMessageBox::StandardButtons buttons,
                          QMessageBox::StandardButton defaultButton);
QPushButton *addMessageBoxButton(QMessageBox &box, const QString &text, QMessageBox::ButtonRole role);
void setMessageBoxDetailedText(QMessageBox &box, const QString &text);
// Shows the box (through the presenter) and returns its result. A box built
// with one of QMessageBox's standard icons gets the framework's icon of that
// kind instead, so that it follows the colour scheme like every other icon.
// Texts that were not declared rich text (Qt::RichText) are shown as plain
// text, also in a box built by hand. Links in rich texts open as every link
// of the program does (GLinkDispatcher).
int execMessageBox(QMessageBox &box);
// The lines one per line, at most `shown` of them, then "and N more" on a
// line of its own for the rest: for boxes that name what they are about.
QString messageBoxList(const QStringList &lines, int shown = 10);
// Tells the user that the desktop opened none of the targets (files,
// folders or web addresses); nothing for an empty list.
void reportNotOpened(const QStringList &targets);

// The role of the clicked button; InvalidRole when none was clicked.
QMessageBox::ButtonRole messageBoxClickedRole(const QMessageBox &box);

// Shows a built box and returns its result; the default runs it modally.
// Tests install one that records the box and answers at once.
using MessageBoxPresenter = std::function<int(QMessageBox &box)>;
// Installs a presenter (an empty one restores the default) and returns the
// previous one. GUI thread only.
MessageBoxPresenter setMessageBoxPresenter(MessageBoxPresenter presenter);
