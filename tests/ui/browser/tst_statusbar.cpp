/*
 * Checks which of the message label, the spinner and the progress bar the status bar shows as it
 * moves between idle, preparing and importing. Every test gets its own bar, already on screen, and
 * looks up the three children by object name. Most tests first bring the bar into another state,
 * so that hiding or stopping something is really exercised. The last test makes sure that names
 * containing markup appear literally.
 */
#include "ui/browser/statusbar.h"

#include "framework/gui/gspinner.h"
#include "tests/support/showntext.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include <memory>

class TestStatusBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsIdle();
    void importProgress_data();
    void importProgress();
    void preparingAfterImportBringsTheSpinnerBack();
    void clearProgressHidesEverything();
    void statusKeepsTheProgress();
    void statusShowsNamesAsWritten_data();
    void statusShowsNamesAsWritten();

private:
    QLabel *message() const { return m_bar->findChild<QLabel *>(QStringLiteral("messageLabel")); }
    GSpinner *spinner() const { return m_bar->findChild<GSpinner *>(QStringLiteral("spinner")); }
    QProgressBar *progress() const { return m_bar->findChild<QProgressBar *>(QStringLiteral("progressBar")); }

    std::unique_ptr<StatusBar> m_bar;
};

void TestStatusBar::init()
{
    m_bar = std::make_unique<StatusBar>();
    m_bar->show();
    // isVisible() is true for a child only while its window is shown. Without a shown bar the
    // checks for hidden widgets would pass for the wrong reason.
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
}

void TestStatusBar::cleanup()
{
    m_bar.reset();
}

void TestStatusBar::startsIdle()
{
    QVERIFY(message()->text().isEmpty());
    QVERIFY(!spinner()->isVisible());
    QVERIFY(!spinner()->isRunning());
    QVERIFY(!progress()->isVisible());
    // The bar draws no percentage of its own; the counts are in the message.
    QVERIFY(!progress()->isTextVisible());
    QCOMPARE(progress()->maximumWidth(), 160);
    // Clearing an idle bar changes nothing.
    m_bar->clearProgress();
    QVERIFY(message()->text().isEmpty());
    QVERIFY(!progress()->isVisible());
}

void TestStatusBar::importProgress_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing rendered yet") << 0 << 250 << "Importing designs 0 of 250";
    QTest::newRow("all rendered") << 250 << 250 << "Importing designs 250 of 250";
    // With 0 as both minimum and maximum, QProgressBar shows its moving busy indicator instead of
    // a share.
    QTest::newRow("total unknown gives the busy bar") << 0 << 0 << "Importing designs 0 of 0";
}

void TestStatusBar::importProgress()
{
    QFETCH(int, done);
    QFETCH(int, total);
    QFETCH(QString, text);
    // Starts the spinner first, so the last two checks prove that the import progress stops it.
    m_bar->showPreparing();
    m_bar->showImportProgress(done, total);
    QCOMPARE(message()->text(), text);
    QVERIFY(progress()->isVisible());
    QCOMPARE(progress()->minimum(), 0);
    QCOMPARE(progress()->maximum(), total);
    QCOMPARE(progress()->value(), done);
    QVERIFY(!spinner()->isVisible());
    QVERIFY(!spinner()->isRunning());
}

void TestStatusBar::preparingAfterImportBringsTheSpinnerBack()
{
    m_bar->showImportProgress(10, 100);
    m_bar->showPreparing();
    // The ellipsis is one character, so three dots in the label would not match.
    QCOMPARE(message()->text(), QString::fromUtf8("Preparing\u2026"));
    QVERIFY(!progress()->isVisible());
    QVERIFY(spinner()->isVisible());
    QVERIFY(spinner()->isRunning());
}

void TestStatusBar::clearProgressHidesEverything()
{
    m_bar->showImportProgress(10, 100);
    m_bar->clearProgress();
    QVERIFY(message()->text().isEmpty());
    QVERIFY(!progress()->isVisible());
    // A second round from the other state, because the import shows the progress bar and preparing
    // shows the spinner.
    m_bar->showPreparing();
    m_bar->clearProgress();
    QVERIFY(!spinner()->isVisible());
    QVERIFY(!spinner()->isRunning());
}

void TestStatusBar::statusKeepsTheProgress()
{
    m_bar->showImportProgress(10, 100);
    // setBusy() works beside the progress bar: both are on at once, whereas showImportProgress()
    // turns the spinner off.
    m_bar->setBusy(true);
    QVERIFY(spinner()->isRunning());
    QVERIFY(progress()->isVisible());
    // A status replaces the import message and sets the tooltip but must leave the running
    // progress bar in place.
    m_bar->showStatus(QStringLiteral("Saved"), QIcon(), QStringLiteral("All saved"));
    QCOMPARE(message()->text(), QStringLiteral("Saved"));
    QCOMPARE(message()->toolTip(), QStringLiteral("All saved"));
    QVERIFY(progress()->isVisible());
    m_bar->setBusy(false);
    QVERIFY(!spinner()->isVisible());
}

void TestStatusBar::statusShowsNamesAsWritten_data()
{
    QTest::addColumn<QString>("name");
    for (const MarkupName &name : markupNames())
        QTest::newRow(name.row) << name.name;
}

void TestStatusBar::statusShowsNamesAsWritten()
{
    QFETCH(QString, name);
    // QLabel and tooltips guess from the text whether it is rich text, so a name with tags could
    // lose characters or turn into a link. The name goes into both places, and each is checked for
    // its visible text and for links.
    m_bar->showStatus(name + QStringLiteral(" saved"), QIcon(), QStringLiteral("/lib/") + name);
    QCOMPARE(shownText(message()), name + QStringLiteral(" saved"));
    QCOMPARE(shownLinks(message()), QStringList());
    QCOMPARE(shownToolTip(message()->toolTip()), QStringLiteral("/lib/") + name);
    QCOMPARE(toolTipLinks(message()->toolTip()), QStringList());
}

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
