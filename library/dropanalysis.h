#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <chrono>

class IFile;

// Dropped design files of one folder that lies outside the library.
struct DropFolderGroup
{
    QString folder;
    QStringList files; // in drop order
    // Filled by the caller from countDesignFiles.
    int designCount = 0;
    bool truncated = false;
};

// What dropped folders and files mean for the library. Every dropped folder
// lands in exactly one of the five folder lists, every dropped design file in
// one group or in knownDesignFiles; other files are left out. Paths are in
// clean form (cleanPath), lists keep the drop order and repeat what was
// dropped twice.
struct DropAnalysis
{
    QStringList newFolders;
    // Ordered by folder, case-sensitively.
    QList<DropFolderGroup> designFolderGroups;
    // Files whose folder is, or lies in, a library folder or a new folder.
    QStringList knownDesignFiles;
    // Folders equal to a library folder or inside one.
    QStringList knownFolders;
    // Folders equal to a missing library folder: it is back.
    QStringList returnedFolders;
    // A dropped folder and the one library folder of its name, which is missing.
    QList<QPair<QString, QString>> relocationOffers;
    // Folders whose name several library folders share, one of them missing.
    QStringList ambiguousFolders;

    bool isEmpty() const;
};

// Classifies dropped paths against the library's folders by their strings;
// reads no folder and changes nothing.
DropAnalysis analyseDroppedPaths(const QStringList &droppedFolders, const QStringList &droppedFiles,
                                 const QStringList &libraryFolders, const QStringList &patterns,
                                 const QStringList &missingFolders);

// The number of design files below the folder, at most 1000. Stops early at
// 1000 designs or once the time budget (checked every 512 entries) is spent;
// `truncated` then tells whether the number is only a lower bound.
int countDesignFiles(const QString &folder, const QStringList &patterns, bool *truncated);
int countDesignFiles(const QString &folder, const QStringList &patterns, bool *truncated,
                     std::chrono::milliseconds timeBudget);

// The record of the design file at the path: first by the exact clean path,
// then by the same file reached through another form of the path (letter
// case, a link). Null when there is none.
QSharedPointer<IFile> findLibraryFile(const QList<QSharedPointer<IFile>> &files, const QString &path);

// The name shown for a folder in drop and relocation questions.
QString dropFolderDisplayName(const QString &folder);

// Lower-case suffixes of name patterns ("*.PES" gives "pes").
QSet<QString> designSuffixSet(const QStringList &patterns);
// The name by which folders are matched: the short name, composed and case-folded.
QString folderMatchKey(const QString &path);
// True when the path equals one of the folders or lies inside one.
bool isWithinAnyFolder(const QString &path, const QStringList &folders);
