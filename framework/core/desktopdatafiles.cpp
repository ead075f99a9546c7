/*
 * Writes desktop integration files and produces the text that goes into them. writeWhenChanged
 * compares before it writes and reports the outcome, by which a caller can tell whether
 * refreshDatabase is needed. The escaping functions and mimePackage only build text and touch no
 * file.
 */
#include "framework/core/desktopdatafiles.h"

#include "framework/core/boundedtoolrun.h"
#include "framework/core/glogstream.h"
#include "framework/core/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace DesktopDataFiles {

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

WriteOutcome writeWhenChanged(const QString &path, const QByteArray &content, const char *logCategory)
{
    // One byte more than the content tells a longer file apart.
    QString reason;
    const std::optional<RegularFile> existing = RegularFile::read(path, content.size() + 1, &reason);
    if (existing && existing->bytes == content)
        return WriteOutcome::Unchanged;
    // A FIFO, a device or a folder in its place is not the program's to
    // replace (nor one it could not read).
    if (!existing && QFileInfo::exists(path)) {
        gWarning(logCategory) << path << "is left as it is:" << reason;
        return WriteOutcome::Failed;
    }
    // The folder is made only once a write is certain to be tried; an unchanged file returns
    // earlier.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        gWarning(logCategory) << "cannot create the folder of" << path;
        return WriteOutcome::Failed;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure at any of
    // these steps leaves the earlier file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        gWarning(logCategory) << "cannot write" << path << file.errorString();
        return WriteOutcome::Failed;
    }
    return WriteOutcome::Written;
}

void refreshDatabase(const QString &tool, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    // A tool that is not installed is skipped silently.
    if (!program.isEmpty())
        BoundedToolRun::start(program, {folder});
}

QString entryEscaped(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    // A single pass over the input, so the backslashes added here are not escaped again.
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString execQuoted(const QString &path)
{
    QString quoted;
    for (const QChar c : path) {
        // These four keep a special meaning inside double quotes, hence the backslash before them.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // The second escaping doubles the backslashes of the first: "$" becomes "\$" and then "\\$",
    // and a single backslash in the path ends up as four. The order follows the reader, which
    // undoes the entry's escaping first and the quoting after it.
    return entryEscaped(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QByteArray mimePackage(const QList<MimeType> &types)
{
    QString package = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    // Every inserted text is escaped for XML, and the arg calls with two values fill both places
    // in one pass, so a "%2" within a type's name is not taken for a place to fill.
    for (const MimeType &type : types) {
        package += QStringLiteral("  <mime-type type=\"%1\">\n    <comment>%2</comment>\n")
                       .arg(type.name.toHtmlEscaped(), type.comment.toHtmlEscaped());
        for (const auto &[language, text] : type.translatedComments)
            package += QStringLiteral("    <comment xml:lang=\"%1\">%2</comment>\n")
                           .arg(language.toHtmlEscaped(), text.toHtmlEscaped());
        for (const QString &suffix : type.suffixes)
            package += QStringLiteral("    <glob pattern=\"*%1\"/>\n").arg(suffix.toHtmlEscaped());
        package += QLatin1String("  </mime-type>\n");
    }
    package += QLatin1String("</mime-info>\n");
    // The bytes must match the encoding that the XML declaration names.
    return package.toUtf8();
}

} // namespace DesktopDataFiles
