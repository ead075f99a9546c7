/*
 * Builds a tree of folders from the project's library folders and the folders its designs lie in.
 * rebuild gives each design folder to the first library folder that contains it, splits the
 * remaining path into names, and appendFolderItem turns those names into nested items. The map
 * from path to item is filled along with the rows and answers indexOfFolder, while folderPathAt
 * reads the path stored on the item.
 */
#include "library/directorymodel.h"

#include "library/ifile.h"
#include "library/naturalorder.h"
#include "library/pathhelpers.h"
#include "library/project.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QSet>

DirectoryModel::DirectoryModel(const QSharedPointer<Project> &project, const QIcon &folderIcon)
    : m_project(project)
    , m_folderIcon(folderIcon)
{
    rebuild();
}

DirectoryModel::~DirectoryModel() = default;

void DirectoryModel::rebuild()
{
    clear();
    // clear has deleted the items, so the pointers in the map must go with them. It has also
    // dropped the header, which is set again below.
    m_pathToItem.clear();
    setHorizontalHeaderLabels({QCoreApplication::translate("DirectoryModel", "Directories")});

    QStringList designFolders;
    QSet<QString> seen;
    for (const QSharedPointer<IFile> &file : m_project->files()) {
        const QString path = file->path();
        const qsizetype slash = path.lastIndexOf(u'/');
        const QString folder = slash < 0 ? path : path.left(slash);
        if (!seen.contains(folder)) {
            seen.insert(folder);
            designFolders.append(folder);
        }
    }
    naturalSort(designFolders);

    QStringList libraryFolders = m_project->smartFolders();
    naturalSort(libraryFolders);
    const QStringList missingFolders = m_project->missingFolders();

    for (const QString &folder : std::as_const(libraryFolders)) {
        const QString prefix = joinPath(folder, QString());
        QList<QStringList> nameLists;
        QStringList rest;
        for (const QString &designFolder : std::as_const(designFolders)) {
            if (designFolder == folder || designFolder.startsWith(prefix)) {
                // With the prefix /d/, the design folder /d/flowers/red gives the names flowers
                // and red. The library folder itself gives none, since its own item stands for it.
                if (designFolder.size() > prefix.size())
                    nameLists.append(designFolder.mid(prefix.size()).split(u'/'));
            } else {
                rest.append(designFolder);
            }
        }
        // A design folder is used up by its first match, so it appears once even when library
        // folders are nested. Those left at the end lie in no library folder and get no item.
        designFolders = rest;
        if (missingFolders.contains(folder))
            appendMissingItem(folder);
        else
            appendFolderItem(invisibleRootItem(), folder, nameLists);
    }
}

// Calls itself once per sub-folder. The name lists a, a/b and c give the children a and c, and a
// is passed the remainder b.
void DirectoryModel::appendFolderItem(QStandardItem *parent, const QString &path, const QList<QStringList> &nameLists)
{
    auto *item = new QStandardItem(m_folderIcon, folderDisplayName(path));
    item->setData(path, FolderPathRole);
    parent->appendRow(item);
    m_pathToItem.insert(path, item);

    // Sub-folders grouped by their first name, in the order each first appears.
    QStringList names;
    QHash<QString, QList<QStringList>> remainders;
    for (const QStringList &list : nameLists) {
        const QString &first = list.first();
        if (!remainders.contains(first)) {
            names.append(first);
            remainders.insert(first, {});
        }
        // A list of one name ends at that child. Dropping it here keeps every list non-empty,
        // which first() above relies on.
        if (list.size() > 1)
            remainders[first].append(list.mid(1));
    }
    for (const QString &name : std::as_const(names))
        appendFolderItem(item, joinPath(path, name), remainders.value(name));
}

void DirectoryModel::appendMissingItem(const QString &path)
{
    const QString text = QCoreApplication::translate("DirectoryModel", "%1 [missing]").arg(folderDisplayName(path));
    auto *item = new QStandardItem(m_folderIcon, text);
    item->setData(path, FolderPathRole);
    // The colour is taken at this moment; a changed palette shows only after the next rebuild.
    item->setForeground(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
    invisibleRootItem()->appendRow(item);
    m_pathToItem.insert(path, item);
}

QString DirectoryModel::folderPathAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    return index.data(FolderPathRole).toString();
}

QModelIndex DirectoryModel::indexOfFolder(const QString &path) const
{
    QStandardItem *item = m_pathToItem.value(path);
    return item ? item->index() : QModelIndex();
}
