#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class IFile;

// One library as the rest of the program sees it: its folders, design
// records and tags, loaded from and saved to the library file.
class IProject
{
public:
    // Reads the library file into this project; raises Error.
    virtual void load(const QString &path) = 0;
    // Drops unused thread colours, then writes the library file; raises Error.
    virtual void save(const QString &path) = 0;
    // Empties everything, the undo stack included.
    virtual void clear() = 0;
    virtual QStringList smartFolders() const = 0;
    // Undoable with the caller's text; stored in the given order.
    virtual void setSmartFolders(const QStringList &folders, const QString &undoText) = 0;
    // A snapshot of the records, in natural order of their paths.
    virtual QList<QSharedPointer<IFile>> files() const = 0;
    // Replaces all records, without undo.
    virtual void setFiles(const QList<QSharedPointer<IFile>> &files) = 0;
    virtual QStringList allTags() const = 0;
    // Stores the tags naturally sorted, without undo.
    virtual void setAllTags(const QStringList &tags) = 0;
    // Undoable ("new tag") unless the tag is already there.
    virtual void addTag(const QString &tag) = 0;
    // Undoable ("remove tag"); the records' own tags are left alone.
    virtual void removeTag(const QString &tag) = 0;
    virtual ~IProject() = default;
};
