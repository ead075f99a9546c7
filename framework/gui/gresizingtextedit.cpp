/*
 * Keeps the widget's fixed height equal to the height of its document, and filters keys before
 * QTextEdit sees them. Text changes and paints both go through updateHeight, so a layout change
 * without an edit, such as new wrapping, is also picked up. The event override passes on to the
 * base class whatever it does not turn away or rewrite.
 */
#include "framework/gui/gresizingtextedit.h"

#include "framework/gui/eventeater.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>

GResizingTextEdit::GResizingTextEdit(QWidget *parent)
    : QTextEdit(parent)
    , m_deleteWordShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace), this)
{
    // The shortcut fires only while this widget itself has the focus, so several of these edits in
    // one window do not compete for Ctrl+Backspace.
    m_deleteWordShortcut.setContext(Qt::WidgetShortcut);
    connect(&m_deleteWordShortcut, &QShortcut::activated, this, &GResizingTextEdit::deletePreviousWord);

    setAcceptRichText(false);
    setAutoFormatting(QTextEdit::AutoNone);
    document()->setUndoRedoEnabled(false);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    eatWheelEvents(viewport());
    // The margin is part of document()->size(), so updateHeight needs no extra term for it.
    document()->setDocumentMargin(3);

    // The first fit is made by hand, because textChanged reports only later edits.
    updateHeight();
    connect(this, &QTextEdit::textChanged, this, &GResizingTextEdit::updateHeight);
}

bool GResizingTextEdit::updateHeight()
{
    // A laid-out document 20 pixels high gives a widget height of 22. In the fallback, two lines
    // at a line spacing of 15 give 2 * 15 + 10 = 40.
    const int documentHeight = int(document()->size().height());
    int wanted;
    if (documentHeight > 0) {
        wanted = documentHeight + 2;
    } else {
        // No layout yet: estimate from the number of lines.
        const int lines = int(toPlainText().count(QLatin1Char('\n'))) + 1;
        wanted = lines * QFontMetrics(font()).lineSpacing() + 10;
    }
    // The unchanged case must return false: paintEvent draws only then.
    if (wanted == height())
        return false;
    setFixedHeight(wanted);
    return true;
}

void GResizingTextEdit::deletePreviousWord()
{
    // textCursor() returns a copy, but deletions through it edit the shared document, so the
    // widget needs no setTextCursor afterwards.
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        cursor.deleteChar();
        return;
    }
    // The old position is kept before the cursor moves, and the difference is the number of
    // deletions. With the cursor at the end of "foo bar", it goes from 7 to 4 and three characters
    // are deleted forwards. At the start of the text nothing moves and the loop does not run.
    const int position = cursor.position();
    cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::MoveAnchor);
    for (int i = cursor.position(); i < position; ++i)
        cursor.deleteChar();
}

bool GResizingTextEdit::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ReadOnlyChange: {
        // A style sheet does not re-evaluate property selectors when a dynamic property changes,
        // so the style is removed and applied again. The event then still reaches QTextEdit below,
        // which needs it for its own focus handling.
        setProperty("focused", hasFocus());
        style()->unpolish(this);
        style()->polish(this);
        QEvent styleChange(QEvent::StyleChange);
        QCoreApplication::sendEvent(this, &styleChange);
        break;
    }
    default:
        break;
    }

    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease
        || e->type() == QEvent::ShortcutOverride) {
        // ShortcutOverride is included because QTextEdit would otherwise claim the editing keys
        // there, before a shortcut of the window could get them.
        auto *keyEvent = static_cast<QKeyEvent *>(e);
        // Undo belongs to the application's stack, not to this widget.
        if (keyEvent->matches(QKeySequence::Undo) || keyEvent->matches(QKeySequence::Redo))
            return false;
        const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
        if ((keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab)
            && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier))
            return false;
        // The replacement goes straight to the base class, as this override would turn away a Tab
        // without modifiers. It keeps the event type, so a press stays a press and a release stays
        // a release.
        if (keyEvent->key() == Qt::Key_Tab && modifiers == Qt::ControlModifier) {
            QKeyEvent tab(keyEvent->type(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), false, 1);
            return QTextEdit::event(&tab);
        }
    }
    return QTextEdit::event(e);
}

void GResizingTextEdit::wheelEvent(QWheelEvent *)
{
    // Neither scrolling nor zooming: the content always fits.
}

void GResizingTextEdit::paintEvent(QPaintEvent *e)
{
    // A paint that changed the height draws nothing; the resize brings a new one.
    if (!updateHeight())
        QTextEdit::paintEvent(e);
}
