#pragma once

#include <QHash>
#include <QIcon>
#include <QSharedPointer>
#include <QStandardItemModel>

class Project;

// The Folders panel's tree: one top-level item per library folder, below it
// the sub-folders on the way to the folders that hold designs, and a greyed
// item for a library folder missing on disk. Each item carries its folder
// path under FolderPathRole. The panel rebuilds it when the library changes;
// the model watches nothing itself.
class DirectoryModel : public QStandardItemModel
{
public:
    static constexpr int FolderPathRole = Qt::UserRole + 1;

    // The panel passes the themed folder icon; the library itself draws no icons.
    explicit DirectoryModel(const QSharedPointer<Project> &project, const QIcon &folderIcon = QIcon());
    ~DirectoryModel() override;

    void rebuild();
    // Empty for an invalid index.
    QString folderPathAt(const QModelIndex &index) const;
    // The item whose path is exactly this one; invalid when there is none.
    QModelIndex indexOfFolder(const QString &path) const;

private:
    void appendFolderItem(QStandardItem *parent, const QString &path, const QList<QStringList> &nameLists);
    void appendMissingItem(const QString &path);

    QSharedPointer<Project> m_project;
    QHash<QString, QStandardItem *> m_pathToItem;
    QIcon m_folderIcon;
};
