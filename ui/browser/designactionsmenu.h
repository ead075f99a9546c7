#pragma once

#include <QMenu>
#include <QStringList>

class QAction;

// The context menu of designs in the grid. Designs inside a missing library
// folder can neither be revealed nor opened; revealing is limited to ten
// folders and opening to ten designs. Built once from its arguments.
class DesignActionsMenu : public QMenu
{
    Q_OBJECT

public:
    // copyToUsbAction may be null: the menu then has no copy entry.
    DesignActionsMenu(QWidget *parent, const QStringList &filePaths, const QStringList &missingFolders,
                      const QString &currentFolder, QAction *copyToUsbAction);
    ~DesignActionsMenu() override;

    QStringList revealPaths() const { return m_revealPaths; }

signals:
    void copyToUsbRequested(const QStringList &filePaths);
    void goToFolderRequested(const QString &folder);

private:
    // The first line: the design's file name, or how many are selected.
    void addHeading(const QString &text);
    static void openInDefaultApp(const QStringList &paths);

    QStringList m_revealPaths;
};

// The folder of a design path: the text before its last "/", with "/"
// appended for the root and for a drive ("C:/").
QString designFolderOf(const QString &path);
