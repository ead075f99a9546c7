/*
 * Turns dropped or chosen paths into requests to the library and then moves the folder filter to
 * the outcome. Drops come in by two routes, the window's forwarded drag events and the
 * application-wide interceptor, and both end in itemsDropped. That slot sorts the paths, settles
 * the folder results, offers the folders of loose designs, requests the additions and only then
 * reveals a design or a folder. The order matters: receivers have finished when an emit returns,
 * so the later steps look at the updated library.
 */
#include "ui/panels/dropcontroller.h"

#include "embroidery/embroideryio.h"
#include "framework/gui/messagebox.h"
#include "library/ifiltermodel.h"
#include "library/iselectionmodel.h"
#include "library/project.h"
#include "library/projectmodels.h"
#include "tracking/gui/onboardingtracker.h"
#include "ui/panels/dropofferdialog.h"
#include "ui/panels/filedropinterceptor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace {

// The drops are recorded as the Folders panel's.
const QString OnboardingContext = QStringLiteral("Folders");

void record(const QString &action, const QMap<QString, QString> &details = {})
{
    OnboardingTracker::record(OnboardingContext, action, details);
}

} // namespace

DropController::DropController(QWidget *window, const QSharedPointer<Project> &project, ProjectModels *models)
    : QObject(window)
    , m_window(window)
    , m_project(project)
    , m_models(models)
    , m_dragDrop(window, DragDropHelper::ExistingPath)
{
    connect(&m_dragDrop, &DragDropHelper::filesDropped, this, &DropController::itemsDropped);
    // The interceptor is a child of the window but filters the application object, which lets it
    // see drags over every child widget. It ignores drags onto the window itself, which reach the
    // drag helper instead, so one drop does not arrive twice.
    auto *interceptor = new FileDropInterceptor(window);
    QCoreApplication::instance()->installEventFilter(interceptor);
    connect(interceptor, &FileDropInterceptor::filesDropped, this, &DropController::itemsDropped);
}

DropController::~DropController() = default;

void DropController::dragEnterEvent(QDragEnterEvent *event)
{
    m_dragDrop.handleDrop(event);
}

void DropController::dragMoveEvent(QDragMoveEvent *)
{
}

void DropController::dropEvent(QDropEvent *event)
{
    m_dragDrop.deliverDropLater(event);
}

void DropController::itemsDropped(const QStringList &paths)
{
    if (m_window) {
        m_window->activateWindow();
        m_window->raise();
    }
    const DropAnalysis analysis = classifyDrop(paths);
    if (analysis.isEmpty()) {
        explainUnusableDrop(int(paths.size()));
        return;
    }
    QStringList toAdd = handleFolderResults(analysis);
    // The list starts with the designs the library already knows; offerFolders appends the designs
    // of each folder the user accepts.
    QStringList files = analysis.knownDesignFiles;
    if (!analysis.designFolderGroups.isEmpty())
        toAdd += offerFolders(analysis.designFolderGroups, files);
    if (!toAdd.isEmpty())
        emit addFoldersRequested(toAdd);
    // A design takes precedence over a folder, and a new folder over a known one. If a known
    // design and a new folder are dropped together, the folder is added but the design is
    // revealed. A drop with only returned folders matches no branch, as handleFolderResults has
    // already set the filter.
    IFilterModel *filter = m_models->filterModel();
    if (!files.isEmpty())
        revealDesignFile(files.first(), toAdd.isEmpty());
    else if (!toAdd.isEmpty())
        filter->setDirectory(toAdd.first());
    else if (!analysis.knownFolders.isEmpty())
        filter->setDirectory(analysis.knownFolders.first());
}

void DropController::addFolderPaths(const QStringList &folders)
{
    // The file list is empty because this entry takes folders only, so no folder offer follows;
    // the folder results are handled exactly as for a drop.
    const DropAnalysis analysis =
        analyseDroppedPaths(folders, QStringList(), m_project->smartFolders(),
                            Embroidery::EmbroideryIO::supportedFilePatterns(), m_project->missingFolders());
    const QStringList toAdd = handleFolderResults(analysis);
    IFilterModel *filter = m_models->filterModel();
    if (!toAdd.isEmpty()) {
        emit addFoldersRequested(toAdd);
        filter->setDirectory(toAdd.first());
    } else if (!analysis.knownFolders.isEmpty()) {
        filter->setDirectory(analysis.knownFolders.first());
    }
}

// Splits the paths into folders and files, records what kinds were dropped and leaves the
// judgement to analyseDroppedPaths. A path that does not exist lands in neither list. The record
// holds suffixes and counts but no names: "A.PES" and "b.pes" together give ".pes" once.
DropAnalysis DropController::classifyDrop(const QStringList &paths)
{
    QStringList folders;
    QStringList files;
    QStringList extensions;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            folders.append(path);
        } else if (info.exists()) {
            files.append(path);
            extensions.append(QStringLiteral(".") + info.suffix().toLower());
        }
    }
    extensions.sort(Qt::CaseSensitive);
    extensions.removeDuplicates();
    record(QStringLiteral("items dropped: %1 folders, %2 files").arg(folders.size()).arg(files.size()),
           {{QStringLiteral("extensions"), extensions.join(QLatin1Char(' '))}});
    return analyseDroppedPaths(folders, files, m_project->smartFolders(),
                               Embroidery::EmbroideryIO::supportedFilePatterns(), m_project->missingFolders());
}

QStringList DropController::handleFolderResults(const DropAnalysis &analysis)
{
    if (!analysis.returnedFolders.isEmpty()) {
        // The rescan comes before the filter change, so the returned folder has been picked up
        // again by the time the filter points to it.
        emit rescanRequested();
        m_models->filterModel()->setDirectory(analysis.returnedFolders.first());
    }
    for (const QString &folder : analysis.ambiguousFolders) {
        showMessageBox(MessageBoxKind::Information,
                       tr("Several folders are named '%1'").arg(dropFolderDisplayName(folder)),
                       tr("To use it as the new location of the missing folder, select the missing folder "
                          "in Folders and click 'Select New Location...'"));
    }
    // The pair holds the dropped folder first, while the signal takes the missing folder first.
    // The last argument lets the receiver also offer adding the folder as a new one.
    for (const auto &[dropped, missing] : analysis.relocationOffers)
        emit relocationRequested(missing, dropped, true);
    return analysis.newFolders;
}

// Returns the accepted folders and appends their designs to files. The groups are taken by value
// because the design counts are filled in here, just before they are shown.
QStringList DropController::offerFolders(QList<DropFolderGroup> offered, QStringList &files)
{
    const QStringList patterns = Embroidery::EmbroideryIO::supportedFilePatterns();
    int droppedFiles = 0;
    for (DropFolderGroup &group : offered) {
        group.designCount = countDesignFiles(group.folder, patterns, &group.truncated);
        droppedFiles += int(group.files.size());
    }
    record(QStringLiteral("folder offer shown"), {{QStringLiteral("folders"), QString::number(offered.size())},
                                                  {QStringLiteral("files"), QString::number(droppedFiles)}});
    QStringList accepted;
    if (offered.size() == 1) {
        const DropFolderGroup &group = offered.first();
        // A count that was cut short is shown as a lower bound: 500 with truncated set reads "500+
        // designs".
        const QString count = group.truncated ? tr("It contains %1+ designs.").arg(group.designCount)
                                              : tr("It contains %n designs.", nullptr, group.designCount);
        if (showMessageBox(MessageBoxKind::Question,
                           tr("Add folder '%1' to your library?").arg(dropFolderDisplayName(group.folder)), count)
            == QMessageBox::Yes)
            accepted.append(group.folder);
    } else {
        DropOfferDialog dialog(m_window, offered);
        if (dialog.exec() == QDialog::Accepted)
            accepted = dialog.selectedFolders();
    }
    // Declining leaves files as it was, so a known design from the same drop can still be revealed
    // by the caller.
    if (accepted.isEmpty()) {
        record(QStringLiteral("folder offer declined"));
        return accepted;
    }
    record(QStringLiteral("folder offer accepted"), {{QStringLiteral("folders"), QString::number(accepted.size())}});
    for (const DropFolderGroup &group : std::as_const(offered)) {
        if (accepted.contains(group.folder))
            files += group.files;
    }
    return accepted;
}

// Looks the design up, then clears the filters and selects it. The caller allows a rescan only
// when no folder was added, since adding has already brought the library up to date. A design that
// is still not found has its folder shown without a selection.
void DropController::revealDesignFile(const QString &path, bool rescanIfNotFound)
{
    QSharedPointer<IFile> file = findLibraryFile(m_project->files(), path);
    if (!file && rescanIfNotFound) {
        emit rescanRequested();
        file = findLibraryFile(m_project->files(), path);
    }
    IFilterModel *filter = m_models->filterModel();
    // The filters are cleared before the folder is set: another active filter could hide the
    // design, and clearing afterwards would drop the folder again.
    emit filter->clearAllFilters();
    if (file) {
        filter->setDirectory(QFileInfo(file->path()).absolutePath());
        m_models->selectionModel()->setSelection({file});
    } else {
        filter->setDirectory(QFileInfo(path).absolutePath());
    }
}

void DropController::explainUnusableDrop(int count)
{
    record(QStringLiteral("unusable drop explained"), {{QStringLiteral("items"), QString::number(count)}});
    QStringList suffixes = Embroidery::EmbroideryIO::supportedFilePatterns();
    // Patterns become plain suffixes for the message, so "*.pes" reads ".pes".
    for (QString &suffix : suffixes)
        suffix.remove(QLatin1Char('*'));
    messageBoxInformation(tr("Nothing to add"),
                          tr("hemloomZidididaz keeps your embroidery designs in order: drop design files or the "
                             "folder containing them.\n\nSupported formats: %1")
                              .arg(suffixes.join(QStringLiteral(", "))));
}
