/*
 * Shows files in the file manager and opens them in an editor at a given line. Revealing runs in
 * two stages: planReveal sorts the paths into groups and plain folders without opening anything,
 * then revealInExplorer carries the plan out and returns what could not be shown. Opening asks the
 * platform which program belongs to the suffix, and editorCommand turns a known editor into a
 * command line; otherwise the default application gets the file.
 */
#include "framework/core/desktopinteraction.h"

#include "platform/fileassociations.h"
#include "platform/filemanager.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {

bool openWithDefaultApplication(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool start(const DesktopInteraction::Command &command)
{
    // Detached, so the started program outlives this one; the result tells only whether it
    // started.
    return QProcess::startDetached(command.program, command.arguments);
}

} // namespace

QString DesktopInteraction::revealInExplorerText()
{
    return tr("Show in File Manager");
}

DesktopInteraction::RevealPlan DesktopInteraction::planReveal(const QStringList &paths)
{
    // With /a/x and /a/y present and /b/z missing from an existing /b, the plan has one group for
    // /a holding both files, and /b as a folder to open.
    RevealPlan plan;
    QStringList missingFolders;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.exists()) {
            const QString folder = info.absolutePath();
            // A linear search keeps the groups in the order in which their folders first appear.
            auto group = std::find_if(plan.groups.begin(), plan.groups.end(),
                                      [&](const RevealGroup &g) { return g.folder == folder; });
            if (group == plan.groups.end())
                plan.groups.append({folder, {info.absoluteFilePath()}});
            else
                group->paths.append(info.absoluteFilePath());
        } else if (QFileInfo(info.absolutePath()).exists() && !missingFolders.contains(info.absolutePath())) {
            // A missing file is replaced by its folder, listed once however many of its files are
            // gone; when the folder is missing too, the path drops out of the plan.
            missingFolders.append(info.absolutePath());
        }
    }
    // Checked only after all paths are sorted, since a later path may still create a group for the
    // same folder, and showing that group opens the folder anyway.
    for (const QString &folder : std::as_const(missingFolders)) {
        const bool grouped = std::any_of(plan.groups.cbegin(), plan.groups.cend(),
                                         [&](const RevealGroup &g) { return g.folder == folder; });
        if (!grouped)
            plan.foldersToOpen.append(folder);
    }
    return plan;
}

QStringList DesktopInteraction::revealInExplorer(QWidget *, const QStringList &paths)
{
    QStringList notShown;
    const RevealPlan plan = planReveal(paths);
    for (const QString &folder : plan.foldersToOpen) {
        if (!openWithDefaultApplication(folder))
            notShown.append(QDir::toNativeSeparators(folder));
    }
    for (const RevealGroup &group : plan.groups) {
        QStringList nativePaths;
        for (const QString &path : group.paths)
            nativePaths.append(QDir::toNativeSeparators(path));
        if (Platform::fileManager().showItems(QDir::toNativeSeparators(group.folder), nativePaths))
            continue;
        // The fallback selects just the group's first file. There is one, because a group is
        // created together with a path.
        Command fallback = explorerSelectCommand(group.paths.first());
        // Empty where no such program is found, for instance outside Windows; the group's paths
        // are then reported as not shown.
        fallback.program = QStandardPaths::findExecutable(fallback.program);
        if (!fallback.program.isEmpty() && start(fallback))
            continue;
        notShown.append(nativePaths);
    }
    return notShown;
}

QStringList DesktopInteraction::revealFileInExplorer(QWidget *parent, const QString &path)
{
    return revealInExplorer(parent, {path});
}

DesktopInteraction::Command DesktopInteraction::explorerSelectCommand(const QString &path)
{
    return {QStringLiteral("explorer"), {QStringLiteral("/select,"), QDir::toNativeSeparators(path)}};
}

QString DesktopInteraction::associatedExecutable(const QString &extension)
{
    return Platform::fileAssociations().executableForSuffix(extension);
}

QString DesktopInteraction::editorSuffix(const QString &path)
{
    // Lower case first, so "page.HTM" also counts as a web page and is looked up under "js", the
    // program for scripts, and not the one that displays pages.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm") || suffix == QLatin1String("xhtml"))
        return QStringLiteral("js");
    return suffix;
}

std::optional<DesktopInteraction::Command> DesktopInteraction::editorCommand(const QString &executable,
                                                                             const QString &path, int line)
{
    const QString nativePath = QDir::toNativeSeparators(path);
    const QString lineText = QString::number(line);
    const QString pathAtLine = nativePath + QLatin1Char(':') + lineText;
    if (executable.endsWith(QLatin1String("\\Code.exe"), Qt::CaseInsensitive))
        return Command{executable, {QStringLiteral("-g"), pathAtLine}};
    if (executable.contains(QLatin1String("\\bin\\phpstorm"), Qt::CaseInsensitive)
        || executable.contains(QLatin1String("\\bin\\webstorm"), Qt::CaseInsensitive))
        return Command{executable, {QStringLiteral("--line"), lineText, nativePath}};
    if (executable.endsWith(QLatin1String("\\notepad++.exe"), Qt::CaseInsensitive))
        return Command{executable, {nativePath, QStringLiteral("-n") + lineText}};
    if (executable.endsWith(QLatin1String("sublime_text.exe"))) {
        QString program = executable;
        // The command-line helper in the same folder is started instead, as it takes the path:line
        // form.
        program.replace(QLatin1String("sublime_text.exe"), QLatin1String("subl.exe"));
        return Command{program, {pathAtLine}};
    }
    // No value tells openInEditor to use the default application, which does not receive the line.
    return std::nullopt;
}

bool DesktopInteraction::openInEditor(const QString &path, int line, QString *editor)
{
    // -1 stands for no particular line; the editor's name is then not reported.
    if (line == -1)
        return openWithDefaultApplication(path);
    QString ownEditor;
    // Refers to the caller's string or to a local one, so the code below can set it without
    // testing the pointer.
    QString &target = editor ? *editor : ownEditor;
    const QString executable = associatedExecutable(editorSuffix(path));
    if (const std::optional<Command> command = editorCommand(executable, path, line)) {
        target = executable;
        start(*command);
        return true;
    }
    // Whatever program the association names, the default application opens the file.
    if (target.isEmpty())
        target = QStringLiteral("default");
    return openWithDefaultApplication(path);
}
