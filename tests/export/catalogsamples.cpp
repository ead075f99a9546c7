/*
 * Writes generated design files into a temporary tree and builds library records for such files.
 * The paths returned by the writer can be passed on to the record functions, which take the digest
 * from the bytes on disk, so the files should be written first.
 */
#include "tests/export/catalogsamples.h"

#include "library/file.h"
#include "library/project.h"
#include "tests/support/designsamples.h"
#include "tests/support/temporarytree.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>

namespace CatalogSamples {

QStringList writeDesigns(TemporaryTree &tree, const QString &folder, int count, const QString &stem, int first)
{
    // Each round through the formats has a few more stitches, so designs
    // differ in their bytes and so in their digests and previews.
    static QHash<int, QList<DesignSamples::Sample>> rounds;
    QStringList paths;
    for (int i = first; i < first + count; ++i) {
        // Numbers 0 to 12 get 40 stitches, 13 to 25 get 41, and 1000 gets 40 + 76 = 116.
        const int stitches = 40 + i / 13;
        if (!rounds.contains(stitches))
            rounds.insert(stitches, DesignSamples::allFormats(stitches));
        const QList<DesignSamples::Sample> &samples = rounds[stitches];
        const DesignSamples::Sample &sample = samples.at(i % samples.size());
        const QString relative =
            QStringLiteral("%1/%2%3.%4").arg(folder, stem).arg(i + 1, 3, 10, QLatin1Char('0')).arg(sample.suffix);
        tree.file(relative, sample.bytes);
        paths.append(tree.path(relative));
    }
    return paths;
}

QSharedPointer<IFile> readRecord(Project *project, const QString &path, const QSizeF &size, int stitches)
{
    auto file = QSharedPointer<File>::create(project);
    file->setPath(path);
    QFile design(path);
    // A file that cannot be opened leaves the digest unset, with no error reported.
    if (design.open(QIODevice::ReadOnly))
        file->setContentHash(QCryptographicHash::hash(design.readAll(), QCryptographicHash::Md5));
    file->setDesignSize(size);
    file->setStitchCount(stitches);
    return file;
}

QList<QSharedPointer<IFile>> addReadRecords(Project *project, const QStringList &paths)
{
    QList<QSharedPointer<IFile>> added;
    for (const QString &path : paths)
        added.append(readRecord(project, path));
    // The whole list is set once for the batch, with the existing records kept in front.
    project->setFiles(project->files() + added);
    return added;
}

} // namespace CatalogSamples
