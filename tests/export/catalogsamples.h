#pragma once

#include <QList>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QStringList>

class IFile;
class Project;
class TemporaryTree;

// Designs for the catalog tests: real design files of several formats,
// generated from their layouts, and library records of them.
namespace CatalogSamples {

// Writes `count` designs into the folder of the tree, cycling through the
// formats; names are "<stem>NNN.<suffix>", numbered from first + 1. Designs
// of different numbers differ. Returns their absolute paths.
QStringList writeDesigns(TemporaryTree &tree, const QString &folder, int count,
                         const QString &stem = QStringLiteral("design"), int first = 0);
// A record of the path with a known size and stitch count, and the digest
// of the file when it exists, as if it had been read before.
QSharedPointer<IFile> readRecord(Project *project, const QString &path, const QSizeF &size = QSizeF(80, 60),
                                 int stitches = 100);
// Records for the paths, appended to the project's designs.
QList<QSharedPointer<IFile>> addReadRecords(Project *project, const QStringList &paths);

} // namespace CatalogSamples
