#pragma once

#include "framework/properties/observer.h"
#include "library/ifile.h"
#include "previews/previewcachelistener.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSharedPointer>

class Observable;

// The rows of the design grid: one per design the browser shows, in the
// order it hands them over. Keeps the tiles current without polling: an
// arrived preview, a change of a shown property of a design and a change of
// the unit preference each repaint exactly the rows concerned; error tiles
// the cache forgot (their files are back) repaint every row. Designs are
// observed only from the first time a row is asked for, so a library of
// tens of thousands of designs registers observers only for painted tiles.
class EmbroideryGridModel : public QAbstractListModel, public PreviewCacheListener, public Observer
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        SizeTextRole = Qt::UserRole + 2,
        FavoriteRole = Qt::UserRole + 3,
    };

    explicit EmbroideryGridModel(QObject *parent = nullptr);
    ~EmbroideryGridModel() override;

    void setFiles(const QList<QSharedPointer<IFile>> &files);
    // Null outside the rows.
    QSharedPointer<IFile> fileAt(int row) const;
    // The rows showing the given designs, ascending; a design shown twice
    // gives both rows.
    QList<int> rowsForFiles(const QList<QSharedPointer<IFile>> &files) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Qt::ToolTipRole: for a design that shows the error tile, its file
    // name and why (PreviewCache::failure).
    QVariant data(const QModelIndex &index, int role) const override;
    // Only FavoriteRole is writable: an undoable edit of the design's flag.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    void previewAvailable(const QSharedPointer<IFile> &file) override;
    void observableChanged(Observable *observable) override;
    void observableDestroyed(Observable *observable) override;

public slots:
    // Reads the unit preference again and refreshes every size text.
    void onGlobalSettingsChanged();

private:
    void observeFile(const QSharedPointer<IFile> &file) const;
    void clearObservations();
    void emitRowsChanged(const QSharedPointer<IFile> &file, const QList<int> &roles);

    QList<QSharedPointer<IFile>> m_files;
    bool m_imperialUnits = false;
    QHash<QSharedPointer<IFile>, QList<int>> m_rowsByFile;
    // Filled lazily by data(), which is const for Qt's sake.
    mutable QSet<QSharedPointer<IFile>> m_observedFiles;
    mutable QHash<Observable *, QSharedPointer<IFile>> m_fileByProperty;
};
