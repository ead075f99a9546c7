/*
 * Drives a text editor that sizes itself to its contents, using key events and direct calls, and
 * checks its height, text, undo state and focus styling. The height cases compare the widget with
 * its own document, so no font-dependent pixel counts are written down. The key cases look at what
 * the editor leaves to its surroundings: undo and plain Tab must come back unhandled. Word
 * deletion is fed from a data table, and the styling case needs a platform that can activate a
 * window.
 */
#include "framework/gui/gresizingtextedit.h"

#include <QFontMetrics>
#include <QTextCursor>
#include <QtTest>

class tst_GResizingTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void heightFollowsTheLines();
    void hasNoUndoHistoryOfItsOwn();
    void tabMovesFocusControlTabInsertsTab();
    void deletePreviousWord_data();
    void deletePreviousWord();
    void focusedPropertyDrivesTheStyleSheet();
};

void tst_GResizingTextEdit::heightFollowsTheLines()
{
    QWidget window;
    auto *edit = new GResizingTextEdit(&window);
    edit->resize(200, edit->height());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    edit->setPlainText(QStringLiteral("one"));
    const int oneLine = edit->height();
    // The expected height is the document's height cut to whole pixels plus 2, which holds under
    // any font.
    QCOMPARE(oneLine, int(edit->document()->size().height()) + 2);

    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Return);
    const int twoLines = edit->height();
    QVERIFY2(twoLines > oneLine, "a line feed grows the editor at once");
    QCOMPARE(twoLines, int(edit->document()->size().height()) + 2);

    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->height(), oneLine);
    // The height already fits after the Backspace, so another update has nothing to change and
    // reports false.
    QVERIFY(!edit->updateHeight());
}

void tst_GResizingTextEdit::hasNoUndoHistoryOfItsOwn()
{
    GResizingTextEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    QVERIFY(!edit.document()->isUndoAvailable());

    // The undo key is left for the window's action.
    QKeyEvent undo(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z"));
    // QTextEdit::event() is protected, so the call goes through the public QObject::event(); false
    // means the key was not handled.
    QObject *object = &edit;
    QVERIFY(!object->event(&undo));
    QCOMPARE(edit.toPlainText(), QStringLiteral("abc"));
}

void tst_GResizingTextEdit::tabMovesFocusControlTabInsertsTab()
{
    GResizingTextEdit edit;
    // Left unaccepted for focus navigation (press and release of each key).
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget");
    QTest::keyClick(&edit, Qt::Key_Tab);
    QTest::keyClick(&edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(edit.toPlainText().isEmpty());

    QTest::keyClick(&edit, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("\t"));
}

void tst_GResizingTextEdit::deletePreviousWord_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("expected");

    // Text: "alpha beta gamma"
    QTest::newRow("end of the text") << 16 << -1 << "alpha beta ";
    // Position 8 lies between "be" and "ta" in "beta": the letters before the cursor go, the rest
    // of the word stays.
    QTest::newRow("inside a word") << 8 << -1 << "alpha ta gamma";
    QTest::newRow("start of the text") << 0 << -1 << "alpha beta gamma";
    // Positions 1 to 3 enclose "lp". The selection goes, but not the "a" before it, which leaves
    // "aha".
    QTest::newRow("selection only") << 1 << 3 << "aha beta gamma";
}

void tst_GResizingTextEdit::deletePreviousWord()
{
    QFETCH(int, position);
    QFETCH(int, selectionEnd);
    QFETCH(QString, expected);

    GResizingTextEdit edit;
    edit.setPlainText(QStringLiteral("alpha beta gamma"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position);
    // -1 in the table means a bare cursor; otherwise the position is the anchor and the selection
    // runs to selectionEnd.
    if (selectionEnd >= 0)
        cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);

    edit.deletePreviousWord();
    QCOMPARE(edit.toPlainText(), expected);
}

void tst_GResizingTextEdit::focusedPropertyDrivesTheStyleSheet()
{
    QWidget window;
    auto *edit = new GResizingTextEdit(&window);
    auto *other = new GResizingTextEdit(&window);
    other->move(0, 100);
    // The editor has no meta-object of its own: sheets select it as a QTextEdit.
    window.setStyleSheet(QStringLiteral("QTextEdit { background: #0000ff; }"
                                        "QTextEdit[focused=\"true\"] { background: #ff0000; }"));
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        QSKIP("the platform does not activate windows");
    // Samples the centre pixel; both editors are empty, so no text can cover the background there.
    auto background = [](GResizingTextEdit *e) { return e->grab().toImage().pixelColor(e->width() / 2, e->height() / 2).name(); };

    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->property("focused"), QVariant(true));
    // A changed property alone does not make Qt evaluate a sheet's property selector again, so the
    // painted colour is checked as well as the property.
    QCOMPARE(background(edit), QStringLiteral("#ff0000"));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(edit->property("focused"), QVariant(false));
    QCOMPARE(background(edit), QStringLiteral("#0000ff"));
}

QTEST_MAIN(tst_GResizingTextEdit)
#include "tst_gresizingtextedit.moc"
