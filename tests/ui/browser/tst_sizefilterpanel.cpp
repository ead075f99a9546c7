/*
 * Drives the size filter panel through its child widgets and checks the ranges it emits and the
 * texts it shows. The settings sandbox is made once for the whole run, while init() gives each
 * test a new panel in millimetres. Tests read the range from the last rangeChanged signal, where
 * -1 stands for no bound. One table of typed and chosen values serves twice: in the normal run and
 * in a second process under a German locale.
 */
#include "ui/browser/sizefilterpanel.h"

#include "interop/organization.h"
#include "library/globalsettings.h"
#include "tests/support/localerun.h"
#include "tests/support/settingssandbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestSizeFilterPanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots as tests, apart from reserved names such as init() and the
    // _data() functions that feed them, so helpers belong in the plain private section.
    void initTestCase();
    void init();
    void typedAndChosenValues_data();
    void typedAndChosenValues();
    void typedValuesUnderADecimalCommaLocale();
    void setRangeShowsWithoutSending_data();
    void setRangeShowsWithoutSending();
    void unitSwitchRefillsAndKeepsTheRange();
    void boundsAreSentAsTheyAre();

private:
    // Finds the combo by object name and gives null when none matches, so a rename in the panel
    // has to be followed here.
    QComboBox *combo(const char *name) const { return m_panel->findChild<QComboBox *>(QLatin1String(name)); }
    void switchUnits(bool imperial);

    // Declared before the panel and so destroyed after it.
    std::unique_ptr<SettingsSandbox> m_settings;
    std::unique_ptr<SizeFilterPanel> m_panel;
};

void TestSizeFilterPanel::initTestCase()
{
    // Both names are set before any settings object exists, because a default-constructed
    // QSettings takes its location from them.
    QCoreApplication::setOrganizationName(QString::fromLatin1(Interop::organizationName));
    QCoreApplication::setApplicationName(QStringLiteral("hemloomZidididaz"));
    m_settings = std::make_unique<SettingsSandbox>();
}

void TestSizeFilterPanel::init()
{
    // The sandbox outlives a single test, so inches left on by one test would leak into the next
    // without this reset.
    GlobalSettings().setImperialUnits(false);
    m_panel = std::make_unique<SizeFilterPanel>();
}

void TestSizeFilterPanel::switchUnits(bool imperial)
{
    GlobalSettings().setImperialUnits(imperial);
    // The slot is called by name at run time, so renaming it still compiles and fails only at this
    // check.
    QVERIFY(QMetaObject::invokeMethod(m_panel.get(), "updateUnits"));
}

void TestSizeFilterPanel::typedAndChosenValues_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("presetIndex"); // -1: the text is typed
    QTest::addColumn<double>("expected");

    QTest::newRow("any chosen is no bound") << false << "" << 0 << -1.0;
    QTest::newRow("preset in millimetres") << false << "" << 3 << 130.0;
    QTest::newRow("typed 12.5 mm") << false << "12.5" << -1 << 12.5;
    // -1 shows that the whole text is rejected: neither the leading 12 nor a reading as 12.5
    // becomes a bound.
    QTest::newRow("decimal comma is no bound") << false << "12,5" << -1 << -1.0;
    QTest::newRow("letters are no bound") << false << "abc" << -1 << -1.0;
    QTest::newRow("empty field is no bound") << false << "" << -1 << -1.0;
    // The bound comes from the rounded preset as listed: 7.9 x 25.4 = 200.66, not 200.
    QTest::newRow("inch preset 7.9 in millimetres") << true << "" << 8 << 200.66;
    QTest::newRow("typed inches") << true << "10" << -1 << 254.0;
}

void TestSizeFilterPanel::typedAndChosenValues()
{
    QFETCH(bool, imperial);
    QFETCH(QString, text);
    QFETCH(int, presetIndex);
    QFETCH(double, expected);
    switchUnits(imperial);
    QComboBox *maxWidth = combo("maxWidthCombo");
    maxWidth->setEditText(QStringLiteral("1")); // so that every row changes the text
    // Created after the placeholder text is set, so whatever is recorded comes from the row's own
    // action.
    QSignalSpy sent(m_panel.get(), &SizeFilterPanel::rangeChanged);
    if (presetIndex >= 0) {
        maxWidth->setCurrentIndex(presetIndex);
    } else {
        // Removes the placeholder so that typed keys are not added to it. For the empty row this
        // is the only change, as there are no keys to click.
        maxWidth->lineEdit()->clear();
        QTest::keyClicks(maxWidth->lineEdit(), text);
    }
    QVERIFY(!sent.isEmpty());
    // Typing can send a range for every key, so only the last one is compared.
    const auto range = sent.last().at(0).value<SizeFilterRange>();
    QVERIFY(qAbs(range.maximum.width() - expected) < 1e-9);
    // Editing the maximum width must leave the other three bounds unset.
    QCOMPARE(range.minimum, QSizeF(-1, -1));
    QCOMPARE(range.maximum.height(), -1.0);
}

// The point notation holds whatever the user's locale: 12,5 must not become
// 125 or 12.5 under a decimal-comma locale.
void TestSizeFilterPanel::typedValuesUnderADecimalCommaLocale()
{
    // Keeps a run that already has a test locale from starting yet another process.
    if (!requestedTestLocale().isEmpty())
        QSKIP("already a child run");
    const LocaleRun run = rerunInLocale(QStringLiteral("de_DE.UTF-8"), {"typedAndChosenValues"});
    if (run.exitCode != 0)
        qWarning().noquote() << run.output;
    QCOMPARE(run.exitCode, 0);
}

void TestSizeFilterPanel::setRangeShowsWithoutSending_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<double>("minimumWidth");
    QTest::addColumn<QString>("shown");

    QTest::newRow("100 mm in millimetres") << false << 100.0 << "100";
    QTest::newRow("12.5 mm keeps its decimal") << false << 12.5 << "12.5";
    // 100 / 25.4 = 3.937, shown with two decimals; the next row shows that a whole number gets
    // none.
    QTest::newRow("100 mm in inches") << true << 100.0 << "3.94";
    QTest::newRow("254 mm is 10 inches") << true << 254.0 << "10";
    QTest::newRow("negative is any") << false << -1.0 << "any";
}

void TestSizeFilterPanel::setRangeShowsWithoutSending()
{
    QFETCH(bool, imperial);
    QFETCH(double, minimumWidth);
    QFETCH(QString, shown);
    switchUnits(imperial);
    QSignalSpy sent(m_panel.get(), &SizeFilterPanel::rangeChanged);
    // Fills a minimum, a maximum and the check box in one call, so the zero count below covers all
    // of them.
    m_panel->setRange(SizeFilterRange(QSizeF(minimumWidth, -1), QSizeF(-1, 200), true));
    QCOMPARE(combo("minWidthCombo")->currentText(), shown);
    QVERIFY(m_panel->findChild<QCheckBox *>(QStringLiteral("allowRotatedCheckBox"))->isChecked());
    QCOMPARE(sent.count(), 0);
}

void TestSizeFilterPanel::unitSwitchRefillsAndKeepsTheRange()
{
    m_panel->setRange(SizeFilterRange(QSizeF(100, -1), QSizeF(-1, -1), false));
    QSignalSpy sent(m_panel.get(), &SizeFilterPanel::rangeChanged);
    switchUnits(true);
    QCOMPARE(sent.count(), 0);
    QComboBox *minWidth = combo("minWidthCombo");
    // The field keeps the converted bound 3.94 and does not snap to the nearby preset 3.9.
    QCOMPARE(minWidth->currentText(), QStringLiteral("3.94"));
    // "any" at index 0 and 13 presets, the last one at index 13.
    QCOMPARE(minWidth->count(), 14);
    QCOMPARE(minWidth->itemText(0), QStringLiteral("any"));
    QCOMPARE(minWidth->itemText(1), QStringLiteral("3.9"));
    QCOMPARE(combo("maxHeightCombo")->itemText(13), QStringLiteral("14"));
    QCOMPARE(m_panel->findChild<QLabel *>(QStringLiteral("widthLabel"))->text(), QStringLiteral("Width (in):"));

    // The next edit sends the shown inches back in millimetres.
    m_panel->findChild<QCheckBox *>(QStringLiteral("allowRotatedCheckBox"))->click();
    QCOMPARE(sent.count(), 1);
    const auto range = sent.last().at(0).value<SizeFilterRange>();
    // The edit reads the rounded text and not the 100 mm set at the start: 3.94 x 25.4 = 100.076.
    QVERIFY(qAbs(range.minimum.width() - 100.076) < 1e-9);
    QVERIFY(range.includeRotated);
}

void TestSizeFilterPanel::boundsAreSentAsTheyAre()
{
    QSignalSpy sent(m_panel.get(), &SizeFilterPanel::rangeChanged);
    // A minimum of 300 above a maximum of 200 can match nothing, yet the panel neither swaps nor
    // clamps the two.
    combo("minWidthCombo")->setEditText(QStringLiteral("300"));
    combo("maxWidthCombo")->setEditText(QStringLiteral("200"));
    auto range = sent.last().at(0).value<SizeFilterRange>();
    QCOMPARE(range.minimum.width(), 300.0);
    QCOMPARE(range.maximum.width(), 200.0);

    // The rotation flag alone sets no size filter.
    m_panel->setRange(SizeFilterRange());
    // click() toggles the box, so it ends up checked because the default range left it unchecked.
    // That range also removed the 300 and 200, which would otherwise keep the filter active.
    m_panel->findChild<QCheckBox *>(QStringLiteral("allowRotatedCheckBox"))->click();
    range = sent.last().at(0).value<SizeFilterRange>();
    QVERIFY(range.includeRotated);
    QVERIFY(!range.isActive());
}

QTEST_MAIN(TestSizeFilterPanel)
#include "tst_sizefilterpanel.moc"
