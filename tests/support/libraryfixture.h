#pragma once

#include "tests/support/settingssandbox.h"

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class IFile;
class Project;

// Records of the files as a scan leaves them: path, size and time, nothing
// read yet. Made for the project, not added to it.
QList<QSharedPointer<IFile>> scannedRecords(Project *project, const QStringList &paths);

// An empty library for scan tests, with the settings store in a sandbox and
// the data folder (and so the previews folder) in a temporary folder.
class LibraryFixture
{
public:
    LibraryFixture();
    ~LibraryFixture();

    QSharedPointer<Project> project;

    // Adds a record without undo; digest in raw bytes.
    QSharedPointer<IFile> addRecord(const QString &path, quint64 size = 0, quint64 seconds = 0,
                                    const QByteArray &digest = QByteArray());
    // Adds count records without undo, %1 of the pattern numbered from 0.
    QList<QSharedPointer<IFile>> addRecords(const QString &pathPattern, int count);
    // A record that matches the file on disk: its size, time and MD5.
    QSharedPointer<IFile> addRecordOf(const QString &path, bool withDigest = false);
    // Null when no record has the path.
    QSharedPointer<IFile> record(const QString &path) const;
    // The records' paths in list order.
    QStringList paths() const;
    QString dataFolder() const { return m_data.path(); }

private:
    SettingsSandbox m_settings;
    QTemporaryDir m_data;
};
