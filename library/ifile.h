#pragma once

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>

class IThread;
class Property;

// One design record as the rest of the program sees it. What comes from the
// disk or from reading the design is stored without undo; the user's notes,
// tags and favourite flag are undoable edits. The ...Property accessors hand
// out the member itself for observers and editors.
class IFile
{
public:
    virtual QString path() const = 0;
    virtual void setPath(const QString &path) = 0;
    virtual Property *pathProperty() = 0;
    virtual quint64 fileSize() const = 0;
    virtual void setFileSize(quint64 size) = 0;
    virtual Property *fileSizeProperty() = 0;
    // Whole seconds since 1970 UTC.
    virtual quint64 modificationDate() const = 0;
    virtual void setModificationDate(quint64 seconds) = 0;
    virtual Property *modificationDateProperty() = 0;
    // The raw MD5 digest (16 bytes), empty while unknown.
    virtual QByteArray contentHash() const = 0;
    virtual void setContentHash(const QByteArray &digest) = 0;
    virtual Property *contentHashProperty() = 0;
    virtual QString name() const = 0;
    virtual void setName(const QString &name) = 0;
    virtual Property *nameProperty() = 0;
    // Millimetres; -1 x -1 while unknown.
    virtual QSizeF designSize() const = 0;
    virtual void setDesignSize(const QSizeF &size) = 0;
    virtual Property *designSizeProperty() = 0;
    virtual int stitchCount() const = 0;
    virtual void setStitchCount(int count) = 0;
    virtual Property *stitchCountProperty() = 0;
    // The stored ids resolved through the library's pool; unknown ids are
    // skipped with a warning.
    virtual QList<QSharedPointer<IThread>> threads() const = 0;
    // Finds or adds each thread in the pool and stores the ids.
    virtual void setThreads(const QList<QSharedPointer<IThread>> &threads) = 0;
    virtual void setThreadIds(const QList<int> &ids) = 0;
    virtual Property *threadsProperty() = 0;
    virtual QString notes() const = 0;
    virtual void setNotes(const QString &notes) = 0;
    virtual Property *notesProperty() = 0;
    virtual QStringList tags() const = 0;
    // Stored as given, not sorted.
    virtual void setTags(const QStringList &tags) = 0;
    // Appends and sorts naturally; a tag already present is added again.
    virtual void addTag(const QString &tag) = 0;
    // Removes the first exactly equal tag.
    virtual void removeTag(const QString &tag) = 0;
    virtual Property *tagsProperty() = 0;
    virtual bool isFavorite() const = 0;
    virtual void setFavorite(bool favorite) = 0;
    virtual Property *favoriteProperty() = 0;
    virtual bool hasStitches() const = 0;
    virtual ~IFile() = default;
};

// A list of designs as screens and signals pass it along.
using IFileList = QList<QSharedPointer<IFile>>;
