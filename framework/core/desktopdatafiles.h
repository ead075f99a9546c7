#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Files the program writes into the desktop's data folders (desktop entries,
// MIME packages, thumbnailer entries): written only when their bytes differ,
// and the desktop's databases refreshed after a change.
namespace DesktopDataFiles {

// The user's data folder ($XDG_DATA_HOME or its default).
QString dataFolder();

enum class WriteOutcome { Unchanged, Written, Failed };

// Writes the file unless it holds these bytes already. What is there and
// is no regular file (a FIFO, a device, a folder) is left alone, as a
// failure; a failure is logged under `logCategory`.
WriteOutcome writeWhenChanged(const QString &path, const QByteArray &content, const char *logCategory);

// Starts a desktop database tool ("update-mime-database", ...) on the
// folder, where the tool is installed, without waiting for it: the run is
// bounded (see BoundedToolRun).
void refreshDatabase(const QString &tool, const QString &folder);

// A program path as an Exec line takes it: quoted, with the characters that
// are special inside quotes escaped, then escaped for the entry's own string
// rules.
QString execQuoted(const QString &path);

// A value as a desktop-entry style file stores it: backslashes and line
// breaks escaped.
QString entryEscaped(const QString &value);

struct MimeType
{
    QString name; // "application/x-…"
    QString comment; // in English
    QList<QPair<QString, QString>> translatedComments; // language, text
    QStringList suffixes; // with their leading dot
};

// A package of the shared MIME database holding these types.
QByteArray mimePackage(const QList<MimeType> &types);

} // namespace DesktopDataFiles
