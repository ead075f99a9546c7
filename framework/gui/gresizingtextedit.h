#pragma once

#include <QShortcut>
#include <QTextEdit>

// A plain-text edit that is always exactly as tall as its content, so it
// never scrolls and sits in a panel like a growing line edit. It keeps no undo
// history of its own: undo and redo keys go to the window's actions. Tab moves
// the focus, Ctrl+Tab inserts a tab, Ctrl+Backspace deletes the previous word.
// The dynamic property "focused" follows the focus for style sheets.
class GResizingTextEdit : public QTextEdit
{
public:
    explicit GResizingTextEdit(QWidget *parent = nullptr);

    // Fits the fixed height to the content; true when the height changed.
    bool updateHeight();
    void deletePreviousWord();

protected:
    bool event(QEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QShortcut m_deleteWordShortcut;
};
