/*
 * Drives a real filter bar over a project of four designs and checks two results: the names the
 * filter model lets through and the usage records the bar emits. The recorder is installed once
 * for the whole run, while the project, models and bar are built anew before each test, so filters
 * set in one test do not reach the next. Input goes in through the child widgets, found by object
 * name, or through signals of the model and the preview cache. Some effects come at once and
 * others after a pause, so plain comparisons and waiting ones are not interchangeable here.
 */
#include "ui/browser/filterbar.h"

#include "library/globalsettings.h"
#include "library/ifile.h"
#include "library/ifiltermodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "previews/previewcache.h"
#include "tests/ui/browser/browsertestrun.h"
#include "ui/browser/sizefilterpanel.h"
#include "ui/browser/usagerecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestFilterBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fileTypeListAndFilter();
    void searchWaitsForAPauseInTyping();
    void sizeFilterNarrowsTheGrid_data();
    void sizeFilterNarrowsTheGrid();
    void closingThePanelSwitchesTheSizeFilterOff();
    void favouritesOnly();
    void clearAllFiltersResetsEveryControl();
    void pendingSearchRecordComesBeforeOpeningThePanel();
    void sizeFilterWaitsForTheImport();

private:
    QStringList shownNames() const;
    QStringList recorded() const { return m_recorded; }
    // Searches the bar's whole widget tree by object name and gives null when nothing matches.
    // Callers use the result unchecked, so renaming a widget in the bar crashes these tests
    // instead of failing a comparison.
    template<typename T> T *child(const char *name) const { return m_bar->findChild<T *>(QLatin1String(name)); }
    QComboBox *sizeCombo(const char *name) const { return child<QComboBox>(name); }
    // Types over the field's text, as a user who selected it first.
    void typeInto(const char *name, const QString &text) const
    {
        // Without the selection the keys would be added to the text already there, such as "any",
        // instead of replacing it.
        sizeCombo(name)->lineEdit()->selectAll();
        QTest::keyClicks(sizeCombo(name)->lineEdit(), text);
    }

    // Members are destroyed in reverse order, so the bar goes before the models whose filter model
    // it was given, and the models before the library.
    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<ProjectModels> m_models;
    std::unique_ptr<FilterBar> m_bar;
    // Actions in the order they were reported, appended by the recorder and emptied at the end of
    // init().
    QStringList m_recorded;
};

void TestFilterBar::initTestCase()
{
    m_library = startBrowserTestRun();
    // The checks inside the recorder return from the lambda alone: a record with another context
    // or with details fails the test and is also not appended.
    setUsageRecorder([this](const QString &context, const QString &action, const UsageDetails &details) {
        QCOMPARE(context, QStringLiteral("FilterBar"));
        QVERIFY(details.isEmpty());
        m_recorded.append(action);
    });
}

void TestFilterBar::cleanupTestCase()
{
    // The recorder captures this object, so it is taken out before the object goes away.
    setUsageRecorder({});
    endBrowserTestRun(m_library);
}

void TestFilterBar::init()
{
    // A row of the size test may have left inches switched on, and the setting outlives the bar.
    GlobalSettings().setImperialUnits(false);
    m_library->project = QSharedPointer<Project>::create();
    // Sizes are width by height in millimetres. Rose is exactly 100 wide, so a bound of 100 also
    // tests that limits are inclusive; daisy is narrow but tall, so it passes some bounds only
    // when turned.
    const struct
    {
        const char *path;
        QSizeF size;
        bool favourite;
    } designs[] = {
        {"/lib/a/rose.pes", {100, 50}, true},
        {"/lib/a/tulip.dst", {200, 120}, false},
        {"/lib/a/big rose.jef", {300, 350}, true},
        {"/lib/a/daisy.pes", {50, 150}, false},
    };
    for (const auto &design : designs) {
        const QSharedPointer<IFile> file = m_library->addRecord(QString::fromUtf8(design.path));
        file->setDesignSize(design.size);
        file->setFavorite(design.favourite);
        file->setNotes(QString());
    }
    m_library->project->setSmartFolders({QStringLiteral("/lib")}, QStringLiteral("add directory"));
    m_models = createProjectModels(m_library->project);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib/a"));
    m_bar = std::make_unique<FilterBar>(nullptr, m_library->project, m_models->filterModel());
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
    // Comes last, so that anything recorded while the bar was built and shown is not counted as
    // the test's own.
    m_recorded.clear();
}

void TestFilterBar::cleanup()
{
    // The bar holds a plain pointer to the filter model, so it has to go first.
    m_bar.reset();
    m_models.reset();
}

QStringList TestFilterBar::shownNames() const
{
    QStringList names;
    for (const QSharedPointer<IFile> &file : m_models->filterModel()->filteredFiles())
        names.append(QFileInfo(file->path()).completeBaseName());
    // Sorting makes the result independent of the model's order; expected lists must therefore be
    // alphabetical, with "big rose" before "daisy".
    names.sort();
    return names;
}

void TestFilterBar::fileTypeListAndFilter()
{
    auto *types = child<QComboBox>("fileTypeCombobox");
    QStringList items;
    for (int i = 0; i < types->count(); ++i)
        items.append(types->itemText(i));
    QCOMPARE(items, QStringList({"any", "dst", "emd", "exp", "hus", "jef", "pcs", "pec", "pes", "sew", "shv", "vip",
                                 "vp3", "xxx"}));
    QCOMPARE(shownNames().size(), 4);

    QSignalSpy changes(m_models->filterModel(), &IFilterModel::filterChanged);
    types->setCurrentIndex(items.indexOf("pes"));
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it itself.
    emit types->activated(types->currentIndex());
    QCOMPARE(shownNames(), QStringList({"daisy", "rose"}));
    // Choosing the current entry again is recorded but filters nothing anew.
    const int changesBefore = changes.count();
    emit types->activated(types->currentIndex());
    QCOMPARE(changes.count(), changesBefore);
    types->setCurrentIndex(0);
    emit types->activated(0);
    QCOMPARE(shownNames().size(), 4);
    QCOMPARE(recorded(), QStringList({"file type: pes", "file type: pes", "file type: all"}));
}

// A large library must not be filtered once per keystroke: the text goes to
// the filter model after a pause, once; the usage record follows masked.
void TestFilterBar::searchWaitsForAPauseInTyping()
{
    QSignalSpy changes(m_models->filterModel(), &IFilterModel::filterChanged);
    QTest::keyClicks(child<QLineEdit>("searchTextLineEdit"), QStringLiteral("rose"));
    // Checked without returning to the event loop, so the pause cannot have ended yet and all four
    // designs must still be there.
    QCOMPARE(shownNames().size(), 4);
    QCOMPARE(changes.count(), 0);
    QTRY_COMPARE(shownNames(), QStringList({"big rose", "rose"}));
    QCOMPARE(changes.count(), 1);
    QTRY_COMPARE(recorded(), QStringList({"search text: 'xxxx'"}));

    // The clear button shows everything again at once.
    child<QLineEdit>("searchTextLineEdit")->clear();
    QCOMPARE(shownNames().size(), 4);
}

void TestFilterBar::sizeFilterNarrowsTheGrid_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("minWidth");
    QTest::addColumn<QString>("maxWidth");
    QTest::addColumn<QString>("maxHeight");
    QTest::addColumn<bool>("rotated");
    QTest::addColumn<QStringList>("shown");
    // An empty tool tip also stands for a button that is not checked.
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("minimum width in millimetres")
        << false << "100" << "" << "" << false << QStringList{"big rose", "rose", "tulip"}
        << QString::fromUtf8("w \u2265 100 mm");
    QTest::newRow("width between two presets")
        << false << "90" << "200" << "" << false << QStringList{"rose", "tulip"}
        << QString::fromUtf8("90 \u2264 w \u2264 200 mm");
    // With w ≥ 100 and h ≤ 100, rose (100 x 50) fits as it is and daisy (50 x 150) fits as 150 x
    // 50. Tulip (200 x 120) fails both ways: its height is 120, or its turned height 200.
    QTest::newRow("turned designs count too") << false << "100" << "" << "100" << true
                                              << QStringList{"daisy", "rose"}
                                              << QString::fromUtf8("w \u2265 100 mm\nh \u2264 100 mm");
    // 4 in are 101.6 mm, so rose at 100 mm still passes and tulip at 200 mm does not.
    QTest::newRow("maximum width in inches")
        << true << "" << "4" << "" << false << QStringList{"daisy", "rose"} << QString::fromUtf8("w \u2264 4 in");
    // If the text were taken as 99.5, only daisy at 50 mm would remain; all four names show that
    // no bound was set.
    QTest::newRow("decimal comma is no bound")
        << false << "" << "99,5" << "" << false << QStringList{"big rose", "daisy", "rose", "tulip"} << "";
}

void TestFilterBar::sizeFilterNarrowsTheGrid()
{
    QFETCH(bool, imperial);
    QFETCH(QString, minWidth);
    QFETCH(QString, maxWidth);
    QFETCH(QString, maxHeight);
    QFETCH(bool, rotated);
    QFETCH(QStringList, shown);
    QFETCH(QString, toolTip);
    GlobalSettings().setImperialUnits(imperial);
    // The bar was built in init() under millimetres, so the panel has to be told of the changed
    // setting. The slot is called by name, and the check fails if no such slot exists.
    QVERIFY(QMetaObject::invokeMethod(m_bar->findChild<SizeFilterPanel *>(), "updateUnits"));
    auto *button = child<QPushButton>("sizeFilterButton");
    QVERIFY(button->isEnabled());
    button->click();
    QVERIFY(m_bar->findChild<SizeFilterPanel *>()->isVisible());
    // Opening the panel sets no bound, so the button must not yet look active.
    QVERIFY(!button->isChecked());
    QVERIFY(button->toolTip().isEmpty());
    // An empty column means that the field is left untouched, not that it is cleared.
    if (!minWidth.isEmpty())
        typeInto("minWidthCombo", minWidth);
    if (!maxWidth.isEmpty())
        typeInto("maxWidthCombo", maxWidth);
    if (!maxHeight.isEmpty())
        typeInto("maxHeightCombo", maxHeight);
    if (rotated)
        m_bar->findChild<QCheckBox *>(QStringLiteral("allowRotatedCheckBox"))->click();
    QCOMPARE(shownNames(), shown);
    QCOMPARE(button->isChecked(), !toolTip.isEmpty());
    QCOMPARE(button->toolTip(), toolTip);
}

void TestFilterBar::closingThePanelSwitchesTheSizeFilterOff()
{
    auto *button = child<QPushButton>("sizeFilterButton");
    button->click();
    typeInto("minWidthCombo", QStringLiteral("100"));
    QCOMPARE(shownNames().size(), 3);
    button->click();
    QCOMPARE(shownNames().size(), 4);
    QVERIFY(!button->isChecked());
    QVERIFY(button->toolTip().isEmpty());
    // Opening, the typed range and its removal make three records, although "100" took three
    // keystrokes. Waiting here lets the removal be recorded before the panel opens again.
    QTRY_COMPARE(recorded().size(), 3);
    // Reopening brings the remembered range back.
    button->click();
    QCOMPARE(shownNames().size(), 3);
    QCOMPARE(sizeCombo("minWidthCombo")->currentText(), QStringLiteral("100"));
    QTRY_COMPARE(recorded().size(), 5);
    QCOMPARE(recorded(), QStringList({"opened size filter", "size filter: w >= 100 mm", "size filter: none",
                                      "opened size filter", "size filter: w >= 100 mm"}));
}

void TestFilterBar::favouritesOnly()
{
    auto *favourites = child<QToolButton>("favoritesButton");
    // The icon is compared as pixels, since the button must look different while the filter is on.
    const QImage off = favourites->icon().pixmap(20).toImage();
    favourites->click();
    QCOMPARE(shownNames(), QStringList({"big rose", "rose"}));
    QVERIFY(favourites->icon().pixmap(20).toImage() != off);
    favourites->click();
    QCOMPARE(shownNames().size(), 4);
    QCOMPARE(recorded(), QStringList({"show favs only", "clear fav filter"}));
}

void TestFilterBar::clearAllFiltersResetsEveryControl()
{
    auto *types = child<QComboBox>("fileTypeCombobox");
    types->setCurrentIndex(types->findText(QStringLiteral("pes")));
    child<QLineEdit>("searchTextLineEdit")->setText(QStringLiteral("rose"));
    child<QToolButton>("favoritesButton")->setChecked(true);
    child<QPushButton>("sizeFilterButton")->click();
    sizeCombo("maxWidthCombo")->setEditText(QStringLiteral("150"));
    // The width limit of 150 drops tulip and big rose, and the search text then drops daisy.
    QTRY_COMPARE(shownNames(), QStringList({"rose"}));
    // The range's record arrives late; clearing the list before it came would leave it among the
    // records expected after the reset.
    QTRY_VERIFY(m_recorded.contains(QStringLiteral("size filter: w <= 150 mm")));
    m_recorded.clear();

    // The signal comes from the model, so the bar has to reset its controls without one of them
    // being used.
    emit m_models->filterModel()->clearAllFilters();
    QCOMPARE(shownNames().size(), 4);
    QCOMPARE(types->currentText(), QStringLiteral("any"));
    QVERIFY(child<QLineEdit>("searchTextLineEdit")->text().isEmpty());
    QVERIFY(!child<QToolButton>("favoritesButton")->isChecked());
    QVERIFY(m_bar->findChild<SizeFilterPanel *>()->isHidden());
    QVERIFY(!child<QPushButton>("sizeFilterButton")->isChecked());
    // The size-filter record was pending; the reset replaces its details.
    QTRY_COMPARE(recorded(), QStringList({"size filter: none"}));

    // Opening the panel after a reset shows no bounds.
    child<QPushButton>("sizeFilterButton")->click();
    // Unlike closing the panel, which keeps the range for the next opening, a reset forgets it.
    QCOMPARE(sizeCombo("maxWidthCombo")->currentText(), QStringLiteral("any"));
}

void TestFilterBar::pendingSearchRecordComesBeforeOpeningThePanel()
{
    QTest::keyClicks(child<QLineEdit>("searchTextLineEdit"), QStringLiteral("ab"));
    child<QPushButton>("sizeFilterButton")->click();
    // Compared without waiting: the click itself must deliver the pending search record, and ahead
    // of its own. Two typed letters are masked as two x.
    QCOMPARE(recorded(), QStringList({"search text: 'xx'", "opened size filter"}));
}

void TestFilterBar::sizeFilterWaitsForTheImport()
{
    auto *button = child<QPushButton>("sizeFilterButton");
    button->click();
    sizeCombo("minWidthCombo")->setEditText(QStringLiteral("100"));
    // The signals are emitted by hand on the shared cache, so the test controls when the import
    // begins and ends.
    emit PreviewCache::instance().previewWorkStarted();
    QVERIFY(!button->isEnabled());
    QVERIFY(!m_bar->findChild<SizeFilterPanel *>()->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("Available once importing finishes"));
    // An open panel keeps filtering while disabled.
    QCOMPARE(shownNames().size(), 3);
    emit PreviewCache::instance().previewWorkFinished();
    QVERIFY(button->isEnabled());
    // The range typed before the import is still in force, and its tool tip replaces the waiting
    // message.
    QCOMPARE(button->toolTip(), QString::fromUtf8("w \u2265 100 mm"));
}

QTEST_MAIN(TestFilterBar)
#include "tst_filterbar.moc"
