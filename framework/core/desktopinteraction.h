#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Shows files in the desktop's file manager and opens files in the
// program associated with their type. No state; what the desktop could not
// show is returned to the caller, who tells the user.
class DesktopInteraction
{
    Q_DECLARE_TR_FUNCTIONS(DesktopInteraction)

public:
    // Text for buttons and menu entries that reveal files.
    static QString revealInExplorerText();
    // Selects the existing paths, one file-manager window per folder, and
    // opens the folders of paths that no longer exist. Returns, in native
    // form, the paths and folders that nothing on the desktop could show.
    // The parent is unused.
    static QStringList revealInExplorer(QWidget *parent, const QStringList &paths);
    static QStringList revealFileInExplorer(QWidget *parent, const QString &path);
    // Opens the file at the line in the editor associated with its type, or
    // with its default application. The editor string, when given, receives
    // the program started, or "default".
    static bool openInEditor(const QString &path, int line, QString *editor = nullptr);
    // The program associated with the extension (given without the dot), or empty.
    static QString associatedExecutable(const QString &extension);

    struct RevealGroup
    {
        QString folder;
        QStringList paths; // absolute, in input order
    };
    struct RevealPlan
    {
        // Folders of missing paths, except folders that get a group anyway.
        QStringList foldersToOpen;
        // Existing paths by folder, in order of each folder's first path.
        QList<RevealGroup> groups;
    };
    static RevealPlan planReveal(const QStringList &paths);

    struct Command
    {
        QString program;
        QStringList arguments;
    };
    // What to start for a group the file manager could not show.
    static Command explorerSelectCommand(const QString &path);
    // How the given editor program opens a file at a line; nothing for an
    // editor without a known command line.
    static std::optional<Command> editorCommand(const QString &executable, const QString &path, int line);
    // The suffix whose association decides the editor (web pages go to the
    // program of ".js" files).
    static QString editorSuffix(const QString &path);
};
