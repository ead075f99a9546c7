#pragma once

#include "platform/registrystore.h"

#include <QList>
#include <QString>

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

// The start-up step: registers the module beside the executable, if there
// is one, logs an incomplete registration and tells the shell about a change.
ShellExtensionRegistrationResult registerShellExtensionAtStart(const QString &executableFolder);
