/*
 * Drives a validation icon and the popup it opens, from the states handed to the icon to the
 * buttons and links in the popup's rows. Each test gets a new window with one icon and an emptied
 * in-memory ignore list, which is installed globally and decides which messages are dropped.
 * Pointer movement is imitated by sending enter and leave events, so the tests can open and close
 * the popup on demand. Closing may run through a timer or deferred deletion, which is why some
 * checks wait on the event loop.
 */
#include "memoryignorelist.h"

#include "framework/gui/gpopupicon.h"
#include "framework/gui/gpopupiconvalidationbox.h"
#include "framework/gui/gseparatorwidget.h"
#include "framework/gui/gvalidatebutton.h"
#include "framework/gui/gvalidatingpopup.h"
#include "framework/gui/validationignorelist.h"
#include "tests/support/openedlinks.h"
#include "tests/support/recordingmessageboxes.h"

#include <QEnterEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Sends the enter event straight to the widget and returns after it was handled, so a popup can be
// checked on the next line without moving the real pointer.
void hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(widget, &enter);
}

void leave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Flattens the popup into one string per row, in row order: "-" for a separator, otherwise the
// text of the row's first label. A row that is not a separator must contain a label, as the result
// of findChild is used unchecked.
QStringList rowTexts(GValidatingPopup *popup)
{
    QStringList texts;
    for (QWidget *row : popup->rows()) {
        if (dynamic_cast<GSeparatorWidget *>(row))
            texts.append(QStringLiteral("-"));
        else
            texts.append(row->findChild<QLabel *>()->text());
    }
    return texts;
}

}

class tst_GPopupIcon : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheWorstLevel_data();
    void showsTheWorstLevel();
    void ignoredMessagesAreDropped();
    void popupListsMessagesWithButtons();
    void hoverWithoutMessagesOpensNothing();
    void leavingClosesAfterTheRightDelay_data();
    void leavingClosesAfterTheRightDelay();
    void ignoreButtonRefiltersAndTellsTheOwner();
    void noToolTip();
    void linkHidesThePopupAndOpensTheLink_data();
    void linkHidesThePopupAndOpensTheLink();
    void popupKeepsClearOfTheScreenEdge_data();
    void popupKeepsClearOfTheScreenEdge();

private:
    // Installed by address, so it has to live as long as it is installed; being a member, it
    // outlasts each test.
    MemoryIgnoreList m_ignored;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child, and therefore dangling between cleanup and the next init.
    GPopupIcon *m_icon = nullptr;
};

void tst_GPopupIcon::init()
{
    // The list is shared by all tests of this object, so keys left by an earlier test would hide
    // messages in the next one.
    m_ignored.keys.clear();
    ValidationIgnoreList::install(&m_ignored);
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 200);
    m_icon = new GPopupIcon(m_window.get());
    m_icon->move(150, 100);
    m_window->show();
    // Out of the way: a popup that hides would otherwise hand a real enter
    // to the widget under the pointer.
    QCursor::setPos(m_window->mapToGlobal(QPoint(290, 190)));
}

void tst_GPopupIcon::cleanup()
{
    // The window goes first, taking the icon with it, so the icon never outlives the installed
    // list.
    m_window.reset();
    ValidationIgnoreList::install(nullptr);
}

void tst_GPopupIcon::showsTheWorstLevel_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<int>("worst");
    QTest::newRow("none") << QList<int>{} << 0;
    QTest::newRow("information") << QList<int>{1} << 1;
    // The highest number wins wherever it stands in the list: {1, 2} gives 2 and {3, 1} gives 3,
    // while no states give 0.
    QTest::newRow("warning after information") << QList<int>{1, 2} << 2;
    QTest::newRow("error before information") << QList<int>{3, 1} << 3;
}

void tst_GPopupIcon::showsTheWorstLevel()
{
    QFETCH(QList<int>, levels);
    QFETCH(int, worst);
    QList<GValidationState> states;
    for (int level : levels)
        states.append(GValidationState(level, QStringLiteral("k%1").arg(level), nullptr, QStringLiteral("text")));
    m_icon->setValidationStates(states);
    QCOMPARE(m_icon->worstLevel(), worst);
    QCOMPARE(m_icon->isVisible(), worst > 0);
    QCOMPARE(m_icon->icon().isNull(), worst == 0);
    if (worst > 0)
        QCOMPARE(m_icon->size(), QSize(16, 16));
}

void tst_GPopupIcon::ignoredMessagesAreDropped()
{
    m_icon->setError(QStringLiteral("broken"));
    // QIcon has no comparison operator; the cache key serves to tell whether the picture was
    // replaced.
    const qint64 errorPicture = m_icon->icon().cacheKey();
    hover(m_icon);
    QVERIFY(m_icon->popup());
    m_ignored.keys.append(QStringLiteral("short"));
    // The only message has an ignored key, so nothing is left after filtering: the icon hides and
    // the popup opened for the earlier error goes too.
    m_icon->setValidationStates(GValidationState::warningList(QStringLiteral("short"), QStringLiteral("Short.")));
    QVERIFY(!m_icon->hasValidationStates());
    QVERIFY(!m_icon->isVisible());
    QVERIFY(!m_icon->popup());
    // The picture stays as it was.
    QCOMPARE(m_icon->icon().cacheKey(), errorPicture);
    m_icon->setError(QString());
    QVERIFY(!m_icon->isVisible());
}

void tst_GPopupIcon::popupListsMessagesWithButtons()
{
    QObject owner;
    // The note has a key and an owner, so it can be ignored in general or for that owner, and its
    // row gets two buttons. The error is given neither and gets none. A separator stands between
    // the two rows.
    m_icon->setValidationStates({GValidationState::infoState(QStringLiteral("i"), &owner, QStringLiteral("Note.")),
                                 GValidationState::errorState(QStringLiteral("Bad."))});
    QCOMPARE(m_icon->worstLevel(), 3);
    hover(m_icon);
    GValidatingPopup *popup = m_icon->popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(rowTexts(popup), (QStringList{QStringLiteral("Note."), QStringLiteral("-"), QStringLiteral("Bad.")}));
    QStringList captions;
    for (QPushButton *button : popup->rows().first()->findChildren<QPushButton *>())
        captions.append(button->text());
    QCOMPARE(captions, (QStringList{QStringLiteral("Ignore always"), QStringLiteral("Ignore in file")}));
    QVERIFY(popup->rows().last()->findChildren<QPushButton *>().isEmpty());
}

void tst_GPopupIcon::hoverWithoutMessagesOpensNothing()
{
    hover(m_icon);
    QVERIFY(!m_icon->popup());
}

void tst_GPopupIcon::leavingClosesAfterTheRightDelay_data()
{
    QTest::addColumn<bool>("withButtons");
    QTest::addColumn<int>("delay");
    // Without buttons there is nothing to reach for, so the delay is 0. With buttons, 400 ms give
    // the pointer time to travel from the icon to the popup.
    QTest::newRow("error without buttons closes at once") << false << 0;
    QTest::newRow("warning with buttons stays a while") << true << 400;
}

void tst_GPopupIcon::leavingClosesAfterTheRightDelay()
{
    QFETCH(bool, withButtons);
    QFETCH(int, delay);
    m_icon->setValidationStates(withButtons ? GValidationState::warningList(QStringLiteral("w"), QStringLiteral("W."))
                                            : GValidationState::errorList(QStringLiteral("E.")));
    hover(m_icon);
    // The popup deletes itself after closing; the QPointer then turns null, which the last checks
    // wait for.
    QPointer<GValidatingPopup> popup = m_icon->popup();
    leave(m_icon);
    // Even a delay of 0 goes through the timer, so the popup is still there when the next step
    // enters it.
    QVERIFY(m_icon->hideTimer().isActive());
    QCOMPARE(m_icon->hideTimer().interval(), delay);
    // Entering the popup keeps it open.
    hover(popup);
    QVERIFY(!m_icon->hideTimer().isActive());
    leave(popup);
    // Leaving the popup must start the closing again, after entering it had stopped the timer.
    QTRY_VERIFY(!popup);
    QVERIFY(!m_icon->popup());
}

void tst_GPopupIcon::ignoreButtonRefiltersAndTellsTheOwner()
{
    QObject owner;
    m_icon->setValidationStates({GValidationState::warningState(QStringLiteral("thin"), &owner, QStringLiteral("Thin.")),
                                 GValidationState::errorState(QStringLiteral("Bad."))});
    QSignalSpy revalidate(m_icon, &GPopupIcon::revalidate);
    // The input that owns the icon validates again with fresh messages.
    connect(m_icon, &GPopupIcon::revalidate, m_icon, [&] {
        m_icon->setValidationStates({GValidationState::warningState(QStringLiteral("thin"), &owner, QStringLiteral("Thin.")),
                                     GValidationState::errorState(QStringLiteral("Bad."))});
    });
    hover(m_icon);
    QPointer<GValidatingPopup> popup = m_icon->popup();
    // "Ignore in file" is the second button of the row, hence last(); the caption is checked
    // before the click to be sure of it.
    QPushButton *inFile = popup->rows().first()->findChildren<QPushButton *>().last();
    QCOMPARE(inFile->text(), QStringLiteral("Ignore in file"));
    inFile->click();
    // The action runs from the event loop; the popup that sent the request
    // is still served to the end and goes afterwards.
    QTRY_COMPARE(revalidate.count(), 1);
    // The key is stored on the owner as a dynamic property, so ignoring in the file touches this
    // object and not the installed list.
    QCOMPARE(owner.property("ignoredWarnings").toStringList(), QStringList{QStringLiteral("thin")});
    // Of the two messages offered again, "thin" is dropped and the error stays, which leaves 1
    // state of level 3.
    QCOMPARE(m_icon->validationStates().size(), 1);
    QCOMPARE(m_icon->worstLevel(), 3);
    QVERIFY(!m_icon->popup());
    QTRY_VERIFY(!popup);
}

void tst_GPopupIcon::noToolTip()
{
    m_icon->setToolTip(QStringLiteral("tip"));
    m_icon->setError(QStringLiteral("E."));
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), m_icon->mapToGlobal(QPoint(1, 1)));
    // A tool tip event that is handled and accepted stops at the icon. Were it ignored, it would
    // travel on to the parent widget.
    QVERIFY(QCoreApplication::sendEvent(m_icon, &help));
    QVERIFY(help.isAccepted());
}

void tst_GPopupIcon::linkHidesThePopupAndOpensTheLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("desktopSchemes");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("told");
    // desktopSchemes lists the schemes the test desktop takes over; opened says whether the link
    // is expected among its urls, told whether a message box should appear.
    QTest::newRow("local file") << "file:///manual/help.html" << QStringList{"file"} << true << false;
    // It went to the desktop whatever its scheme, and one that nothing opened
    // was only logged.
    QTest::newRow("script not opened") << "javascript:alert(1)" << QStringList{"javascript"} << false << false;
    QTest::newRow("web page that nothing opens is told") << "https://example.org/help" << QStringList() << false
                                                         << true;
}

void tst_GPopupIcon::linkHidesThePopupAndOpensTheLink()
{
    QFETCH(QString, link);
    QFETCH(QStringList, desktopSchemes);
    QFETCH(bool, opened);
    QFETCH(bool, told);
    // Both recorders are set up before the link is activated, so that opening it and any message
    // box end up in them.
    OpenedLinks desktop(desktopSchemes);
    RecordingMessageBoxes boxes;
    // The link is escaped because it is placed inside an attribute of the message's markup.
    m_icon->setError(QStringLiteral("See <a href=\"%1\">help</a>.").arg(link.toHtmlEscaped()));
    hover(m_icon);
    GValidatingPopup *popup = m_icon->popup();
    auto *row = qobject_cast<GPopupIconValidationBox *>(popup->rows().first());
    // Emits the label's signal by hand, which spares the test from finding the link's position for
    // a real click.
    emit row->findChild<QLabel *>()->linkActivated(link);
    QVERIFY(!popup->isVisible());
    QCOMPARE(desktop.urls, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>());
    QCOMPARE(boxes.shown().size(), told ? 1 : 0);
}

void tst_GPopupIcon::popupKeepsClearOfTheScreenEdge_data()
{
    QTest::addColumn<bool>("rightEdge");
    QTest::newRow("right edge") << true;
    QTest::newRow("left edge") << false;
}

void tst_GPopupIcon::popupKeepsClearOfTheScreenEdge()
{
    QFETCH(bool, rightEdge);
    const QRect bounds = QGuiApplication::primaryScreen()->availableGeometry();
    // Built directly and given a fixed size, so the position depends on nothing but the anchor and
    // the screen.
    GValidatingPopup popup(m_icon);
    popup.resize(200, 60);
    const QSize anchor(16, 16);
    // With a screen from 0 to 800, the right anchor starts at 780 and has its centre at 788.
    // Centred below it, a popup 200 wide would reach 888; instead its right side stops at 790, so
    // it starts at 590 and the caret shifts by 98. On the left the anchor's centre is 12, the
    // popup starts at 10 and the shift is -98.
    const QPoint anchorTopLeft = rightEdge ? QPoint(bounds.x() + bounds.width() - 20, bounds.y() + 50)
                                           : QPoint(bounds.x() + 4, bounds.y() + 50);
    popup.showBelow(anchorTopLeft, anchor);
    // 16 is the height of the anchor, 3 the gap below it.
    QCOMPARE(popup.y(), anchorTopLeft.y() + 16 + 3);
    if (rightEdge) {
        // Uses x plus width because QRect::right() is one less than the real edge.
        QCOMPARE(popup.x() + popup.width(), bounds.x() + bounds.width() - 10);
        QVERIFY(popup.arrowOffset() > 0);
    } else {
        QCOMPARE(popup.x(), bounds.x() + 10);
        QVERIFY(popup.arrowOffset() < 0);
    }
    // The caret, at the centre plus the shift, sits above the anchor's centre.
    QCOMPARE(popup.x() + popup.width() / 2 + popup.arrowOffset(), anchorTopLeft.x() + anchor.width() / 2);
}

QTEST_MAIN(tst_GPopupIcon)
#include "tst_gpopupicon.moc"
