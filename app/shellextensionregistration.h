#pragma once

#include "platform/registrystore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The file-manager extension registers nothing itself: the program writes
// its rows into the user's registry at every start, only where a value is
// missing or differs.

struct ShellExtensionRegistryEntry
{
    QString subKey;
    QString valueName; // empty: the key's default value
    Platform::RegistryValue value;
};

struct ShellExtensionRegistrationResult
{
    bool success = true; // every value that had to be written was written
    bool changed = false; // a row differed from the store, so a write was tried
};

// The rows in writing order, below `rootKey` (normally "Software").
QList<ShellExtensionRegistryEntry> shellExtensionRegistryEntries(const QString &modulePath, const QString &rootKey);

// Compares every row with the store and writes those that differ; a failed
// write does not stop the others.
ShellExtensionRegistrationResult registerShellExtension(const QString &modulePath, const QString &rootKey,
                                                        Platform::RegistryStore &store = Platform::registryStore());

// Removes the extension's keys; keys of file types that other programs
// still use stay.
ShellExtensionRegistrationResult unregisterShellExtension(const QString &rootKey,
                                                          Platform::RegistryStore &store = Platform::registryStore());

// The freedesktop side: file managers of the desktop find thumbnailers
// through a thumbnailer entry naming the MIME types it serves, and the
// MIME types through the shared MIME database. The entry names the
// thumbnailer command beside the program, which loads the extension.

// The design suffix's MIME type: the one the desktop's database knows for
// it, else this program's own, which `ours` marks.
struct DesignMimeType
{
    QString suffix; // without the dot
    QString name;
    bool ours = true;
};
QList<DesignMimeType> designMimeTypes();

// A file for the desktop's data folder: its path below that folder and its
// bytes.
struct DesktopDataFile
{
    QString relativePath;
    QByteArray content;
};

// The thumbnailer entry for the command at `commandPath` and the package of
// this program's own MIME types (with a comment in every language the
// program speaks).
QList<DesktopDataFile> desktopThumbnailerFiles(const QString &commandPath);

// Writes the files below `dataFolder` where they differ and refreshes the
// MIME database after a change of the package; removes nothing.
ShellExtensionRegistrationResult registerDesktopThumbnailer(const QString &commandPath, const QString &dataFolder);

// The thumbnailer command's file name, beside the program and the module.
QString thumbnailerCommandFileName();

// The rows of the module at `modulePath` below "Software", and the
// thumbnailer command beside the module when there is one.
ShellExtensionRegistrationResult registerShellExtensionWithThumbnailer(const QString &modulePath);

// The start-up step: registers the module beside the executable, if there
// is one, together with the thumbnailer command beside it; logs an
// incomplete registration and tells the shell about a change.
ShellExtensionRegistrationResult registerShellExtensionAtStart(const QString &executableFolder);
