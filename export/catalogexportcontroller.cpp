#include "export/catalogexportcontroller.h"

#include "export/catalogexportdialog.h"
#include "export/catalogpagesize.h"
#include "export/catalogpdfwriter.h"
#include "framework/core/regularfile.h"
#include "framework/core/systeminquiry.h"
#include "framework/gui/gfiledialog.h"
#include "framework/gui/messagebox.h"
#include "library/globalsettings.h"
#include "library/ifiltermodel.h"
#include "library/ifile.h"
#include "library/iproject.h"
#include "library/iselectionmodel.h"
#include "library/projectcontroller.h"
#include "library/projectmodels.h"
#include "platform/printers.h"
#include "previews/designfailure.h"
#include "previews/designfile.h"
#include "previews/previewcache.h"
#include "previews/rendercrashguard.h"
#include "tracking/bucketlabel.h"
#include "tracking/gui/onboardingtracker.h"
#include "tracking/metrics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

#include <limits>
#include <utility>

namespace {

// The document's title in its metadata and in the print queue, in the user's language.
QString catalogTitle()
{
    return QCoreApplication::translate("CatalogExportController", "Embroidery pattern catalog");
}

CatalogExportController::ActionRecorder &actionRecorder()
{
    static CatalogExportController::ActionRecorder recorder = &OnboardingTracker::record;
    return recorder;
}

CatalogExportController::PrintDialogRunner &printDialogRunner()
{
    static CatalogExportController::PrintDialogRunner runner;
    return runner;
}

bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    if (printDialogRunner())
        return printDialogRunner()(printer, parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// The PDF information dictionary of this Qt has no author entry, so the
// author travels in the document's XMP metadata with the title and creator.
QByteArray catalogXmpMetadata(const QString &author)
{
    const QString xmp = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
        " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
        "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
        "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
        "</rdf:Description>\n"
        "</rdf:RDF>\n"
        "</x:xmpmeta>\n"
        "<?xpacket end='w'?>");
    return xmp.arg(catalogTitle().toHtmlEscaped(), author.toHtmlEscaped(), QStringLiteral("hemloomZidididaz"))
        .toUtf8();
}

} // namespace

CatalogExportController::CatalogExportController(QWidget *parent, const QSharedPointer<IProject> &project,
                                                 ProjectModels *models, ProjectController *projectController,
                                                 IProgressAbortListener *progressListener)
    : m_parent(parent)
    , m_project(project)
    , m_models(models)
    , m_projectController(projectController)
    , m_progressListener(progressListener)
{
}

void CatalogExportController::exportCatalog(bool print)
{
    const QList<QSharedPointer<IFile>> all = m_project->files();
    const QList<QSharedPointer<IFile>> visible = m_models->filterModel()->filteredFiles();
    const QList<QSharedPointer<IFile>> selected = m_models->selectionModel()->selection();

    record(QStringLiteral("catalog export dialog opened"),
           {{QStringLiteral("mode"), print ? QStringLiteral("print") : QStringLiteral("pdf")}});
    CatalogExportDialog dialog(m_parent, print, int(all.size()), int(visible.size()), int(selected.size()));
    if (dialog.exec() != QDialog::Accepted) {
        record(QStringLiteral("catalog export cancelled"));
        return;
    }
    const CatalogExportConfig config = dialog.config();
    const QList<QSharedPointer<IFile>> &chosen = config.designSet == CatalogExportConfig::VisibleDesigns ? visible
                                                 : config.designSet == CatalogExportConfig::SelectedDesigns
                                                     ? selected
                                                     : all;

    bool cancelled = false;
    {
        emit showProgressRequested();
        const auto hide = qScopeGuard([this] { emit hideProgressRequested(); });
        // One marker write for the whole preparation, not two for each
        // design it reads: each is a synced write of the settings file.
        const RenderCrashGuard::Hold renders;
        cancelled = m_projectController->prepareFilesForExport(chosen);
    }
    if (cancelled)
        return;

    // Designs with nothing to draw are left out as the unreadable ones are.
    const QList<QSharedPointer<IFile>> printable = printableFiles(
        chosen, [](const QSharedPointer<IFile> &file) { return !PreviewCache::instance().failure(file).isNull(); });
    if (printable.isEmpty() && !chosen.isEmpty()) {
        // A blank page says nothing the message does not, and would replace
        // a file the user chose to overwrite for a catalog.
        reportLeftOut(chosen, printable, tr("No catalog was made: none of the chosen designs can be drawn."));
        return;
    }
    const bool written = print ? printFiles(printable, config) : exportToPdfFile(printable, config);
    if (written && printable.size() < chosen.size())
        reportLeftOut(chosen, printable);
}

void CatalogExportController::reportLeftOut(const QList<QSharedPointer<IFile>> &chosen,
                                            const QList<QSharedPointer<IFile>> &printed, const QString &headline)
{
    // The box names this many designs; its details name every one.
    constexpr int namedInText = 10;
    QSet<const IFile *> inCatalog;
    inCatalog.reserve(printed.size());
    for (const QSharedPointer<IFile> &file : printed)
        inCatalog.insert(file.data());
    // Each design named with why, where that is known; those with nothing
    // to draw are counted apart, as their files are not broken.
    QStringList names;
    int nothingToDraw = 0;
    for (const QSharedPointer<IFile> &file : chosen) {
        if (inCatalog.contains(file.data()))
            continue;
        const DesignFailure failure = PreviewCache::instance().failure(file);
        if (failure.kind == DesignFailure::NothingToDraw)
            ++nothingToDraw;
        const QString reason = failure.isNull() ? reasonNotRead(*file) : failure.text();
        names.append(tr("%1: %2").arg(QDir::toNativeSeparators(file->path()), reason));
    }
    const int unreadable = int(names.size()) - nothingToDraw;
    // Without a catalog nothing was left out of one: the headline says
    // that none was made, the counts only why.
    const bool noCatalog = !headline.isEmpty();
    QStringList counts;
    if (noCatalog)
        counts.append(headline);
    if (unreadable > 0) {
        counts.append(noCatalog ? tr("%n design(s) could not be read.", nullptr, unreadable)
                                : tr("%n design(s) could not be read and were left out of the catalog.", nullptr,
                                     unreadable));
    }
    if (nothingToDraw > 0) {
        counts.append(noCatalog ? tr("%n design(s) have nothing to draw.", nullptr, nothingToDraw)
                                : tr("%n design(s) have nothing to draw and were left out of the catalog.",
                                     nullptr, nothingToDraw));
    }
    const std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Warning);
    setMessageBoxTexts(*box, counts.join(QLatin1Char('\n')), messageBoxList(names, namedInText));
    if (names.size() > namedInText)
        setMessageBoxDetailedText(*box, names.join(QLatin1Char('\n')));
    execMessageBox(*box);
}

QString CatalogExportController::reasonNotRead(const IFile &file)
{
    // The preparation reads a record that has its digest but not the
    // details only where its file is there; opening it says why it is not.
    if (!QFileInfo(file.path()).isFile()) {
        QString reason;
        if (!RegularFile::readWhole(file.path(), maxDesignFileBytes, &reason))
            return DesignFailure{DesignFailure::NotOpened, reason}.text();
    }
    if (PreviewCache::instance().isPaused())
        return tr("It was not read: preview generation is paused.");
    // Read well, but rewritten before the library could take what the read
    // found: the next catalog reads it again.
    return tr("The file changed while it was read.");
}

bool CatalogExportController::exportToPdfFile(const QList<QSharedPointer<IFile>> &files,
                                              const CatalogExportConfig &config)
{
    const QString path = choosePdfFileName();
    if (path.isEmpty())
        return false;
    // The PDF is written beside the chosen name and replaces it only when
    // complete, so a failed or cancelled export leaves no partial file.
    QSaveFile file(path);
    const auto failed = [&path](const QString &reason) {
        messageBoxCritical(tr("The catalog could not be saved."),
                           tr("%1: %2").arg(QDir::toNativeSeparators(path), reason));
    };
    if (!file.open(QIODevice::WriteOnly)) {
        failed(file.errorString());
        return false;
    }
    bool cancelled = false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::PageSizeId(config.pageSizeId)));
        writer.setResolution(300);
        writer.setTitle(catalogTitle());
        writer.setCreator(QStringLiteral("hemloomZidididaz"));
        writer.setDocumentXmpMetadata(catalogXmpMetadata(SystemInquiry::instance()->userName()));
        cancelled = renderCatalog(&writer, files);
    }
    if (cancelled) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        failed(file.errorString());
        return false;
    }
    submitCatalogEvent(QStringLiteral("save as pdf"), files);
    return true;
}

bool CatalogExportController::printFiles(const QList<QSharedPointer<IFile>> &files,
                                         const CatalogExportConfig &config)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(config.pageSizeId)));
    if (!runPrintDialog(printer, m_parent))
        return false;
    setCatalogPageSize(printer.pageLayout().pageSize().id());

    // The pages are drawn into a PDF of our own and handed to the print
    // system only when complete: Cancel then drops the whole job instead of
    // printing the pages drawn so far.
    const QString outputFile =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    const QString printerName = printer.printerName();
    const int copies = printer.copyCount();
    QTemporaryDir jobFolder;
    if (!jobFolder.isValid()) {
        messageBoxCritical(tr("The catalog could not be printed."), jobFolder.errorString());
        return false;
    }
    const QString jobFile = jobFolder.filePath(QStringLiteral("catalog.pdf"));
    printer.setOutputFileName(jobFile);
    printer.setCopyCount(1);
    printer.setDocName(catalogTitle());
    printer.setCreator(QStringLiteral("hemloomZidididaz"));
    if (renderCatalog(&printer, files))
        return false; // the unfinished job goes with its folder
    if (!handOverPrintJob(jobFile, outputFile, printerName, copies))
        return false;
    submitCatalogEvent(QStringLiteral("print catalog"), files);
    return true;
}

bool CatalogExportController::handOverPrintJob(const QString &pdfPath, const QString &outputFile,
                                               const QString &printerName, int copies)
{
    QFile job(pdfPath);
    if (!job.open(QIODevice::ReadOnly)) {
        messageBoxCritical(tr("The catalog could not be printed."), job.errorString());
        return false;
    }
    if (!outputFile.isEmpty()) {
        // Printed to a file: the finished document replaces the file at once.
        QSaveFile target(outputFile);
        if (!target.open(QIODevice::WriteOnly) || target.write(job.readAll()) < 0 || !target.commit()) {
            messageBoxCritical(tr("The catalog could not be saved."),
                               tr("%1: %2").arg(QDir::toNativeSeparators(outputFile), target.errorString()));
            return false;
        }
        return true;
    }
    job.close();
    QString error;
    if (!Platform::printers().submitJob(printerName, pdfPath, catalogTitle(), copies, &error)) {
        messageBoxCritical(tr("The catalog could not be printed."), error);
        return false;
    }
    return true;
}

QString CatalogExportController::choosePdfFileName()
{
    GlobalSettings settings;
    QString proposed = settings.lastCatalogPdfPath();
    if (proposed.isEmpty())
        proposed = QDir(settings.lastCatalogPdfFolder()).filePath(QStringLiteral("hemloom-catalog.pdf"));
    DocumentFilters filters;
    filters.suffixes = {QStringLiteral(".pdf")};
    filters.descriptions.insert(QStringLiteral(".pdf"), tr("PDF Files"));
    const QString chosen = GFileDialog::getSaveFileName(m_parent, tr("Save Catalog as PDF"), proposed, filters);
    if (!chosen.isEmpty())
        settings.setLastCatalogPdfPath(chosen);
    return chosen;
}

bool CatalogExportController::renderCatalog(QPagedPaintDevice *device, const QList<QSharedPointer<IFile>> &files)
{
    emit showProgressRequested();
    const auto hide = qScopeGuard([this] { emit hideProgressRequested(); });
    // Designs whose stored PNG is gone are read again while the pages are
    // drawn: the marker is written once for them all.
    const RenderCrashGuard::Hold renders;
    CatalogPdfWriter writer(device);
    writer.draw(files, m_project->smartFolders(), m_progressListener);
    return writer.aborted();
}

void CatalogExportController::submitCatalogEvent(const QString &name, const QList<QSharedPointer<IFile>> &files)
{
    Metrics::submitEvent(name, {{QStringLiteral("num files"), countLabel(files.size())}});
}

QString CatalogExportController::countLabel(qsizetype count)
{
    static const QList<int> bounds = {0, 1, 9, 49, 99, 499, 999, 4999, 9999, 49999, 99999, 499999, 999999};
    return bucketLabel(int(qMin<qsizetype>(count, std::numeric_limits<int>::max())), bounds);
}

CatalogExportController::ActionRecorder CatalogExportController::setActionRecorder(ActionRecorder recorder)
{
    if (!recorder)
        recorder = &OnboardingTracker::record;
    return std::exchange(actionRecorder(), std::move(recorder));
}

CatalogExportController::PrintDialogRunner CatalogExportController::setPrintDialogRunner(PrintDialogRunner runner)
{
    return std::exchange(printDialogRunner(), std::move(runner));
}

void CatalogExportController::record(const QString &action, const QMap<QString, QString> &details)
{
    actionRecorder()(QStringLiteral("Application"), action, details);
}
