#pragma once

#include <QMenu>

// The context menu of a folder in the folders panel: "Open in File Manager",
// disabled for a folder that is missing.
class FolderActionsMenu : public QMenu
{
    Q_OBJECT

public:
    FolderActionsMenu(QWidget *parent, const QString &folderPath, bool folderMissing);
    ~FolderActionsMenu() override;
};
