#pragma once

#include <QPoint>
#include <QRect>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

// Where a text of the browser is shown, in its viewport's coordinates, once
// scrolled into view; empty when the page does not hold it. A text that
// wraps gives its first line.
inline QRect shownTextRect(QTextBrowser *browser, const QString &text)
{
    const QTextCursor found = browser->document()->find(text);
    if (found.isNull())
        return QRect();
    QTextCursor cursor(browser->document());
    cursor.setPosition(found.selectionEnd());
    browser->setTextCursor(cursor);
    browser->ensureCursorVisible();
    const QRect end = browser->cursorRect();
    cursor.setPosition(found.selectionStart());
    browser->setTextCursor(cursor);
    browser->ensureCursorVisible();
    const QRect start = browser->cursorRect();
    if (end.top() != start.top())
        return QRect(start.topLeft(), QPoint(browser->viewport()->width() - 1, start.bottom()));
    return QRect(start.topLeft(), end.bottomLeft()).normalized();
}

// Clicks the text as a user would; false when the page does not hold it.
inline bool clickShownText(QTextBrowser *browser, const QString &text)
{
    const QRect shown = shownTextRect(browser, text);
    if (shown.isEmpty())
        return false;
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center() + QPoint(2, 0));
    return true;
}
