#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

// A folder tree in a temporary folder, built by tests: files with given
// sizes or contents and modification times, folders, and symbolic links.
// Removed with everything in it when the object goes. Paths are relative
// to the root and use "/"; missing folders are created on the way.
// A failure to build the tree ends the test run (it is the machine's fault).
class TemporaryTree
{
public:
    TemporaryTree();

    QString root() const { return m_dir.path(); }
    // Absolute path of an entry (which need not exist).
    QString path(const QString &relative) const;

    // A file of `size` bytes of a repeating pattern.
    TemporaryTree &file(const QString &relative, qint64 size = 0, const QDateTime &modified = QDateTime());
    TemporaryTree &file(const QString &relative, const QByteArray &content, const QDateTime &modified = QDateTime());
    TemporaryTree &folder(const QString &relative, const QDateTime &modified = QDateTime());
    // A symbolic link at `relative` whose target is stored as given (relative
    // targets are resolved from the link's folder, as the system does).
    TemporaryTree &link(const QString &relative, const QString &target);
    // Sets the modification time of an existing entry. Set folder times after
    // filling the folder, since adding entries changes them.
    TemporaryTree &setModified(const QString &relative, const QDateTime &modified);

    // Content of the pattern `file(relative, size)` writes.
    static QByteArray patternBytes(qint64 size);

private:
    void makeParent(const QString &relative) const;

    QTemporaryDir m_dir;
};
