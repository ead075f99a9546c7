#include "tests/export/catalogsamples.h"

#include "library/file.h"
#include "library/project.h"
#include "tests/support/designsamples.h"
#include "tests/support/temporarytree.h"

namespace CatalogSamples {

QStringList writeDesigns(TemporaryTree &tree, const QString &folder, int count, const QString &stem)
{
    static const QList<DesignSamples::Sample> samples = DesignSamples::allFormats(40);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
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
    file->setDesignSize(size);
    file->setStitchCount(stitches);
    return file;
}

QList<QSharedPointer<IFile>> addReadRecords(Project *project, const QStringList &paths)
{
    QList<QSharedPointer<IFile>> added;
    for (const QString &path : paths)
        added.append(readRecord(project, path));
    project->setFiles(project->files() + added);
    return added;
}

} // namespace CatalogSamples
