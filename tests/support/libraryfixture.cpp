/*
 * Fills a Project with File records for tests, without scanning a folder. The fixture's additions
 * all go through addRecord, which puts the new record at the end of the project's list;
 * scannedRecords builds similar records but leaves the list alone. Lookups walk that same list, so
 * they also see records that other code put there.
 */
#include "tests/support/libraryfixture.h"

#include "framework/core/filetools.h"
#include "library/file.h"
#include "library/globalsettings.h"
#include "library/project.h"

#include <QCryptographicHash>
#include <QFileInfo>

LibraryFixture::LibraryFixture()
    : project(new Project)
{
    // The sandbox and the temporary folder are members, so both exist before this body stores the
    // path.
    GlobalSettings().setApplicationDataPath(m_data.path());
}

LibraryFixture::~LibraryFixture() = default;

QSharedPointer<IFile> LibraryFixture::addRecord(const QString &path, quint64 size, quint64 seconds,
                                                const QByteArray &digest)
{
    auto file = QSharedPointer<File>::create(project.data());
    file->setPath(path);
    file->setFileSize(size);
    file->setModificationDate(seconds);
    file->setContentHash(digest);
    // The append changes only this local list, so the whole list has to be set again.
    QList<QSharedPointer<IFile>> files = project->files();
    files.append(file);
    project->setFiles(files);
    return file;
}

QList<QSharedPointer<IFile>> LibraryFixture::addRecords(const QString &pathPattern, int count)
{
    QList<QSharedPointer<IFile>> added;
    // The pattern a%1.hus with count 2 gives a0.hus and a1.hus; a count of 0 gives an empty list.
    for (int i = 0; i < count; ++i)
        added.append(addRecord(pathPattern.arg(i)));
    return added;
}

QList<QSharedPointer<IFile>> scannedRecords(Project *project, const QStringList &paths)
{
    QList<QSharedPointer<IFile>> files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        auto file = QSharedPointer<File>::create(project);
        file->setPath(path);
        file->setFileSize(quint64(info.size()));
        file->setModificationDate(quint64(info.lastModified().toSecsSinceEpoch()));
        files.append(file);
    }
    return files;
}

QSharedPointer<IFile> LibraryFixture::addRecordOf(const QString &path, bool withDigest)
{
    // The contents are read only when a digest is wanted; otherwise the record's hash stays empty.
    const QFileInfo info(path);
    const QByteArray digest =
        withDigest ? QCryptographicHash::hash(FileTools::readFile(path), QCryptographicHash::Md5) : QByteArray();
    return addRecord(path, quint64(info.size()), quint64(info.lastModified().toSecsSinceEpoch()), digest);
}

QSharedPointer<IFile> LibraryFixture::record(const QString &path) const
{
    // With duplicate paths the earliest in the list wins.
    for (const QSharedPointer<IFile> &file : project->files()) {
        if (file->path() == path)
            return file;
    }
    return {};
}

QStringList LibraryFixture::paths() const
{
    QStringList result;
    for (const QSharedPointer<IFile> &file : project->files())
        result.append(file->path());
    return result;
}
