/*
 * Checks how GCheckBox passes its state to and from a bound property, runs validators and shows
 * their messages in a GPopupIcon beside it. Before each test init() puts a new box into a new
 * panel and resets the shared options object, which outlives the boxes bound to it. Changing the
 * box runs the validators first, and a state they reject stays visible in the box but does not
 * reach the property. Messages set from outside through setError() are kept apart from that check
 * and stop no write.
 */
#include "framework/gui/gcheckbox.h"
#include "framework/gui/gpopupicon.h"

#include <QPointer>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Target of the bindings. A write through the property system emits the notify signal when the
// value changes, while assigning the public members directly emits nothing.
class Options : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool trims MEMBER m_trims NOTIFY trimsChanged)
    Q_PROPERTY(QString mode MEMBER m_mode NOTIFY modeChanged)

public:
    bool m_trims = false;
    QString m_mode;

Q_SIGNALS:
    void trimsChanged(bool trims);
    void modeChanged(const QString &mode);
};

// The screen's check: checking the box is an error.
class Checks : public QObject
{
public:
    QList<GValidationState> notChecked(QObject *, int state)
    {
        // Partially checked passes, which lets a test tell a rejected state from one that was
        // accepted but not written.
        return state == Qt::Checked ? GValidationState::errorList(QStringLiteral("Not allowed.")) : QList<GValidationState>{};
    }
};

}

class tst_GCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stringValues_data();
    void stringValues();
    void boundPropertyBothWays();
    void partiallyCheckedWritesTrue();
    void errorIsShownAndNotWritten();
    void disabledBoxValidatesButWritesNothing();
    void outsideErrorsBlockNothing();
    void wheelChangesNothing();
    void iconGoesWithTheBox();

private:
    // The panel is the Qt parent and owner of the box; m_box is just a view of it.
    std::unique_ptr<QWidget> m_panel;
    GCheckBox *m_box = nullptr;
    Options m_options;
};

void tst_GCheckBox::init()
{
    m_panel = std::make_unique<QWidget>();
    m_box = new GCheckBox(m_panel.get());
    // The position of the icon is computed from these numbers in errorIsShownAndNotWritten().
    m_box->setGeometry(10, 20, 100, 30);
    m_options.m_trims = false;
    m_options.m_mode.clear();
}

void tst_GCheckBox::cleanup()
{
    // Deletes the box with its panel. A test that deleted the box itself is fine too, since a
    // dying child leaves its parent's list.
    m_panel.reset();
}

void tst_GCheckBox::stringValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checked");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("True is not true") << "True" << false;
    QTest::newRow("other text") << "yes" << false;
}

void tst_GCheckBox::stringValues()
{
    QFETCH(QString, text);
    QFETCH(bool, checked);
    // Starting from the opposite state means that binding has to change the box for the test to
    // pass.
    m_box->setChecked(!checked);
    m_options.m_mode = text;
    m_box->bindStringProperty(&m_options, "mode", false);
    QCOMPARE(m_box->isChecked(), checked);
}

void tst_GCheckBox::boundPropertyBothWays()
{
    m_options.m_trims = true;
    m_box->bindProperty(&m_options, "trims", false);
    QVERIFY(m_box->isChecked());
    m_box->click();
    QCOMPARE(m_options.m_trims, false);
    // The member is still false here, so the box can only have become checked from the value
    // carried by the signal.
    emit m_options.trimsChanged(true);
    QVERIFY(m_box->isChecked());
}

void tst_GCheckBox::partiallyCheckedWritesTrue()
{
    m_box->setTristate(true);
    m_box->bindProperty(&m_options, "trims", false);
    m_box->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(m_options.m_trims, true);
}

void tst_GCheckBox::errorIsShownAndNotWritten()
{
    Checks checks;
    m_box->addValidator(&checks, &Checks::notChecked);
    m_box->bindProperty(&m_options, "trims", false);
    // isVisible() is true just when the ancestors are shown as well, so the icon check needs a
    // visible panel.
    m_panel->show();
    m_box->setChecked(true);
    QVERIFY(m_box->isChecked());
    QCOMPARE(m_options.m_trims, false);
    GPopupIcon *icon = m_box->icon();
    QCOMPARE(icon->parentWidget(), m_panel.get());
    QVERIFY(icon->isVisible());
    QCOMPARE(icon->worstLevel(), 3);
    // The icon is a sibling of the box, so this is in panel coordinates: x is 115, 5 pixels right
    // of the box, and its middle lies at y = 35, the middle of the box.
    QCOMPARE(icon->pos(), QPoint(10 + 100 + 5, 20 + 15 - icon->height() / 2));
    m_box->setChecked(false);
    QVERIFY(!icon->isVisible());
}

void tst_GCheckBox::disabledBoxValidatesButWritesNothing()
{
    Checks checks;
    m_box->addValidator(&checks, &Checks::notChecked);
    m_box->bindProperty(&m_options, "trims", false);
    m_box->setEnabled(false);
    m_box->setChecked(true);
    QCOMPARE(m_box->icon()->worstLevel(), 3);
    m_box->setChecked(false);
    // This state passes the validator and would write true in an enabled box, so the false below
    // is due to the box being disabled.
    m_box->setCheckState(Qt::PartiallyChecked);
    QCOMPARE(m_options.m_trims, false);
}

void tst_GCheckBox::outsideErrorsBlockNothing()
{
    m_box->bindProperty(&m_options, "trims", false);
    m_box->setError(GValidationState::errorList(QStringLiteral("From the screen.")));
    QCOMPARE(m_box->icon()->validationStates().size(), 1);
    m_box->setChecked(true);
    QCOMPARE(m_options.m_trims, true);
    // The check that ran on the change did not clear the outside message.
    QCOMPARE(m_box->icon()->validationStates().size(), 1);
}

void tst_GCheckBox::wheelChangesNothing()
{
    // One wheel notch upward. Leaving the event unaccepted lets a surrounding scroll area take it.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_box, &wheel);
    QVERIFY(!wheel.isAccepted());
    QVERIFY(!m_box->isChecked());
}

void tst_GCheckBox::iconGoesWithTheBox()
{
    m_box->setError(GValidationState::errorList(QStringLiteral("Shown.")));
    // The icon's parent is the panel, so Qt would not delete it along with the box. The guarded
    // pointer turning null shows that the box takes it down.
    QPointer<GPopupIcon> icon = m_box->icon();
    delete m_box;
    m_box = nullptr;
    QVERIFY(!icon);
}

QTEST_MAIN(tst_GCheckBox)
#include "tst_gcheckbox.moc"
