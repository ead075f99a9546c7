/*
 * Turns the text of an open command into a path and tests separately whether a path may be opened,
 * so taking a path apart checks nothing on disk.
 */
#include "framework/app/openrequest.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString pathOfOpenCommand(const QString &command)
{
    static const QRegularExpression form(QStringLiteral("^\\[(\\w+)\\((.*)\\)\\]$"));
    static const QRegularExpression quoted(QStringLiteral("^\"(.*)\"$"));
    const QRegularExpressionMatch match = form.match(command);
    if (!match.hasMatch() || match.captured(1).compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return QString();
    // For [open("C:\docs\a.txt")] the outer form leaves the argument with its quotes, this one
    // strips them, and the result is C:/docs/a.txt.
    const QRegularExpressionMatch argument = quoted.match(match.captured(2));
    if (!argument.hasMatch())
        return QString();
    QString path = argument.captured(1);
    // Commands may come with either separator.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

bool isOpenableFile(const QString &path, const QStringList &suffixes)
{
    const QFileInfo info(path);
    // Only the text after the last dot counts as the suffix: "a.tar.gz" is matched as "gz".
    return !path.isEmpty() && info.isFile() && suffixes.contains(info.suffix(), Qt::CaseInsensitive);
}
