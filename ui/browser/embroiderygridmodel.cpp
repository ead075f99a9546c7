/*
 * Serves the browser's designs as list rows and turns news about a design into dataChanged for its
 * rows. A hash from design to rows, rebuilt by setFiles, finds them without a search. Observing
 * starts in data() and ends for all designs together, when setFiles replaces the list or the model
 * is destroyed. Images are not served here: a change of the decoration role only makes the view
 * paint again, and the delegate then asks the cache.
 */
#include "ui/browser/embroiderygridmodel.h"

#include "framework/gui/widgethelpers.h"
#include "framework/properties/property.h"
#include "library/displayhelpers.h"
#include "library/globalsettings.h"
#include "previews/previewcache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>

namespace {

QList<Observable *> shownProperties(const QSharedPointer<IFile> &file)
{
    // observeFile and clearObservations both walk this list, so what is added is also what is
    // removed.
    return {file->pathProperty(), file->designSizeProperty(), file->favoriteProperty(), file->contentHashProperty()};
}

} // namespace

EmbroideryGridModel::EmbroideryGridModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_imperialUnits(GlobalSettings().imperialUnits())
{
    // The application object announces a changed unit preference; this
    // library sits below it, so the signal is looked up by name.
    QCoreApplication *application = QCoreApplication::instance();
    // The check avoids Qt's runtime warning about an unknown signal when the application object
    // does not have it.
    if (application && application->metaObject()->indexOfSignal("syncGlobalSettings()") >= 0)
        connect(application, SIGNAL(syncGlobalSettings()), this, SLOT(onGlobalSettingsChanged()), Qt::QueuedConnection);
    // A tile keeps what it painted until it is painted again; one that shows
    // the error tile of a file that is back must ask anew.
    connect(&PreviewCache::instance(), &PreviewCache::accessFailuresForgotten, this, [this] {
        // Without rows the last index would be row -1, which is invalid.
        if (!m_files.isEmpty())
            emit dataChanged(index(0), index(int(m_files.size()) - 1), {Qt::DecorationRole});
    });
}

EmbroideryGridModel::~EmbroideryGridModel()
{
    // The designs can outlive the model, and their properties must not call an observer that is
    // gone.
    clearObservations();
}

void EmbroideryGridModel::setFiles(const QList<QSharedPointer<IFile>> &files)
{
    // Painting passes this model to the cache again, so the registration made for the old list can
    // go.
    PreviewCache::instance().removeListener(this);
    clearObservations();
    beginResetModel();
    m_files = files;
    m_rowsByFile.clear();
    m_rowsByFile.reserve(m_files.size());
    // Designs A, B, A give A the rows 0 and 2 and B the row 1; each list is ascending because the
    // row counts up.
    for (int row = 0; row < m_files.size(); ++row)
        m_rowsByFile[m_files.at(row)].append(row);
    endResetModel();
}

QSharedPointer<IFile> EmbroideryGridModel::fileAt(int row) const
{
    if (row < 0 || row >= m_files.size())
        return {};
    return m_files.at(row);
}

QList<int> EmbroideryGridModel::rowsForFiles(const QList<QSharedPointer<IFile>> &files) const
{
    QList<int> rows;
    for (const QSharedPointer<IFile> &file : files) {
        const auto found = m_rowsByFile.constFind(file);
        if (found != m_rowsByFile.constEnd())
            rows += found.value();
    }
    // Rows arrive grouped by design: asking for A in rows 0 and 2, then B in row 1, collects 0, 2,
    // 1. Designs not in the list were skipped above.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int EmbroideryGridModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_files.size());
}

QVariant EmbroideryGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_files.size())
        return {};
    const QSharedPointer<IFile> &file = m_files.at(index.row());
    // The first request for a row, whatever the role, starts observing its design.
    if (!m_observedFiles.contains(file))
        observeFile(file);
    switch (role) {
    case NameRole:
        return QFileInfo(file->path()).fileName();
    case SizeTextRole:
        return formatDesignSize(file->designSize(), m_imperialUnits);
    case FavoriteRole:
        return file->isFavorite();
    case Qt::ToolTipRole: {
        // An error tile says why it shows no design; other tiles need no tip.
        const DesignFailure failure = PreviewCache::instance().failure(file);
        if (failure.isNull())
            return {};
        return plainTextToolTip(QFileInfo(file->path()).fileName() + QLatin1Char('\n') + failure.text());
    }
    default:
        return {};
    }
}

bool EmbroideryGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != FavoriteRole || !index.isValid() || index.row() >= m_files.size())
        return QAbstractListModel::setData(index, value, role);
    m_files.at(index.row())->setFavorite(value.toBool());
    // Announced here too, because a row that data() was never asked for has no observer yet.
    emit dataChanged(index, index, {FavoriteRole});
    return true;
}

void EmbroideryGridModel::previewAvailable(const QSharedPointer<IFile> &file)
{
    emitRowsChanged(file, {Qt::DecorationRole});
}

void EmbroideryGridModel::observableChanged(Observable *observable)
{
    // The property pointer leads back to its design. The empty role list tells Qt that any role
    // may have changed.
    const auto found = m_fileByProperty.constFind(observable);
    if (found != m_fileByProperty.constEnd())
        emitRowsChanged(found.value(), {});
}

void EmbroideryGridModel::observableDestroyed(Observable *observable)
{
    // A stale address must not stay as a key, since a later property could be created at the same
    // place.
    m_fileByProperty.remove(observable);
}

void EmbroideryGridModel::onGlobalSettingsChanged()
{
    m_imperialUnits = GlobalSettings().imperialUnits();
    if (m_files.isEmpty())
        return;
    emit dataChanged(index(0), index(int(m_files.size()) - 1), {SizeTextRole});
}

void EmbroideryGridModel::observeFile(const QSharedPointer<IFile> &file) const
{
    m_observedFiles.insert(file);
    // data() is const, but the properties need an observer they can call to change things.
    auto *self = const_cast<EmbroideryGridModel *>(this);
    for (Observable *property : shownProperties(file)) {
        property->addObserver(self);
        m_fileByProperty.insert(property, file);
    }
}

void EmbroideryGridModel::clearObservations()
{
    // The set holds shared pointers of its own, so the designs are still alive here even if nobody
    // else keeps them.
    for (const QSharedPointer<IFile> &file : std::as_const(m_observedFiles))
        for (Observable *property : shownProperties(file))
            property->removeObserver(this);
    m_observedFiles.clear();
    m_fileByProperty.clear();
}

void EmbroideryGridModel::emitRowsChanged(const QSharedPointer<IFile> &file, const QList<int> &roles)
{
    const auto found = m_rowsByFile.constFind(file);
    // A late message about a design of an earlier list ends here.
    if (found == m_rowsByFile.constEnd())
        return;
    for (int row : found.value()) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, roles);
    }
}
