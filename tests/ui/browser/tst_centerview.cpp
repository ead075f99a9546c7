/*
 * Tests the centre view as a whole: the order of its parts, selecting all designs that pass the
 * filter, and passing the browser's requests on. One library fixture serves the whole run, while
 * init() builds a new project with four designs, its models and a visible view for each test.
 * Tests drive the view through its child widgets and read the result from the shared models or
 * from signal spies.
 */
#include "ui/browser/centerview.h"

#include "library/globalsettings.h"
#include "library/ifile.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "tests/ui/browser/browsertestrun.h"
#include "ui/browser/filterbar.h"
#include "ui/browser/newsarea.h"
#include "ui/browser/previewbrowser.h"
#include "ui/browser/usagerecord.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

class TestCenterView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void stacksBarBrowserAndNews();
    void selectAllTakesTheFilteredDesigns();
    void browserRequestsReachTheWindow();

private:
    std::unique_ptr<LibraryFixture> m_library;
    std::unique_ptr<ProjectModels> m_models;
    std::unique_ptr<CenterView> m_view;
};

void TestCenterView::initTestCase()
{
    m_library = startBrowserTestRun();
    // Drops every usage record for the length of the run.
    setUsageRecorder([](const QString &, const QString &, const UsageDetails &) {});
}

void TestCenterView::cleanupTestCase()
{
    setUsageRecorder({});
    endBrowserTestRun(m_library);
}

void TestCenterView::init()
{
    GlobalSettings().setGridScaleFactor(100);
    // A new project for each test, so designs and folders from the test before don't add up. The
    // models are created after the records and the folder are in.
    m_library->project = QSharedPointer<Project>::create();
    for (const char *name : {"rose", "tulip", "rose leaf", "daisy"})
        m_library->addRecord(QStringLiteral("/lib/%1.pes").arg(QLatin1String(name)));
    m_library->project->setSmartFolders({QStringLiteral("/lib")}, QStringLiteral("add directory"));
    m_models = createProjectModels(m_library->project);
    m_models->filterModel()->setDirectory(QStringLiteral("/lib"));
    m_view = std::make_unique<CenterView>(nullptr, m_library->project, m_models.get());
    m_view->resize(900, 600);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestCenterView::cleanup()
{
    // The view was given a plain pointer to the models, so it has to go before them.
    m_view.reset();
    m_models.reset();
}

void TestCenterView::stacksBarBrowserAndNews()
{
    auto *layout = qobject_cast<QVBoxLayout *>(m_view->layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget(), m_view->filterBarWidget());
    QCOMPARE(layout->itemAt(1)->widget(), m_view->previewBrowserWidget());
    QCOMPARE(layout->itemAt(2)->widget(), m_view->newsAreaWidget());
    QCOMPARE(layout->contentsMargins(), QMargins());
    // Nothing to announce: the news area takes no room.
    QVERIFY(m_view->newsAreaWidget()->isHidden());
}

void TestCenterView::selectAllTakesTheFilteredDesigns()
{
    QSignalSpy selected(m_models->selectionModel(), &ISelectionModel::selectionChanged);
    m_view->findChild<QLineEdit *>(QStringLiteral("searchTextLineEdit"))->setText(QStringLiteral("rose"));
    // "rose" matches two of the four designs, "rose" and "rose leaf". The check retries, as the
    // filter may follow the typed text with a delay.
    QTRY_COMPARE(m_models->filterModel()->filteredFiles().size(), 2);
    m_view->selectAll();
    QStringList paths;
    for (const QSharedPointer<IFile> &file : m_models->selectionModel()->selection())
        paths.append(file->path());
    // Sorting makes the check independent of the selection's order. A blank sorts before a dot, so
    // "rose leaf.pes" comes first.
    paths.sort();
    QCOMPARE(paths, QStringList({"/lib/rose leaf.pes", "/lib/rose.pes"}));

    m_view->findChild<QLineEdit *>(QStringLiteral("searchTextLineEdit"))->setText(QStringLiteral("nothing"));
    QTRY_COMPARE(m_models->filterModel()->filteredFiles().size(), 0);
    // With no design left by the filter, selecting all must also drop the two selected before.
    m_view->selectAll();
    QVERIFY(m_models->selectionModel()->selection().isEmpty());
}

void TestCenterView::browserRequestsReachTheWindow()
{
    QSignalSpy add(m_view.get(), &CenterView::addFolderRequested);
    QSignalSpy relocate(m_view.get(), &CenterView::selectNewLocationRequested);
    QSignalSpy remove(m_view.get(), &CenterView::removeFolderRequested);
    QSignalSpy copy(m_view.get(), &CenterView::copyToUsbRequested);
    PreviewBrowser *browser = m_view->previewBrowserWidget();
    // The browser's signals are emitted by hand, so no menu or dialog is needed. Each must come
    // out of the view's own signal with its argument unchanged.
    emit browser->addFolderRequested();
    emit browser->selectNewLocationRequested(QStringLiteral("/usb"));
    emit browser->removeFolderRequested();
    emit browser->copyToUsbRequested(m_models->filterModel()->filteredFiles());
    QCOMPARE(add.count(), 1);
    QCOMPARE(relocate.value(0).value(0).toString(), QStringLiteral("/usb"));
    QCOMPARE(remove.count(), 1);
    // No search is set in this test, so all four designs are handed on. value() gives an empty
    // default if the signal never came, which fails the comparison instead of crashing.
    QCOMPARE(copy.value(0).value(0).value<IFileList>().size(), 4);
}

QTEST_MAIN(TestCenterView)
#include "tst_centerview.moc"
