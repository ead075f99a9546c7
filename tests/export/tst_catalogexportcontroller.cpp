#include "export/catalogexportcontroller.h"
#include "export/catalogexportdialog.h"
#include "framework/core/filetools.h"
#include "framework/core/gsettings.h"
#include "framework/core/systeminquiry.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectcontroller.h"
#include "library/projectmodels.h"
#include "previews/designmetadata.h"
#include "previews/previewcache.h"
#include "previews/previewprojectservices.h"
#include "tests/export/catalogsamples.h"
#include "tests/export/fakeprinters.h"
#include "tests/export/pdftools.h"
#include "tests/support/designreadcounter.h"
#include "tests/support/designsamples.h"
#include "tests/support/libraryfixture.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/recordingmetricssink.h"
#include "tests/support/recordingprogresslistener.h"
#include "tests/support/replacementcounter.h"
#include "tests/support/settingssandbox.h"
#include "tests/support/temporarytree.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

#include <sys/stat.h>

namespace {

// Runs the action on the next modal dialog of that type once it is up.
template<typename Dialog>
void whenModal(std::function<void(Dialog *)> action, int triesLeft = 500)
{
    QTimer::singleShot(10, [action, triesLeft] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            action(dialog);
        } else if (triesLeft > 0) {
            whenModal<Dialog>(action, triesLeft - 1);
        } else {
            qWarning("no dialog came up");
        }
    });
}

// Chooses the design set (and the paper) in the export dialog, accepts it, and saves under
// the path in the file dialog that follows (when a path is given).
void answerDialogs(int designSet, const QString &pdfPath, int pageSizeId = -1)
{
    whenModal<CatalogExportDialog>([designSet, pdfPath, pageSizeId](CatalogExportDialog *dialog) {
        if (pageSizeId >= 0) {
            auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("catalogPageSizeCombo"));
            combo->setCurrentIndex(combo->findData(pageSizeId));
        }
        const char *starts[] = {"All designs", "Currently visible designs", "Selected designs"};
        for (QRadioButton *radio : dialog->findChildren<QRadioButton *>()) {
            if (radio->text().startsWith(QLatin1String(starts[designSet])))
                radio->setChecked(true);
        }
        dialog->accept();
        if (pdfPath.isEmpty())
            return;
        whenModal<QFileDialog>([pdfPath](QFileDialog *files) {
            files->setOption(QFileDialog::DontConfirmOverwrite);
            files->selectFile(pdfPath);
            // The dialog lists its folder in the background and, once the
            // listing arrives, may select the file it proposed: the typed
            // name is what a user's Save takes.
            if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(pdfPath).fileName());
            static_cast<QDialog *>(files)->accept();
        });
    });
}

bool catalogEventSent(const RecordingMetricsSink &metrics)
{
    const QStringList events = metrics.events();
    return events.contains("save as pdf") || events.contains("print catalog");
}

} // namespace

// The whole export, from the menu to the PDF file or the print job, on the
// real library controller and preview pipeline.
class TestCatalogExportController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void savesTheChosenDesigns_data();
    void savesTheChosenDesigns();
    void noPrintableDesignMakesNoCatalog_data();
    void noPrintableDesignMakesNoCatalog();
    void undrawableDesignsAreReadOnce_data();
    void undrawableDesignsAreReadOnce();
    void settingsAreWrittenAFewTimesPerCatalog_data();
    void settingsAreWrittenAFewTimesPerCatalog();
    void everyLeftOutDesignIsNamedWithItsReason_data();
    void everyLeftOutDesignIsNamedWithItsReason();
    void designRewrittenWhileRunningIsReadOnce_data();
    void designRewrittenWhileRunningIsReadOnce();
    void designNotReadIsNamedWithWhy_data();
    void designNotReadIsNamedWithWhy();
    void cancelledDialogRecordsAndStops();
    void unwritablePlaceIsReportedAndLeavesNothing();
    void cancelWhileDrawingKeepsTheExistingFile();
    void cancelWhilePreparingAsksNoFile();
    void printsToAFileOnTheChosenPaper();
    void printsToThePrinterOnlyWhenComplete_data();
    void printsToThePrinterOnlyWhenComplete();
    void proposesThePathChosenLast();
    void countLabels_data();
    void countLabels();

private:
    struct Run
    {
        int shown = 0;
        int hidden = 0;
    };
    // Runs the export through the controller and counts the progress signals.
    Run exportCatalog(bool print);

    // Made before the preview workers whose reads it counts.
    DesignReadCounter m_reads;
    std::unique_ptr<SettingsSandbox> m_settings;
    FakePrinters m_noPrinter; // no default printer, whatever the machine has
    std::unique_ptr<TemporaryTree> m_tree;
    std::unique_ptr<PreviewProjectServices> m_services;
    std::unique_ptr<ProjectController> m_controller;
    RecordingProgressListener m_progress;
    // Answers the boxes of tests that do not look at them.
    std::unique_ptr<RecordingMessageBoxes> m_boxes;
    QList<QPair<QString, QMap<QString, QString>>> m_records;
    QStringList m_roses, m_top, m_zoo;
    QString m_broken;
    // Designs that read, but with nothing to draw: only jumps, and a file of
    // zeros (every stitch on one point).
    QString m_jumps, m_zeros;
};

void TestCatalogExportController::initTestCase()
{
    m_settings = std::make_unique<SettingsSandbox>();
    m_tree = std::make_unique<TemporaryTree>();
    GlobalSettings().setApplicationDataPath(m_tree->path("data"));
    m_roses = CatalogSamples::writeDesigns(*m_tree, "lib/Roses", 3, "rose");
    m_top = CatalogSamples::writeDesigns(*m_tree, "lib", 2, "top");
    m_zoo = CatalogSamples::writeDesigns(*m_tree, "lib/Zoo", 13, "zoo");
    // Cut off inside its header: the reader refuses it.
    m_tree->file("lib/broken.pes", DesignSamples::sampleOf(QStringLiteral("pes")).left(40));
    m_broken = m_tree->path("lib/broken.pes");
    using Move = DesignSamples::Move;
    for (const DesignSamples::Sample &sample :
         DesignSamples::formatsOf({{Move::Jump, 30, 0}, {Move::ColorChange}, {Move::Jump, 0, 40}})) {
        if (sample.suffix == QLatin1String("pcs"))
            m_tree->file("lib/Zoo/jumps.pcs", sample.bytes);
    }
    m_jumps = m_tree->path("lib/Zoo/jumps.pcs");
    m_tree->file("lib/zeros.dst", QByteArray(512 + 3 * 2000, '\0'));
    m_zeros = m_tree->path("lib/zeros.dst");
    // Where the catalogs go: every test may run first, or alone.
    m_tree->folder("out");
    m_services = std::make_unique<PreviewProjectServices>(PreviewCache::instance());
    m_controller = std::make_unique<ProjectController>(m_services.get());
    m_controller->loadOrCreateProject();
    m_controller->project()->setSmartFolders({m_tree->path("lib")}, "add directory");
    CatalogExportController::setActionRecorder(
        [this](const QString &context, const QString &action, const QMap<QString, QString> &details) {
            QCOMPARE(context, QStringLiteral("Application"));
            m_records.append({action, details});
        });
}

void TestCatalogExportController::init()
{
    // Every test starts from designs never read before, as a scan leaves
    // them: size and time known, no digest, size or stitches yet.
    Project *project = m_controller->project().data();
    if (project->files().isEmpty())
        project->setFiles(scannedRecords(project, m_roses + m_top + m_zoo + QStringList{m_broken, m_jumps, m_zeros}));
    for (const QSharedPointer<IFile> &file : project->files()) {
        file->setContentHash(QByteArray());
        file->setDesignSize(QSizeF(-1, -1));
        file->setStitchCount(0);
    }
    PreviewCache::instance().clear();
    m_controller->models()->filterModel()->setDirectory(QString());
    m_controller->models()->selectionModel()->clearSelection();
    m_records.clear();
    m_noPrinter.jobs.clear();
    m_noPrinter.refusal.clear();
    m_progress = RecordingProgressListener();
    m_controller->setProgressListener(&m_progress);
    m_boxes = std::make_unique<RecordingMessageBoxes>();
}

void TestCatalogExportController::cleanup()
{
    m_boxes.reset();
}

void TestCatalogExportController::cleanupTestCase()
{
    CatalogExportController::setActionRecorder({});
    m_controller.reset();
    PreviewCache::shutdownInstance();
    m_services.reset();
}

TestCatalogExportController::Run TestCatalogExportController::exportCatalog(bool print)
{
    CatalogExportController controller(nullptr, m_controller->project(), m_controller->models(),
                                       m_controller.get(), &m_progress);
    Run run;
    connect(&controller, &CatalogExportController::showProgressRequested, [&run] { ++run.shown; });
    connect(&controller, &CatalogExportController::hideProgressRequested, [&run] { ++run.hidden; });
    if (print)
        controller.printCatalog();
    else
        controller.saveCatalogPdf();
    return run;
}

void TestCatalogExportController::savesTheChosenDesigns_data()
{
    QTest::addColumn<int>("designSet");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QSize>("pagePoints");
    // What the report says of the designs left out (not in English plural
    // forms: the test installs no catalogue); empty for no report.
    QTest::addColumn<QString>("leftOut");
    // The records hold their digests but none of the details, as copies
    // that an earlier version matched by content were saved.
    QTest::addColumn<bool>("digestsWithoutDetails");
    const QString allLeftOut = QStringLiteral("1 design(s) could not be read and were left out of the catalog.\n"
                                              "2 design(s) have nothing to draw and were left out of the catalog.");
    QTest::newRow("all designs") << 0 << "10-49" << int(QPageSize::A4) << QSize(595, 842) << allLeftOut << false;
    QTest::newRow("visible designs on US Letter")
        << 1 << "2-9" << int(QPageSize::Letter) << QSize(612, 792) << QString() << false;
    QTest::newRow("selected designs") << 2 << "2-9" << int(QPageSize::A4) << QSize(595, 842)
                                      << "1 design(s) could not be read and were left out of the catalog.\n"
                                         "1 design(s) have nothing to draw and were left out of the catalog."
                                      << false;
    QTest::newRow("all designs, with digests but no details")
        << 0 << "10-49" << int(QPageSize::A4) << QSize(595, 842) << allLeftOut << true;
}

void TestCatalogExportController::savesTheChosenDesigns()
{
    QFETCH(int, designSet);
    QFETCH(QString, label);
    QFETCH(int, paper);
    QFETCH(QSize, pagePoints);
    QFETCH(bool, digestsWithoutDetails);
    if (digestsWithoutDetails) {
        for (const QSharedPointer<IFile> &file : m_controller->project()->files())
            file->setContentHash(QCryptographicHash::hash(FileTools::readFile(file->path()), QCryptographicHash::Md5));
    }
    QStringList expected = m_roses + m_top + m_zoo;
    if (designSet == 1) {
        m_controller->models()->filterModel()->setDirectory(m_tree->path("lib/Roses"));
        expected = m_roses;
    } else if (designSet == 2) {
        QList<QSharedPointer<IFile>> selection;
        for (const QSharedPointer<IFile> &file : m_controller->project()->files()) {
            if (file->path() == m_top[1] || file->path() == m_zoo[0] || file->path() == m_broken
                || file->path() == m_jumps)
                selection.append(file);
        }
        m_controller->models()->selectionModel()->setSelection(selection);
        expected = {m_top[1], m_zoo[0]};
    }
    RecordingMetricsSink metrics;
    const QString pdf = m_tree->path(QStringLiteral("out/catalog-%1.pdf").arg(designSet));
    QDir().mkpath(QFileInfo(pdf).path());
    answerDialogs(designSet, pdf, paper);
    const Run run = exportCatalog(false);
    QCOMPARE(PdfTools::pageSizePoints(pdf).toSize(), pagePoints);
    QCOMPARE(GlobalSettings().value("catalogPageSize").toInt(), paper);

    // Prepared (read for the first time), then drawn: two progress phases.
    QCOMPARE(run.shown, 2);
    QCOMPARE(run.hidden, 2);
    QVERIFY(!m_progress.steps.isEmpty());
    QVERIFY2(m_progress.steps.first().startsWith("Preparing "), qPrintable(m_progress.steps.join('|')));
    QVERIFY(m_progress.steps.last().startsWith("Exporting embroidery pattern"));
    QCOMPARE(m_records.value(0).first, QStringLiteral("catalog export dialog opened"));
    QCOMPARE(m_records.value(0).second, (QMap<QString, QString>{{"mode", "pdf"}}));
    QCOMPARE(metrics.propertiesOf("save as pdf").size(), 1);
    QCOMPARE(metrics.propertiesOf("save as pdf").value(0).value("num files").toString(), label);

    const QMap<QString, QString> info = PdfTools::info(pdf);
    QCOMPARE(info.value("Title"), QStringLiteral("Embroidery pattern catalog"));
    QCOMPARE(info.value("Creator"), QStringLiteral("hemloomZidididaz"));
    {
        // The author travels in the XMP metadata, which is not compressed.
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString author = SystemInquiry::instance()->userName().toHtmlEscaped();
        QVERIFY(file.readAll().contains(("<dc:creator><rdf:Seq><rdf:li>" + author + "</rdf:li>").toUtf8()));
    }
    const QString text = PdfTools::text(pdf);
    for (const QString &path : m_roses + m_top + m_zoo + QStringList{m_broken, m_jumps, m_zeros}) {
        const QString name = QFileInfo(path).fileName();
        QVERIFY2(text.contains(name) == expected.contains(path), qPrintable(name + "\n" + text));
    }
    // Folder headings below the one library folder.
    QCOMPARE(text.contains(QRegularExpression("(^|\\n)Roses\\n")), designSet != 2);
    QCOMPARE(text.contains(QRegularExpression("(^|\\n)Zoo\\n")), designSet != 1);
    // Sizes came from reading the designs during the preparation.
    QVERIFY(!text.contains("-1mm"));
    QCOMPARE(GlobalSettings().lastCatalogPdfPath(), pdf);

    // The unreadable designs, and those with nothing to draw, were chosen
    // but are not in the catalog: the user is told which ones, and why, and
    // a design with nothing to draw is not called unreadable.
    QFETCH(QString, leftOut);
    if (leftOut.isEmpty()) {
        QCOMPARE(m_boxes->shown().size(), 0);
        return;
    }
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown()[0].text, leftOut);
    QVERIFY(m_boxes->shown()[0].plainText);
    const QString unreadable = QStringLiteral(": The design could not be read: ");
    const QString nothingToDraw = QStringLiteral(": The design has nothing to draw.");
    QStringList named;
    for (const QString &line : m_boxes->shown()[0].informativeText.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(m_broken)) {
            QVERIFY2(line.startsWith(m_broken + unreadable), qPrintable(line));
            named.append(m_broken);
        } else {
            QVERIFY2(line.endsWith(nothingToDraw), qPrintable(line));
            named.append(line.chopped(nothingToDraw.size()));
        }
    }
    const QStringList expectedLeftOut =
        designSet == 2 ? QStringList{m_jumps, m_broken} : QStringList{m_jumps, m_broken, m_zeros};
    QCOMPARE(QSet<QString>(named.cbegin(), named.cend()),
             QSet<QString>(expectedLeftOut.cbegin(), expectedLeftOut.cend()));
    QCOMPARE(named.size(), expectedLeftOut.size());
}

void TestCatalogExportController::noPrintableDesignMakesNoCatalog_data()
{
    QTest::addColumn<bool>("print");
    QTest::newRow("saved as PDF") << false;
    QTest::newRow("printed") << true;
}

// A catalog of designs none of which can be drawn would be a blank page: no
// file is asked for or replaced, nothing is printed, and the message says so.
void TestCatalogExportController::noPrintableDesignMakesNoCatalog()
{
    QFETCH(bool, print);
    QList<QSharedPointer<IFile>> undrawable;
    for (const QSharedPointer<IFile> &file : m_controller->project()->files()) {
        if (file->path() == m_broken || file->path() == m_jumps)
            undrawable.append(file);
    }
    m_controller->models()->selectionModel()->setSelection(undrawable);
    RecordingMetricsSink metrics;
    const QString pdf = m_tree->path("out/kept.pdf");
    m_tree->file("out/kept.pdf", QByteArray("the catalog of last year"));
    GlobalSettings().setLastCatalogPdfPath(pdf);
    // Any file or print dialog is counted and closed.
    int asked = 0;
    QTimer dialogWatch;
    connect(&dialogWatch, &QTimer::timeout, [&asked] {
        if (auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            ++asked;
            files->reject();
        }
    });
    dialogWatch.start(10);
    CatalogExportController::PrintDialogRunner previous =
        CatalogExportController::setPrintDialogRunner([&asked](QPrinter &, QWidget *) {
            ++asked;
            return false;
        });
    answerDialogs(2, QString());
    exportCatalog(print);
    CatalogExportController::setPrintDialogRunner(previous);

    QCOMPARE(asked, 0);
    QVERIFY(m_noPrinter.jobs.isEmpty());
    QVERIFY(!catalogEventSent(metrics));
    QCOMPARE(FileTools::readFile(pdf), QByteArray("the catalog of last year"));
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown()[0].text,
             QStringLiteral("No catalog was made: none of the chosen designs can be drawn.\n"
                            "1 design(s) could not be read.\n"
                            "1 design(s) have nothing to draw."));
    QVERIFY(m_boxes->shown()[0].informativeText.contains(QDir::toNativeSeparators(m_broken) + ": "));
}

void TestCatalogExportController::undrawableDesignsAreReadOnce_data()
{
    QTest::addColumn<bool>("sessionForgotten"); // as Reload all, or the next start, leaves the previews
    // The file of zeros rewritten, still with nothing to draw, after the
    // first catalog: longer by that many bytes, and that many seconds later.
    QTest::addColumn<int>("bytesAdded");
    QTest::addColumn<int>("secondsLater");
    QTest::newRow("found so in this session") << false << 0 << 0;
    QTest::newRow("remembered in the previews folder") << true << 0 << 0;
    QTest::newRow("file changed since") << false << 300 << 0;
    QTest::newRow("file rewritten since, a minute later") << false << 0 << 60;
    QTest::newRow("file rewritten since, remembered in the previews folder") << true << 300 << 60;
}

// The designs that hold nothing to draw keep their digest and lack the
// details that only a drawable design has. A second catalog read each of
// them again, to find the same, and saved the library for nothing.
void TestCatalogExportController::undrawableDesignsAreReadOnce()
{
    QFETCH(bool, sessionForgotten);
    QFETCH(int, bytesAdded);
    QFETCH(int, secondsLater);
    const bool fileChanged = bytesAdded > 0 || secondsLater > 0;
    answerDialogs(0, m_tree->path("out/first.pdf"));
    exportCatalog(false);
    for (const QString &path : {m_broken, m_jumps, m_zeros})
        QVERIFY2(m_reads.reads(path) > 0, qPrintable(path));

    const QByteArray zeros = FileTools::readFile(m_zeros);
    const QDateTime zerosWritten = QFileInfo(m_zeros).lastModified();
    const auto restoreZeros = qScopeGuard([&] {
        m_tree->file("lib/zeros.dst", zeros, zerosWritten);
    });
    if (sessionForgotten)
        PreviewCache::instance().clear();
    if (fileChanged)
        m_tree->file("lib/zeros.dst", zeros + QByteArray(bytesAdded, '\0'), zerosWritten.addSecs(secondsLater));
    const QString library = m_controller->projectFilePath();
    const QByteArray libraryBefore = FileTools::readFile(library);
    struct stat before{};
    QCOMPARE(::stat(QFile::encodeName(library).constData(), &before), 0);
    m_reads.reset();
    m_progress = RecordingProgressListener();
    answerDialogs(0, m_tree->path("out/second.pdf"));
    exportCatalog(false);

    QCOMPARE(m_reads.reads(m_broken), 0);
    QCOMPARE(m_reads.reads(m_jumps), 0);
    QCOMPARE(m_reads.reads(m_zeros), fileChanged ? 1 : 0);
    const QStringList prepared = m_progress.steps.filter(QRegularExpression("^Preparing "));
    QCOMPARE(prepared, fileChanged ? QStringList{"Preparing zeros.dst"} : QStringList());
    // Nothing was learned: the library file is the one written before.
    struct stat after{};
    QCOMPARE(::stat(QFile::encodeName(library).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    QCOMPARE(FileTools::readFile(library), libraryBefore);
    QVERIFY(PdfTools::text(m_tree->path("out/second.pdf")).contains(QFileInfo(m_zoo[0]).fileName()));

    // The read of the rewritten file found it undrawable as it is now: the
    // next catalog reads it no more than the others, until a rescan.
    m_reads.reset();
    m_progress = RecordingProgressListener();
    answerDialogs(0, m_tree->path("out/third.pdf"));
    exportCatalog(false);
    for (const QString &path : {m_broken, m_jumps, m_zeros})
        QCOMPARE(m_reads.reads(path), 0);
    QCOMPARE(m_progress.steps.filter(QRegularExpression("^Preparing ")), QStringList());
}

void TestCatalogExportController::settingsAreWrittenAFewTimesPerCatalog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("designs never read") << "unread";
    QTest::newRow("designs whose stored PNG exists") << "stored";
    QTest::newRow("designs with nothing to draw") << "undrawable";
}

// Every set and clear of the render marker is a synced replacement of the
// settings file on the GUI thread. A catalog set and cleared it for each
// design it read, and for each stored preview it drew: thousands of
// replacements for a large library. Counted from outside, as the file's
// replacements in its folder.
void TestCatalogExportController::settingsAreWrittenAFewTimesPerCatalog()
{
    QFETCH(QString, kind);
    constexpr int count = 40;
    // A library of its own, in a data folder of its own, holding only these
    // designs: the shared library's updater knows its records already.
    GlobalSettings settings;
    const QString dataFolder = settings.applicationDataPath();
    const auto restoreData = qScopeGuard([&] {
        GlobalSettings().setApplicationDataPath(dataFolder);
        PreviewCache::instance().clear();
    });
    const QString folder = QStringLiteral("many-%1").arg(kind);
    settings.setApplicationDataPath(m_tree->path(folder + "-data"));
    PreviewCache::instance().clear();
    ProjectController library(m_services.get());
    library.loadOrCreateProject();
    Project *project = library.project().data();
    project->setSmartFolders({m_tree->path(folder)}, "add directory");

    QStringList paths;
    if (kind == QLatin1String("undrawable")) {
        using Move = DesignSamples::Move;
        for (int i = 0; i < count; ++i) {
            for (const DesignSamples::Sample &sample : DesignSamples::formatsOf({{Move::Jump, 30 + i, 0}})) {
                if (sample.suffix != QLatin1String("pcs"))
                    continue;
                const QString relative = QStringLiteral("%1/jumps%2.pcs").arg(folder).arg(i);
                m_tree->file(relative, sample.bytes);
                paths.append(m_tree->path(relative));
            }
        }
    } else {
        // Numbered past the shared library's designs: no digest is one an
        // earlier read knows.
        const int first = kind == QLatin1String("stored") ? 2000 : 1000;
        paths = CatalogSamples::writeDesigns(*m_tree, folder, count, QStringLiteral("many"), first);
    }
    QCOMPARE(paths.size(), count);
    if (kind == QLatin1String("stored")) {
        // Read at an earlier start, which stored their PNGs.
        for (const QSharedPointer<IFile> &file : CatalogSamples::addReadRecords(project, paths)) {
            PreviewCache::instance().preview(file, 0, nullptr);
            const QString png = previewFilePathForFolder(PreviewCache::instance().previewsFolder(), file->contentHash());
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(png), 10000);
        }
        PreviewCache::instance().clear();
    } else {
        project->setFiles(scannedRecords(project, paths));
    }
    m_reads.reset();
    const bool drawable = kind != QLatin1String("undrawable");
    const QString pdf = m_tree->path(QStringLiteral("out/%1.pdf").arg(folder));
    ReplacementCounter writes(GSettings().fileName());
    // No file is asked for when nothing can be drawn.
    answerDialogs(0, drawable ? pdf : QString());
    CatalogExportController controller(nullptr, library.project(), library.models(), &library, &m_progress);
    controller.saveCatalogPdf();
    const int written = writes.take();

    // The designs were read in this catalog, or their stored PNGs drawn.
    const bool stored = kind == QLatin1String("stored");
    for (const QString &path : std::as_const(paths))
        QCOMPARE(m_reads.reads(path) > 0, !stored);
    QCOMPARE(PdfTools::text(pdf).contains(QFileInfo(paths.first()).fileName()), drawable);
    // The marker set and cleared once for the preparation and once for the
    // pages, and what the export remembers (the paper, the chosen file): the
    // same for any count of designs.
    QVERIFY2(written <= 6, qPrintable(QString::number(written)));
}

void TestCatalogExportController::everyLeftOutDesignIsNamedWithItsReason_data()
{
    QTest::addColumn<bool>("withDrawable");
    QTest::addColumn<QString>("counts");
    QTest::newRow("no catalog made") << false
                                     << "No catalog was made: none of the chosen designs can be drawn.\n"
                                        "6 design(s) could not be read.\n"
                                        "6 design(s) have nothing to draw.";
    QTest::newRow("catalog made") << true
                                  << "6 design(s) could not be read and were left out of the catalog.\n"
                                     "6 design(s) have nothing to draw and were left out of the catalog.";
}

// Past ten designs the box said "and 2 more", and why those two were left
// out was nowhere to be found: its details name every one with its reason.
void TestCatalogExportController::everyLeftOutDesignIsNamedWithItsReason()
{
    QFETCH(bool, withDrawable);
    QFETCH(QString, counts);
    Project *project = m_controller->project().data();
    const QList<QSharedPointer<IFile>> before = project->files();
    const auto restore = qScopeGuard([&] { project->setFiles(before); });
    QStringList cut, jumps;
    using Move = DesignSamples::Move;
    for (int i = 0; i < 6; ++i) {
        // Cut off inside the header, each at its own length.
        const QString cutName = QStringLiteral("leftout/cut%1.pes").arg(i);
        m_tree->file(cutName, DesignSamples::sampleOf(QStringLiteral("pes")).left(36 + i));
        cut.append(m_tree->path(cutName));
        for (const DesignSamples::Sample &sample : DesignSamples::formatsOf({{Move::Jump, 50 + i, 0}})) {
            if (sample.suffix != QLatin1String("pcs"))
                continue;
            const QString jumpsName = QStringLiteral("leftout/jumps%1.pcs").arg(i);
            m_tree->file(jumpsName, sample.bytes);
            jumps.append(m_tree->path(jumpsName));
        }
    }
    QCOMPARE(jumps.size(), 6);
    QList<QSharedPointer<IFile>> chosen = scannedRecords(project, cut + jumps);
    project->setFiles(before + chosen);
    if (withDrawable) {
        for (const QSharedPointer<IFile> &file : before) {
            if (file->path() == m_zoo[0])
                chosen.append(file);
        }
    }
    m_controller->models()->selectionModel()->setSelection(chosen);
    answerDialogs(2, withDrawable ? m_tree->path("out/leftout.pdf") : QString());
    exportCatalog(false);

    QCOMPARE(m_boxes->shown().size(), 1);
    const RecordingMessageBoxes::Shown box = m_boxes->shown()[0];
    QCOMPARE(box.text, counts);
    // The text names ten, and counts the rest.
    const QStringList named = box.informativeText.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(named.size(), 11);
    QCOMPARE(named.last(), QStringLiteral("and 2 more"));
    // The details name each design once, with its reason.
    QStringList detailed = box.detailedText.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(detailed.size(), 12);
    for (const QString &path : std::as_const(cut)) {
        const QString prefix = QDir::toNativeSeparators(path) + ": The design could not be read: ";
        QCOMPARE(detailed.filter(prefix).size(), 1);
    }
    for (const QString &path : std::as_const(jumps))
        QVERIFY(detailed.contains(QDir::toNativeSeparators(path) + ": The design has nothing to draw."));
    QVERIFY(!box.detailedText.contains(QFileInfo(m_zoo[0]).fileName()));
}

void TestCatalogExportController::designRewrittenWhileRunningIsReadOnce_data()
{
    // A catalog read the broken design before it was rewritten, and its
    // record keeps that read's digest; or the record is as the scan left it.
    QTest::addColumn<bool>("readBefore");
    // Rewritten as a good design; else as another broken one.
    QTest::addColumn<bool>("repaired");
    // Rewritten once more while the first catalog after the repair read it,
    // as a file still being copied: what that read found is not the file's.
    QTest::addColumn<bool>("rewrittenWhileRead");
    QTest::newRow("repaired, read before") << true << true << false;
    QTest::newRow("repaired, never read") << false << true << false;
    QTest::newRow("repaired, rewritten while read") << false << true << true;
    QTest::newRow("broken otherwise, read before") << true << false << false;
}

// A broken design replaced by a good one while the program ran stayed out
// of every catalog until a rescan: each catalog read the good bytes, dropped
// what it learned as the result of a file changed since its record, and
// named the design with the failure of the bytes it no longer held, or with
// no reason at all.
void TestCatalogExportController::designRewrittenWhileRunningIsReadOnce()
{
    QFETCH(bool, readBefore);
    QFETCH(bool, repaired);
    QFETCH(bool, rewrittenWhileRead);
    // A library of its own, in a data folder of its own, which its updater
    // knows from its first result on.
    GlobalSettings settings;
    const QString dataFolder = settings.applicationDataPath();
    const auto restoreData = qScopeGuard([&] {
        GlobalSettings().setApplicationDataPath(dataFolder);
        PreviewCache::instance().clear();
    });
    const QString folder = QStringLiteral("rewritten-%1").arg(QTest::currentDataTag()).replace(' ', '-');
    settings.setApplicationDataPath(m_tree->path(folder + "-data"));
    PreviewCache::instance().clear();
    // Called before the library's updater hears of a read.
    std::function<void(const DesignMetaData &)> beforeUpdater;
    const QMetaObject::Connection hook = connect(&PreviewCache::instance(), &PreviewCache::metadataReady, this,
                                                 [&beforeUpdater](const DesignMetaData &metadata) {
                                                     if (beforeUpdater)
                                                         std::exchange(beforeUpdater, {})(metadata);
                                                 });
    const auto unhook = qScopeGuard([&hook] { disconnect(hook); });
    ProjectController library(m_services.get());
    library.loadOrCreateProject();
    Project *project = library.project().data();
    project->setSmartFolders({m_tree->path(folder)}, "add directory");
    library.setProgressListener(&m_progress);

    // More thread colours than its bytes hold: the reader runs out of
    // bytes, and says at which size.
    const auto broken = [](int size) {
        QByteArray bytes(size, '\0');
        bytes[24] = char(0x10);
        bytes[25] = char(0x27);
        return bytes;
    };
    const QString name = folder + "/bad3.jef";
    const QDateTime written = QDateTime::currentDateTime().addSecs(-600);
    m_tree->file(name, broken(2000), written);
    const QString path = m_tree->path(name);
    const QString good = CatalogSamples::writeDesigns(*m_tree, folder, 1, QStringLiteral("good"), 3000).first();
    project->setFiles(scannedRecords(project, {path, good}));
    const QSharedPointer<IFile> record = project->files().first();
    QCOMPARE(record->path(), path);
    const auto catalog = [&](int round) {
        m_reads.reset();
        // One recorder at a time: each gives back the presenter it replaced.
        m_boxes.reset();
        m_boxes = std::make_unique<RecordingMessageBoxes>();
        const QString pdf = m_tree->path(QStringLiteral("out/%1-%2.pdf").arg(folder).arg(round));
        answerDialogs(0, pdf);
        CatalogExportController controller(nullptr, library.project(), library.models(), &library, &m_progress);
        controller.saveCatalogPdf();
        return PdfTools::text(pdf);
    };
    const QString oldReason = QStringLiteral("(file size 0x7d0)");
    if (readBefore) {
        QVERIFY(!catalog(1).contains("bad3.jef"));
        QCOMPARE(m_boxes->shown().size(), 1);
        QVERIFY2(m_boxes->shown()[0].informativeText.contains(oldReason),
                 qPrintable(m_boxes->shown()[0].informativeText));
        QVERIFY(!record->contentHash().isEmpty());
    }

    const QByteArray now = repaired ? DesignSamples::sampleOf(QStringLiteral("jef")) : broken(3000);
    m_tree->file(name, now, written.addSecs(300));
    if (rewrittenWhileRead) {
        beforeUpdater = [this, name, now, written](const DesignMetaData &) {
            m_tree->file(name, now, written.addSecs(400));
        };
        const QString text = catalog(2);
        QCOMPARE(m_reads.reads(path), 1);
        QVERIFY(!text.contains("bad3.jef"));
        QCOMPARE(m_boxes->shown().size(), 1);
        QCOMPARE(m_boxes->shown()[0].informativeText,
                 QDir::toNativeSeparators(path) + ": The file changed while it was read.\n");
    }
    // Read by the first catalog after the rewrite, and by no later one.
    const int firstAfter = rewrittenWhileRead ? 3 : 2;
    for (int round = firstAfter; round <= 4; ++round) {
        const QString text = catalog(round);
        QCOMPARE(m_reads.reads(path), round == firstAfter ? 1 : 0);
        QCOMPARE(text.contains("bad3.jef"), repaired);
        QVERIFY(text.contains(QFileInfo(good).fileName()));
        if (repaired) {
            QCOMPARE(m_boxes->shown().size(), 0);
        } else {
            // Named with why its bytes as they are now are refused.
            QCOMPARE(m_boxes->shown().size(), 1);
            const QString named = m_boxes->shown()[0].informativeText;
            QVERIFY2(named.contains(QDir::toNativeSeparators(path) + ": The design could not be read: ")
                         && named.contains("(file size 0xbb8)") && !named.contains(oldReason),
                     qPrintable(named));
        }
    }
    if (!repaired)
        return;
    // The record, its tile and its Properties as a rescan of the file gives them.
    QCOMPARE(record->contentHash(), QCryptographicHash::hash(now, QCryptographicHash::Md5));
    QCOMPARE(record->fileSize(), quint64(now.size()));
    QCOMPARE(record->modificationDate(), quint64(QFileInfo(path).lastModified().toSecsSinceEpoch()));
    QVERIFY(record->stitchCount() > 0);
    QVERIFY(!record->threads().isEmpty());
    QVERIFY(record->designSize().width() > 0);
    QVERIFY(PreviewCache::instance().failure(record).isNull());
    const QImage tile = PreviewCache::instance().preview(record, 0, nullptr);
    QVERIFY(!tile.isNull() && tile != PreviewCache::instance().errorImage());
}

void TestCatalogExportController::designNotReadIsNamedWithWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("previews paused") << "paused" << "It was not read: preview generation is paused.";
    // A record given its digest without the details, as an earlier version
    // matched copies by content, whose folder is away.
    QTest::newRow("file away") << "away" << "The file could not be opened: No such file or directory";
}

// The preparation reads no design while previews are paused, and no file
// that is not there: such designs were left out and named without a reason.
void TestCatalogExportController::designNotReadIsNamedWithWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    Project *project = m_controller->project().data();
    const QList<QSharedPointer<IFile>> before = project->files();
    const auto restore = qScopeGuard([&] {
        project->setFiles(before);
        PreviewCache::instance().setPaused(false);
    });
    const QString path = CatalogSamples::writeDesigns(*m_tree, "notread-" + kind, 1, "design", 4000).first();
    const QList<QSharedPointer<IFile>> chosen = scannedRecords(project, {path});
    if (kind == QLatin1String("paused")) {
        PreviewCache::instance().setPaused(true);
    } else {
        chosen.first()->setContentHash(QCryptographicHash::hash(FileTools::readFile(path), QCryptographicHash::Md5));
        QVERIFY(QFile::remove(path));
    }
    project->setFiles(before + chosen);
    m_controller->models()->selectionModel()->setSelection(chosen);
    answerDialogs(2, QString());
    exportCatalog(false);

    QCOMPARE(m_reads.reads(path), 0);
    QCOMPARE(m_boxes->shown().size(), 1);
    QCOMPARE(m_boxes->shown()[0].informativeText, QDir::toNativeSeparators(path) + ": " + reason + "\n");
}

void TestCatalogExportController::cancelledDialogRecordsAndStops()
{
    RecordingMetricsSink metrics;
    whenModal<CatalogExportDialog>([](CatalogExportDialog *dialog) { dialog->reject(); });
    const Run run = exportCatalog(true);
    QCOMPARE(run.shown, 0);
    QCOMPARE(m_records.size(), 2);
    QCOMPARE(m_records[0].second, (QMap<QString, QString>{{"mode", "print"}}));
    QCOMPARE(m_records[1].first, QStringLiteral("catalog export cancelled"));
    QVERIFY(m_records[1].second.isEmpty());
    QVERIFY(!catalogEventSent(metrics));
}

void TestCatalogExportController::unwritablePlaceIsReportedAndLeavesNothing()
{
    // The folder of the chosen name is a regular file: nothing can be
    // written there, whoever runs the test.
    m_tree->file("blocked", QByteArray("a file, not a folder"));
    const QString pdf = m_tree->path("blocked/catalog.pdf");
    RecordingMetricsSink metrics;
    RecordingMessageBoxes boxes;
    answerDialogs(0, pdf);
    const Run run = exportCatalog(false);
    QCOMPARE(run.shown, 1); // the preparation only
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(boxes.shown()[0].text, QStringLiteral("The catalog could not be saved."));
    QVERIFY2(boxes.shown()[0].informativeText.startsWith(QDir::toNativeSeparators(pdf) + ": "),
             qPrintable(boxes.shown()[0].informativeText));
    QVERIFY(boxes.shown()[0].informativeText.size() > pdf.size() + 4);
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(QFileInfo(m_tree->path("blocked")).size(), qint64(20));
    QVERIFY(!catalogEventSent(metrics));
}

void TestCatalogExportController::cancelWhileDrawingKeepsTheExistingFile()
{
    m_tree->file("keep/catalog.pdf", QByteArray("the catalog of last year"));
    const QString pdf = m_tree->path("keep/catalog.pdf");
    m_progress.cancelAfterLabel(QStringLiteral("Exporting embroidery pattern 3/"));
    RecordingMetricsSink metrics;
    answerDialogs(0, pdf);
    const Run run = exportCatalog(false);
    QCOMPARE(run.shown, run.hidden);
    QVERIFY(m_progress.steps.last().startsWith("Exporting embroidery pattern 3/"));
    QFile kept(pdf);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the catalog of last year"));
    QCOMPARE(QDir(m_tree->path("keep")).entryList(QDir::Files | QDir::Hidden), QStringList{"catalog.pdf"});
    QVERIFY(!catalogEventSent(metrics));
}

void TestCatalogExportController::cancelWhilePreparingAsksNoFile()
{
    m_progress.cancelAfterSteps(2);
    RecordingMetricsSink metrics;
    whenModal<CatalogExportDialog>([](CatalogExportDialog *dialog) { dialog->accept(); });
    const Run run = exportCatalog(false);
    QCOMPARE(run.shown, 1);
    QCOMPARE(run.hidden, 1);
    QCOMPARE(m_progress.steps.size(), 2);
    QVERIFY(!qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
    QVERIFY(!catalogEventSent(metrics));
}

void TestCatalogExportController::printsToAFileOnTheChosenPaper()
{
    const QString pdf = m_tree->path("out/printed.pdf");
    FakePrinters &printers = m_noPrinter;
    RecordingMetricsSink metrics;
    GlobalSettings().setValue("catalogPageSize", 7);
    CatalogExportController::PrintDialogRunner previous =
        CatalogExportController::setPrintDialogRunner([pdf](QPrinter &printer, QWidget *) {
            // A4 was proposed; the user picks US Letter and a file.
            [&] { QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4); }();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            return true;
        });
    answerDialogs(0, QString());
    exportCatalog(true);
    CatalogExportController::setPrintDialogRunner(previous);
    QCOMPARE(GlobalSettings().value("catalogPageSize").toInt(), 0);
    QVERIFY(printers.jobs.isEmpty());
    QCOMPARE(PdfTools::pageSizePoints(pdf).toSize(), QSize(612, 792));
    QVERIFY(PdfTools::text(pdf).contains(QFileInfo(m_zoo[12]).fileName()));
    QCOMPARE(metrics.propertiesOf("print catalog").value(0).value("num files").toString(), QStringLiteral("10-49"));
}

void TestCatalogExportController::printsToThePrinterOnlyWhenComplete_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("complete job") << false << QString();
    QTest::newRow("cancelled while drawing") << true << QString();
    QTest::newRow("refused by the print system") << false << QStringLiteral("printer is offline");
}

void TestCatalogExportController::printsToThePrinterOnlyWhenComplete()
{
    QFETCH(bool, cancel);
    QFETCH(QString, refusal);
    FakePrinters &printers = m_noPrinter;
    printers.refusal = refusal;
    RecordingMetricsSink metrics;
    RecordingMessageBoxes boxes;
    if (cancel)
        m_progress.cancelAfterLabel(QStringLiteral("Exporting embroidery pattern 2/"));
    CatalogExportController::PrintDialogRunner previous =
        CatalogExportController::setPrintDialogRunner([](QPrinter &printer, QWidget *) {
            printer.setCopyCount(2);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            return true;
        });
    answerDialogs(0, QString());
    exportCatalog(true);
    CatalogExportController::setPrintDialogRunner(previous);

    if (cancel || !refusal.isEmpty()) {
        QVERIFY(printers.jobs.isEmpty());
        QVERIFY(!catalogEventSent(metrics));
        QCOMPARE(boxes.shown().size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty()) {
            QCOMPARE(boxes.shown()[0].text, QStringLiteral("The catalog could not be printed."));
            QCOMPARE(boxes.shown()[0].informativeText, refusal + "\n");
        }
        return;
    }
    QCOMPARE(printers.jobs.size(), 1);
    QCOMPARE(printers.jobs[0].copies, 2);
    QCOMPARE(printers.jobs[0].title, QStringLiteral("Embroidery pattern catalog"));
    // The job keeps the paper chosen in the print dialog.
    m_tree->file("out/job.pdf", printers.jobs[0].pdf);
    QCOMPARE(PdfTools::pageSizePoints(m_tree->path("out/job.pdf")).toSize(), QSize(612, 792));
    QVERIFY(PdfTools::text(m_tree->path("out/job.pdf")).contains(QFileInfo(m_zoo[0]).fileName()));
    QCOMPARE(metrics.propertiesOf("print catalog").size(), 1);
}

void TestCatalogExportController::proposesThePathChosenLast()
{
    // Nothing stored: "hemloom-catalog.pdf" in the Documents folder (which
    // the dialog replaces by the folder it showed last where there is none).
    GlobalSettings().remove("lastCatalogPdfPath");
    QString proposed;
    whenModal<CatalogExportDialog>([&proposed](CatalogExportDialog *dialog) {
        dialog->accept();
        whenModal<QFileDialog>([&proposed](QFileDialog *files) {
            proposed = files->selectedFiles().value(0);
            files->reject();
        });
    });
    RecordingMetricsSink metrics;
    exportCatalog(false);
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("hemloom-catalog.pdf"));
    // Cancelled: nothing written, nothing remembered.
    QVERIFY(!GlobalSettings().contains("lastCatalogPdfPath"));
    QVERIFY(!catalogEventSent(metrics));

    const QString last = m_tree->path("out/last.pdf");
    GlobalSettings().setLastCatalogPdfPath(last);
    whenModal<CatalogExportDialog>([&proposed](CatalogExportDialog *dialog) {
        dialog->accept();
        whenModal<QFileDialog>([&proposed](QFileDialog *files) {
            proposed = files->selectedFiles().value(0);
            files->reject();
        });
    });
    exportCatalog(false);
    QCOMPARE(proposed, last);
}

void TestCatalogExportController::countLabels_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("label");
    QTest::newRow("none") << 0 << "0";
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("two") << 2 << "2-9";
    QTest::newRow("fifty") << 50 << "50-99";
    QTest::newRow("a thousand") << 1000 << "1000-4999";
    QTest::newRow("above the last bound") << 1000000 << ">999999";
}

void TestCatalogExportController::countLabels()
{
    QFETCH(int, count);
    QFETCH(QString, label);
    QCOMPARE(CatalogExportController::countLabel(count), label);
}

QTEST_MAIN(TestCatalogExportController)
#include "tst_catalogexportcontroller.moc"
