/*
 * Checks two things that depend on stored settings: whether a WebpageIssue applies on a given day
 * after the first start, and which treatment a split test settles on. A treatment is picked with
 * chooseSplitTestTreatment and read with splitTestTreatment; the first reading that is not quiet
 * is the one that stores and reports it. Choices live as long as the process, while the settings
 * sandbox is replaced around each test and data row. Tests therefore keep their test ids apart
 * instead of relying on the sandbox for a fresh start.
 */
#include "framework/core/gsettings.h"
#include "framework/help/splittests.h"
#include "framework/help/webpageissue.h"
#include "tests/framework/help/recordinghelpusage.h"
#include "tests/support/settingssandbox.h"

#include <QDate>
#include <QtTest>

#include <limits>
#include <optional>

class TestSplitTests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void dayWindow_data();
    void dayWindow();
    void treatmentChoice_data();
    void treatmentChoice();
    void firstChoiceOfTheProcessStays();
    void quietReadingTouchesNothing();

private:
    // Optional so that init and cleanup can build and destroy it around each row; a plain member
    // would last for the whole run, as QtTest uses one test object.
    std::optional<SettingsSandbox> m_settings;
};

void TestSplitTests::init()
{
    m_settings.emplace();
}

void TestSplitTests::cleanup()
{
    m_settings.reset();
}

void TestSplitTests::dayWindow_data()
{
    constexpr int unbounded = std::numeric_limits<int>::max();
    QTest::addColumn<QVariant>("firstStart"); // days before today, or an invalid value for none
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("applies");
    QTest::newRow("default window, day of the first start") << QVariant(0) << 0 << unbounded << true;
    QTest::newRow("default window, years later") << QVariant(1000) << 0 << unbounded << true;
    QTest::newRow("3 to 3 on day 3") << QVariant(3) << 3 << 3 << true;
    QTest::newRow("3 to 3 on day 2") << QVariant(2) << 3 << 3 << false;
    QTest::newRow("3 to 3 on day 4") << QVariant(4) << 3 << 3 << false;
    // Without a first start the age behaves like day 0: a minimum of 1 rejects it, a minimum of 0
    // accepts it.
    QTest::newRow("no first start, minimum 1") << QVariant() << 1 << unbounded << false;
    QTest::newRow("no first start, minimum 0") << QVariant() << 0 << unbounded << true;
    QTest::newRow("first start in the future") << QVariant(-2) << 0 << unbounded << false;
    QTest::newRow("negative minimum covers the future") << QVariant(-2) << -5 << unbounded << true;
    // An inverted range is empty: day 5 is below 6 and also above 4.
    QTest::newRow("minimum above maximum") << QVariant(5) << 6 << 4 << false;
}

void TestSplitTests::dayWindow()
{
    QFETCH(QVariant, firstStart);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, applies);
    // An invalid value leaves the date unset. A negative one puts it ahead: -2 becomes addDays(2),
    // the day after tomorrow.
    if (firstStart.isValid())
        GSettings().setValue(QStringLiteral("firstStartDate"), QDate::currentDate().addDays(-firstStart.toInt()));
    const WebpageIssue issue(0, QStringLiteral("id"), QStringLiteral("m"), 1, minimum, maximum, false);
    QCOMPARE(issue.isApplicable(), applies);
}

void TestSplitTests::treatmentChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // empty: any offered one
    QTest::addColumn<QString>("storedAfter"); // empty: the chosen one
    QTest::addColumn<bool>("reported");
    QTest::newRow("nothing stored: drawn, stored and reported") << "" << "" << "" << true;
    QTest::newRow("stored and still offered: reused, nothing new") << "B" << "B" << "B" << false;
    QTest::newRow("stored but no longer offered: drawn, store kept") << "C" << "" << "C" << false;
}

void TestSplitTests::treatmentChoice()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QFETCH(QString, storedAfter);
    QFETCH(bool, reported);
    // The process remembers every choice: each row uses a test of its own.
    const QString testId = QStringLiteral("choice ") + QString::fromLatin1(QTest::currentDataTag());
    // Has to be stored before a treatment is settled, because the settled one is kept for the
    // process.
    if (!stored.isEmpty())
        GSettings().setSplitTest(testId, stored);
    RecordingHelpUsage usage;

    const QStringList offered{QStringLiteral("A"), QStringLiteral("B")};
    chooseSplitTestTreatment(testId, offered);
    QVERIFY(hasSplitTestTreatment(testId));
    // Passing false makes this a reading that counts, so it has to come before the checks of the
    // store and the reports.
    const QString chosen = splitTestTreatment(testId, false);
    if (expected.isEmpty())
        QVERIFY(offered.contains(chosen));
    else
        QCOMPARE(chosen, expected);
    QCOMPARE(GSettings().splitTest(testId), storedAfter.isEmpty() ? chosen : storedAfter);

    const QList<RecordingHelpUsage::Report> reports = usage.reports();
    if (reported) {
        // One report with an empty event name carries the choice, as a property named "split test
        // " plus the id.
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().event, QString());
        QCOMPARE(reports.first().properties.value(QStringLiteral("split test ") + testId).toString(), chosen);
    } else {
        QVERIFY(reports.isEmpty());
    }

    // Reading again neither stores nor reports again.
    usage.clear();
    QCOMPARE(splitTestTreatment(testId, false), chosen);
    QVERIFY(usage.reports().isEmpty());
}

void TestSplitTests::firstChoiceOfTheProcessStays()
{
    const QString testId = QStringLiteral("sticky");
    // A single offer leaves nothing to chance. X is still the answer after the second call,
    // although X is not among its offers.
    chooseSplitTestTreatment(testId, {QStringLiteral("X")});
    chooseSplitTestTreatment(testId, {QStringLiteral("Y"), QStringLiteral("Z")});
    QCOMPARE(splitTestTreatment(testId, true), QStringLiteral("X"));
    QVERIFY(!hasSplitTestTreatment(QStringLiteral("never chosen")));
    QCOMPARE(splitTestTreatment(QStringLiteral("never chosen"), true), QString());
}

void TestSplitTests::quietReadingTouchesNothing()
{
    const QString testId = QStringLiteral("quiet");
    RecordingHelpUsage usage;
    chooseSplitTestTreatment(testId, {QStringLiteral("only")});
    QCOMPARE(splitTestTreatment(testId, true), QStringLiteral("only"));
    QVERIFY(!GSettings().hasSplitTest(testId));
    QVERIFY(usage.reports().isEmpty());
}

QTEST_GUILESS_MAIN(TestSplitTests)
#include "tst_splittests.moc"
