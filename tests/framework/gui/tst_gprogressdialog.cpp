/*
 * Checks a progress dialog that stays open until its owner closes it: Escape does nothing and the
 * cancel button merely emits cancelClicked. The other tests cover the bar's layout and the passing
 * on of range and value.
 */
#include "framework/gui/gprogressdialog.h"

#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestGProgressDialog : public QObject
{
    Q_OBJECT

private slots:
    void escapeIsIgnoredAndEnterStillReachesTheDialog();
    void cancelOnlyReports();
    void barSpansTheInnerWidthAndShowsNoPercentage();
    void rangeAndValueGoToTheBar();
};

void TestGProgressDialog::escapeIsIgnoredAndEnterStillReachesTheDialog()
{
    GProgressDialog dialog(QStringLiteral("Copying"), 0, 10);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy cancelled(&dialog, &GProgressDialog::cancelClicked);
    // Watched as well, since Escape in a plain QDialog calls reject, which hides the dialog and
    // emits this signal.
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(rejected.count(), 0);

    // Enter presses the default button as in any dialog: here, Cancel.
    dialog.findChild<QPushButton *>()->setFocus();
    // The key goes to the dialog, not to the button; QDialog then clicks its default button.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(dialog.isVisible());
}

void TestGProgressDialog::cancelOnlyReports()
{
    GProgressDialog dialog(QStringLiteral("Copying"), 0, 10);
    dialog.show();
    QSignalSpy cancelled(&dialog, &GProgressDialog::cancelClicked);
    auto *button = dialog.findChild<QPushButton *>();
    QCOMPARE(button->text(), QStringLiteral("Cancel"));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
    QVERIFY(dialog.isVisible());
    // A rejected dialog has the result 0 too, so it is the visibility checked above that shows it
    // was not closed.
    QCOMPARE(dialog.result(), 0);

    dialog.setCancelButtonEnabled(false);
    // A disabled button ignores the click, so the count stays at 1.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(cancelled.count(), 1);
    dialog.setCancelButtonText(QStringLiteral("Stop"));
    QCOMPARE(button->text(), QStringLiteral("Stop"));
}

void TestGProgressDialog::barSpansTheInnerWidthAndShowsNoPercentage()
{
    GProgressDialog dialog(QStringLiteral("Copying"), 0, 10);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *bar = dialog.findChild<QProgressBar *>();
    QVERIFY(!bar->isTextVisible());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));

    dialog.resize(dialog.width() + 300, dialog.height());
    // The layout reacts to the new size through events, so they are processed before the bar is
    // measured.
    QCoreApplication::processEvents();
    const QMargins margins = dialog.layout()->contentsMargins();
    // The bar fills what the layout's margins leave, also after the dialog grew by 300.
    QCOMPARE(bar->width(), dialog.width() - margins.left() - margins.right());
    QVERIFY(dialog.width() >= 200);
}

void TestGProgressDialog::rangeAndValueGoToTheBar()
{
    GProgressDialog dialog(QStringLiteral("Copying"), 5, 50);
    QCOMPARE(dialog.minimum(), 5);
    QCOMPARE(dialog.maximum(), 50);
    // The range goes from 5..50 to 5..20 and then to 10..20, so the minimum stays below the
    // maximum at each step. The value 15 is set last and lies inside the final range; QProgressBar
    // ignores a value outside its range.
    dialog.setMaximum(20);
    dialog.setMinimum(10);
    dialog.setValue(15);
    auto *bar = dialog.findChild<QProgressBar *>();
    QCOMPARE(bar->minimum(), 10);
    QCOMPARE(bar->maximum(), 20);
    QCOMPARE(dialog.value(), 15);
}

QTEST_MAIN(TestGProgressDialog)
#include "tst_gprogressdialog.moc"
