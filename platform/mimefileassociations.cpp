/*
 * Finds the program that opens files of a given suffix by following a chain of lookups: suffix to
 * MIME type, type to desktop entry, entry to the command in its Exec line. One small parser reads
 * both the association lists and the desktop entries, as they share the same group and key syntax.
 * The files are read again on each call. A break anywhere in the chain ends in an empty string.
 */
#include "platform/mimefileassociations.h"

#include "platform/regularfileopen.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QTextStream>

namespace Platform {

namespace {

// The "mimeapps.list" files, most important first.
QStringList mimeAppsLists()
{
    // standardLocations names the user's own folder before the system's, so a user's choice is met
    // first.
    QStringList lists;
    const QStringList configFolders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString &folder : configFolders)
        lists.append(folder + QStringLiteral("/mimeapps.list"));
    const QStringList applicationFolders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString &folder : applicationFolders)
        lists.append(folder + QStringLiteral("/mimeapps.list"));
    return lists;
}

// The value of a key in a group of a desktop-entry style file.
QString keyInGroup(const QString &path, const QString &group, const QString &key)
{
    // A file that does not open, a missing group, a missing key and an empty value all give an
    // empty string. The first matching line wins.
    QFile file;
    if (!openRegularFile(file, path))
        return QString();
    QTextStream in(&file);
    bool inGroup = false;
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == header;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

QString defaultDesktopEntry(const QString &mimeType)
{
    const QString group = QStringLiteral("Default Applications");
    for (const QString &list : mimeAppsLists()) {
        // A value may list several entries, as in "editor.desktop;viewer.desktop;". An entry that
        // is not installed is passed over for the next one, and then for the next list.
        const QStringList ids = keyInGroup(list, group, mimeType).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &id : ids) {
            const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id.trimmed());
            if (!entry.isEmpty())
                return entry;
        }
    }
    return QString();
}

} // namespace

QString MimeFileAssociations::programOfExecLine(const QString &exec)
{
    const QString line = exec.trimmed();
    if (line.startsWith(QLatin1Char('"'))) {
        QString program;
        for (qsizetype i = 1; i < line.size(); ++i) {
            // A backslash takes the following character literally, so an escaped quote does not
            // end the program: "/opt/My \$App/run" %f gives /opt/My $App/run.
            if (line[i] == QLatin1Char('\\') && i + 1 < line.size())
                program.append(line[++i]);
            else if (line[i] == QLatin1Char('"'))
                return program;
            else
                program.append(line[i]);
        }
        return QString(); // an unclosed quote is no program
    }
    return line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
}

QString MimeFileAssociations::executableForSuffix(const QString &suffix)
{
    if (suffix.isEmpty())
        return QString();
    // The file name is made up and need not exist, because MatchExtension looks at the name alone.
    // An unknown suffix yields the default type and is turned away below.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + suffix, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return QString();
    // The type's own name comes before its ancestors, so a C source file is tried as such before
    // it is tried as plain text.
    QStringList candidates{type.name()};
    candidates += type.allAncestors();
    for (const QString &mimeType : std::as_const(candidates)) {
        const QString entry = defaultDesktopEntry(mimeType);
        if (entry.isEmpty())
            continue;
        const QString program = programOfExecLine(keyInGroup(entry, QStringLiteral("Desktop Entry"), QStringLiteral("Exec")));
        // The first type with an installed entry decides. If its program is unusable, no parent
        // type is tried.
        if (program.isEmpty())
            return QString();
        if (QFileInfo(program).isAbsolute())
            return QFileInfo(program).isExecutable() ? program : QString();
        // A bare name such as "editor" is searched for in PATH.
        return QStandardPaths::findExecutable(program);
    }
    return QString();
}

} // namespace Platform
