/*
 * Keeps the ordered list of a project's files that pass the current criteria and emits
 * filterChanged when that list changes. Criterion setters run recompute(), a full pass, while a
 * change to one file's path or size arrives in observableChanged() and leads to updateFile(),
 * which touches that file alone. watchFiles() maps each watched property back to its file and must
 * run again when the project's file list changes. m_filtered holds the order and m_filteredSet
 * answers membership, so the two must be changed together.
 */
#include "library/filtermodel.h"

#include "framework/properties/changemanager.h"
#include "library/naturalorder.h"
#include "library/pathhelpers.h"
#include "library/project.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int BatchIntervalMs = 250;
const QLatin1String UntaggedTag("<untagged>");

// The file name without the part from its last dot.
QString completeBaseName(const QString &path)
{
    // Without a slash lastIndexOf() gives -1, so the name starts at 0. A dot before the name
    // belongs to a folder: in "/a.b/rose" the name starts at 5 and the dot is at 2, so the length
    // -1 takes the whole rest, "rose".
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.mid(nameStart, dot >= nameStart ? dot - nameStart : -1);
}

// Compares which objects are listed and in what order, not their contents.
bool sameFiles(const QList<QSharedPointer<IFile>> &a, const QList<QSharedPointer<IFile>> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).data() != b.at(i).data())
            return false;
    }
    return true;
}

} // namespace

FilterModel::FilterModel(const QSharedPointer<Project> &project, std::function<bool()> sweepRunning)
    : m_project(project)
    , m_sweepRunning(std::move(sweepRunning))
{
    m_batchTimer.setInterval(BatchIntervalMs);
    m_batchTimer.setSingleShot(true);
    connect(&m_batchTimer, &QTimer::timeout, this, &FilterModel::flushPending);
    m_project->fileList()->addObserver(this);
    m_project->missingFoldersProperty()->addObserver(this);
    // Fills the initial state as if the file list had just changed: first the watch map, then a
    // full pass.
    observableChanged(m_project->fileList());
}

FilterModel::~FilterModel()
{
    // Before the members go: releasing the project may destroy what is watched.
    if (ChangeManager *manager = ChangeManager::instanceIfAlive())
        manager->removeAllObservations(this);
}

void FilterModel::setDirectory(const QString &path)
{
    if (path == m_directory)
        return;
    m_directory = path;
    // The closing slash keeps the folder "/lib/rose" from matching files in "/lib/roses". An empty
    // prefix is never compared, as passesFolder() rejects everything while no folder is set.
    m_prefix = path.isEmpty() ? QString() : joinPath(path, QString());
    recompute();
    emit directoryFilterChanged(m_directory);
}

void FilterModel::setTags(const QStringList &tags)
{
    // Compared as sets, so a different order or a repeated tag counts as no change.
    if (QSet<QString>(tags.begin(), tags.end()) == QSet<QString>(m_tags.begin(), m_tags.end()))
        return;
    m_tags = tags;
    recompute();
    emit tagFilterChanged(m_tags);
}

void FilterModel::setFileType(const QString &suffix)
{
    m_fileType = suffix.toLower();
    // For an empty type this is just ".", so passesOthers() checks m_fileType before using it.
    m_fileSuffix = QLatin1Char('.') + m_fileType;
    recompute();
}

void FilterModel::setSizeRange(const QSizeF &minimum, const QSizeF &maximum, bool includeRotated)
{
    m_minimumSize = minimum;
    m_maximumSize = maximum;
    m_includeRotated = includeRotated;
    recompute();
}

void FilterModel::setSearchExpression(const QString &text)
{
    QString pattern;
    // From three characters on, the text matches anywhere: "ros" finds "primrose". Shorter text
    // must stand as a whole word, so "5" finds "rose 5" but not "rose 15". Escaping makes typed
    // signs such as "*" literal, and an empty pattern switches the search off.
    if (text.size() >= 3)
        pattern = QRegularExpression::escape(text);
    else if (!text.isEmpty())
        pattern = QStringLiteral("\\b") + QRegularExpression::escape(text) + QStringLiteral("\\b");
    m_expression = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
    recompute();
}

void FilterModel::setFavoritesOnly(bool favoritesOnly)
{
    m_favoritesOnly = favoritesOnly;
    recompute();
}

void FilterModel::refresh()
{
    watchFiles();
    recompute();
}

void FilterModel::beginUpdate()
{
    // A flag and not a counter, so the first endUpdate() ends the block however often this was
    // called. Only notifications are held back; the setters still recompute at once.
    m_updating = true;
}

void FilterModel::endUpdate()
{
    if (!m_updating)
        return;
    m_updating = false;
    // Notifications that came in meanwhile were dropped, not recorded, so both the watch map and
    // the list are rebuilt.
    refresh();
}

bool FilterModel::accepts(const IFile &file) const
{
    return passesFolder(file, m_project->missingFolders()) && passesOthers(file);
}

bool FilterModel::passesFolder(const IFile &file, const QStringList &missingFolders) const
{
    if (m_directory.isEmpty())
        return false;
    const QString path = file.path();
    if (!path.startsWith(m_prefix))
        return false;
    for (const QString &missing : missingFolders) {
        if (isInsideFolder(path, missing))
            return false;
    }
    return true;
}

bool FilterModel::passesOthers(const IFile &file) const
{
    if (m_favoritesOnly && !file.isFavorite())
        return false;
    if (!m_tags.isEmpty()) {
        const QStringList fileTags = file.tags();
        // The marker asks for files without tags only when it stands alone; beside other tags it
        // is looked up like an ordinary tag. Otherwise a file must carry every tag in the filter.
        if (m_tags.size() == 1 && m_tags.first() == UntaggedTag) {
            if (!fileTags.isEmpty())
                return false;
        } else {
            for (const QString &tag : m_tags) {
                if (!fileTags.contains(tag))
                    return false;
            }
        }
    }
    if (!m_fileType.isEmpty() && !file.path().toLower().endsWith(m_fileSuffix))
        return false;
    const QSizeF size = file.designSize();
    // With a maximum of 100 by 50, a design of 40 by 90 fails upright because 90 exceeds 50, but
    // passes as 90 by 40 if rotation is allowed.
    if (!fitsSize(size.width(), size.height()) && !(m_includeRotated && fitsSize(size.height(), size.width())))
        return false;
    if (!m_expression.pattern().isEmpty()) {
        if (!m_expression.match(completeBaseName(file.path())).hasMatch()
            && !m_expression.match(file.notes()).hasMatch())
            return false;
    }
    return true;
}

bool FilterModel::fitsSize(double width, double height) const
{
    // A negative bound means no limit on that side, and the bounds themselves pass. A design still
    // at -1 by -1 fails any minimum of 0 or more but passes every maximum.
    const QSizeF &min = m_minimumSize;
    const QSizeF &max = m_maximumSize;
    return !((min.width() >= 0 && width < min.width()) || (max.width() >= 0 && width > max.width())
             || (min.height() >= 0 && height < min.height()) || (max.height() >= 0 && height > max.height()));
}

void FilterModel::watchFiles()
{
    m_watchedProperties.clear();
    const QList<QSharedPointer<IFile>> files = m_project->files();
    m_watchedProperties.reserve(files.size() * 2);
    for (const QSharedPointer<IFile> &file : files) {
        Property *path = file->pathProperty();
        Property *size = file->designSizeProperty();
        path->addObserver(this);
        size->addObserver(this);
        // The shared pointer kept as the value holds the file alive, and with it the property
        // whose raw address is the key.
        m_watchedProperties.insert(path, file);
        m_watchedProperties.insert(size, file);
    }
}

// Keeps the project's file order in the result. The binary searches in updateFile() rely on that
// being the order of fileLessByPath.
void FilterModel::recompute()
{
    const QList<QSharedPointer<IFile>> files = m_project->files();
    const QStringList missingFolders = m_project->missingFolders();
    int folderCount = 0;
    QList<QSharedPointer<IFile>> passing;
    for (const QSharedPointer<IFile> &file : files) {
        if (!passesFolder(*file, missingFolders))
            continue;
        ++folderCount;
        if (passesOthers(*file))
            passing.append(file);
    }
    // Set before the early return, so the folder's count is current even when the filtered list
    // stays the same.
    m_folderFileCount = folderCount;
    if (sameFiles(passing, m_filtered))
        return;
    m_filtered = passing;
    m_filteredSet.clear();
    m_filteredSet.reserve(m_filtered.size());
    for (const QSharedPointer<IFile> &file : std::as_const(m_filtered))
        m_filteredSet.insert(file.data());
    emit filterChanged(m_filtered);
}

// Returns whether m_filtered changed, and leaves the signal to the caller so that a batch can
// share one.
bool FilterModel::updateFile(const QSharedPointer<IFile> &file)
{
    const bool wasIn = m_filteredSet.contains(file.data());
    if (!accepts(*file)) {
        if (!wasIn)
            return false;
        m_filtered.removeOne(file);
        m_filteredSet.remove(file.data());
        return true;
    }
    if (wasIn) {
        // The path may have changed while the file kept its old place, so finding it is not enough
        // and both neighbours are checked. In a, c, e, renaming c to d keeps its place and reports
        // no change; renaming it to f fails against e, and the file is moved to the end.
        const auto at = std::lower_bound(m_filtered.cbegin(), m_filtered.cend(), file, fileLessByPath);
        if (at != m_filtered.cend() && at->data() == file.data()) {
            const bool afterPrevious = at == m_filtered.cbegin() || fileLessByPath(*(at - 1), file);
            const bool beforeNext = at + 1 == m_filtered.cend() || fileLessByPath(file, *(at + 1));
            if (afterPrevious && beforeNext)
                return false;
        }
        m_filtered.removeOne(file);
    }
    // Searched afresh, because removing the file shifts positions and invalidates the earlier
    // iterator.
    const auto at = std::lower_bound(m_filtered.cbegin(), m_filtered.cend(), file, fileLessByPath);
    m_filtered.insert(at - m_filtered.cbegin(), file);
    m_filteredSet.insert(file.data());
    return true;
}

void FilterModel::flushPending()
{
    // Empties the member before any work, so changes that arrive while the signal is handled start
    // a new batch.
    const QHash<const IFile *, QSharedPointer<IFile>> pending = std::exchange(m_pendingFiles, {});
    bool changed = false;
    for (const QSharedPointer<IFile> &file : pending) {
        if (updateFile(file))
            changed = true;
    }
    if (changed)
        emit filterChanged(m_filtered);
}

void FilterModel::observableChanged(Observable *observable)
{
    if (m_updating)
        return;
    // The map must match the new list before the lookup below. The list itself is not a key in it,
    // so a full pass follows, as it does for the missing folders.
    if (observable == m_project->fileList())
        watchFiles();
    const auto watched = m_watchedProperties.constFind(observable);
    if (watched == m_watchedProperties.cend()) {
        recompute();
        return;
    }
    // A copy, since handlers of the signal may cause the map to be rebuilt while the file is still
    // in use.
    const QSharedPointer<IFile> file = watched.value();
    if (m_sweepRunning && m_sweepRunning()) {
        m_pendingFiles.insert(file.data(), file);
        // A running timer is not restarted, so steady changes cannot put off the flush: changes at
        // 0, 100 and 200 ms are applied together at 250 ms. A file that changes twice is held
        // once.
        if (!m_batchTimer.isActive())
            m_batchTimer.start();
        return;
    }
    if (updateFile(file))
        emit filterChanged(m_filtered);
}
