#pragma once

#include "library/ifile.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The grid filter of one library, as every screen talks to it: the folder,
// tags, file type, size range, search text and favourites switch, and the
// list of designs that pass all of them.
class IFilterModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IFilterModel() override = default;

    virtual void setDirectory(const QString &path) = 0;
    virtual void setTags(const QStringList &tags) = 0;
    // A suffix without the dot; empty turns the criterion off.
    virtual void setFileType(const QString &suffix) = 0;
    // Millimetres; a negative component means no bound.
    virtual void setSizeRange(const QSizeF &minimum, const QSizeF &maximum, bool includeRotated) = 0;
    virtual void setSearchExpression(const QString &text) = 0;
    virtual void setFavoritesOnly(bool favoritesOnly) = 0;
    virtual void refresh() = 0;
    // Changes between the two calls are ignored; the filter recomputes once
    // at the end. The bracket is a flag, not a count: brackets do not nest.
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;
    // The selected folder, empty when none is selected.
    virtual QString directory() const = 0;
    virtual QStringList tags() const = 0;
    virtual QList<QSharedPointer<IFile>> filteredFiles() const = 0;
    // Designs below the selected folder, whatever the other criteria.
    virtual int directoryFileCount() const = 0;

signals:
    void filterChanged(const QList<QSharedPointer<IFile>> &files);
    void directoryFilterChanged(const QString &dirPath);
    void tagFilterChanged(const QStringList &tags);
    // Asks every filter control to reset itself; never sent by the model.
    void clearAllFilters();
};
