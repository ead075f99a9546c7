/*
 * Types into and sets a pair of width and height boxes, then compares the shown messages, the
 * announced size and a bound property. Typed text is validated on its way from the box to the
 * property, and an invalid side stops the write and makes the widget announce an invalid size.
 * setValue() takes a shorter path: it fills the boxes and runs the owner's validators without a
 * signal or a property write. Messages live in two places, an icon in each side's box and one for
 * the whole size, and the helpers keep these apart.
 */
#include "sizeholder.h"

#include "framework/gui/gintcombobox.h"
#include "framework/gui/gpopupicon.h"
#include "framework/gui/gsizewidget.h"
#include "framework/gui/validationignorenotifier.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Side 0 is the width and 1 the height. This rests on the order in which findChildren() returns
// the boxes, so creating them in another order would swap the sides in these tests.
GIntComboBox *box(GSizeWidget &widget, int side)
{
    return widget.findChildren<GIntComboBox *>().at(side);
}

QStringList messagesOf(const QList<GValidationState> &states)
{
    QStringList texts;
    for (const GValidationState &state : states)
        texts.append(state.text());
    return texts;
}

// Reads the icon inside the given box, not the one that belongs to the whole size widget.
QStringList shownMessages(GIntComboBox *box)
{
    return messagesOf(box->findChild<GPopupIcon *>()->validationStates());
}

// Replaces the text by real key presses, so the steps in between are validated too: "6x" passes
// through a valid "6". Empty text needs a Backspace on the selection, since keyClicks() with an
// empty string sends nothing.
void type(GIntComboBox *box, const QString &text)
{
    box->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    else
        QTest::keyClicks(box->lineEdit(), text);
}

// An owner's check of the whole size: wider than high is refused.
class NotWider
{
public:
    // Returns an empty list for an accepted size. Equal sides pass, so 300x300 is fine while
    // 128x64 is refused.
    QList<GValidationState> check(QObject *, QSize size)
    {
        ++calls;
        if (size.width() > size.height())
            return GValidationState::errorList(QStringLiteral("too wide"));
        return {};
    }
    // Lets a test see that validation ran even when its outcome did not change.
    int calls = 0;
};

} // namespace

class TestGSizeWidget : public QObject
{
    Q_OBJECT

private slots:
    void offersPowersOfTwo();
    void typedSide_data();
    void typedSide();
    void setValueWritesTheBoxesOnly();
    void squaredKeepsBothSidesEqual();
    void hidingASideHidesTheTimesSign();
    void ownersValidatorsShowOnTheIcon();
    void ignoreListChangeValidatesAgain();
};

void TestGSizeWidget::offersPowersOfTwo()
{
    GSizeWidget widget(nullptr);
    for (int side : {0, 1}) {
        GIntComboBox *b = box(widget, side);
        // One empty entry with the data -1, then ten sizes from 32 to 16384, that is 2^5 to 2^14.
        QCOMPARE(b->count(), 11);
        QCOMPARE(b->itemText(0), QString());
        QCOMPARE(b->itemData(0).toInt(), -1);
        QCOMPARE(b->itemText(10), QStringLiteral("16384"));
        QCOMPARE(b->itemData(1).toInt(), 32);
    }
}

void TestGSizeWidget::typedSide_data()
{
    QTest::addColumn<bool>("allowEmpty");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QStringList>("messages");
    // What the property holds after the width was typed, and what a later
    // height edit announces (invalid while the width is not valid).
    QTest::addColumn<QSize>("property");
    QTest::addColumn<QSize>("afterHeightEdit");

    const QString side = QStringLiteral("Size must be a positive integer value");
    const QSize before(256, 128);
    QTest::newRow("a power of two") << false << "64" << QStringList{} << QSize(64, 128) << QSize(64, 512);
    QTest::newRow("any positive number") << false << "100" << QStringList{} << QSize(100, 128) << QSize(100, 512);
    // The rejected width leaves the property at 256x128, and the later height edit announces
    // QSize(), which is -1 by -1.
    QTest::newRow("empty without allow empty")
        << false << "" << QStringList{"Value must not be empty"} << before << QSize();
    // QSize(-1, 512) is a real result here: the width is allowed to be unset while the height is
    // kept. It must not be confused with QSize(), which marks a failed validation.
    QTest::newRow("empty with allow empty is -1") << true << "" << QStringList{} << QSize(-1, 128) << QSize(-1, 512);
    QTest::newRow("-1 with allow empty") << true << "-1" << QStringList{} << QSize(-1, 128) << QSize(-1, 512);
    QTest::newRow("-1 without allow empty") << false << "-1" << QStringList{side} << before << QSize();
    // Allowing empty admits -1 alone; zero and other negative numbers stay errors.
    QTest::newRow("zero") << true << "0" << QStringList{side} << before << QSize();
    QTest::newRow("negative other than -1") << true << "-7" << QStringList{side} << before << QSize();
    // "6" was a valid width on the way.
    QTest::newRow("no integer") << false << "6x" << QStringList{"Value must be an integer number"} << QSize(6, 128)
                                << QSize();
}

void TestGSizeWidget::typedSide()
{
    QFETCH(bool, allowEmpty);
    QFETCH(QString, width);
    QFETCH(QStringList, messages);
    QFETCH(QSize, property);
    QFETCH(QSize, afterHeightEdit);

    SizeHolder holder;
    // The holder gets its size before the binding, which copies it into the boxes as the check on
    // "256" shows.
    holder.setSize(QSize(256, 128));
    GSizeWidget widget(nullptr);
    widget.setAllowEmpty(allowEmpty);
    widget.bindProperty(&holder, "size", false);
    QCOMPARE(box(widget, 0)->currentText(), QStringLiteral("256"));

    type(box(widget, 0), width);
    QCOMPARE(shownMessages(box(widget, 0)), messages);
    QCOMPARE(holder.size(), property);

    // The spy starts after the width was typed, so what it records comes from the height edit.
    // last() picks the state after the final key of "512".
    QSignalSpy changed(&widget, &GSizeWidget::sizeChanged);
    type(box(widget, 1), QStringLiteral("512"));
    QCOMPARE(changed.last()[0].toSize(), afterHeightEdit);
    // A side that is not valid never reaches the property.
    QCOMPARE(holder.size(), afterHeightEdit == QSize() ? property : afterHeightEdit);
}

void TestGSizeWidget::setValueWritesTheBoxesOnly()
{
    SizeHolder holder;
    GSizeWidget widget(nullptr);
    widget.bindProperty(&holder, "size", true);
    NotWider check;
    widget.addValidator(&check, &NotWider::check);
    QSignalSpy changed(&widget, &GSizeWidget::sizeChanged);

    // Higher than wide, so the validator accepts it and cannot be the reason for the missing
    // signal.
    widget.setValue(QSize(512, 1024));
    QCOMPARE(widget.value(), QSize(512, 1024));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(holder.writes, 0);

    // Setting the same size again must still run the validator, exactly once, even though the
    // boxes do not change.
    const int calls = check.calls;
    widget.setValue(QSize(512, 1024));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(check.calls, calls + 1);
}

void TestGSizeWidget::squaredKeepsBothSidesEqual()
{
    SizeHolder holder;
    GSizeWidget widget(nullptr);
    widget.show();
    widget.bindProperty(&holder, "size", true);
    widget.setValue(QSize(64, 128));
    QSignalSpy changed(&widget, &GSizeWidget::sizeChanged);

    widget.setSquared(true);
    QVERIFY(box(widget, 1)->isHidden());
    QVERIFY(widget.findChild<QLabel *>()->isHidden());
    // The hidden height takes over the width at once: 64x128 becomes 64x64.
    QCOMPARE(box(widget, 1)->value(), 64);

    type(box(widget, 0), QStringLiteral("300"));
    // The hidden height follows the typed width, so signal, property and value() agree on 300x300.
    QCOMPARE(changed.last()[0].toSize(), QSize(300, 300));
    QCOMPARE(holder.size(), QSize(300, 300));
    QCOMPARE(widget.value(), QSize(300, 300));

    // Leaving squared mode shows the height the width last had, not a stale one.
    widget.setSquared(false);
    QVERIFY(!box(widget, 1)->isHidden());
    QCOMPARE(widget.value(), QSize(300, 300));
}

void TestGSizeWidget::hidingASideHidesTheTimesSign()
{
    GSizeWidget widget(nullptr);
    widget.show();
    auto *times = widget.findChild<QLabel *>();
    widget.setWidthVisible(false);
    QVERIFY(box(widget, 0)->isHidden());
    QVERIFY(times->isHidden());
    widget.setHeightVisible(true);
    QVERIFY(!times->isHidden());
}

void TestGSizeWidget::ownersValidatorsShowOnTheIcon()
{
    GSizeWidget widget(nullptr);
    NotWider check;
    widget.addValidator(&check, &NotWider::check);
    // The boxes hold popup icons of their own, so the search is limited to direct children.
    // value(0) gives null when there is none, which the next check reports.
    auto *icon = widget.findChildren<GPopupIcon *>(Qt::FindDirectChildrenOnly).value(0);
    QVERIFY(icon);

    widget.setValue(QSize(128, 64));
    QCOMPARE(messagesOf(icon->validationStates()), QStringList{"too wide"});
    // 128x256 is no longer wider than high, so a typed change clears the message that setValue()
    // brought up.
    type(box(widget, 1), QStringLiteral("256"));
    QVERIFY(icon->validationStates().isEmpty());

    widget.setError(QStringLiteral("taken"));
    QCOMPARE(messagesOf(icon->validationStates()), QStringList{"taken"});
    // Called without an argument, setError() removes the message set before.
    widget.setError();
    QVERIFY(icon->validationStates().isEmpty());
    widget.setWidthError(GValidationState::errorList(QStringLiteral("odd")));
    // Tests for contains() and not equality, which leaves room for messages of the box itself.
    QVERIFY(shownMessages(box(widget, 0)).contains(QStringLiteral("odd")));
}

void TestGSizeWidget::ignoreListChangeValidatesAgain()
{
    GSizeWidget widget(nullptr);
    NotWider check;
    widget.addValidator(&check, &NotWider::check);
    // The count is taken after the validator was added, so a check run by addValidator() itself
    // would not disturb the result.
    const int calls = check.calls;
    emit ValidationIgnoreNotifier::instance()->ignoredWarningsChanged();
    QCOMPARE(check.calls, calls + 1);
}

QTEST_MAIN(TestGSizeWidget)
#include "tst_gsizewidget.moc"
