#pragma once

#include "library/globalsettings.h"
#include "library/relocationplan.h"
#include "tracking/filetypestatistics.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class IFile;
class IProgressAbortListener;
class Project;

// Brings a library into line with its folders on disk, for one operation:
// walks folders for design files, sorts every path into new, missing and
// present, reconnects records whose files were moved or renamed, names the
// library folders that are missing, and applies the result (removing missing
// records on request, adding new ones, some with the notes of a record out of
// reach, refreshing changed ones). None of its
// edits is undoable. Also plans and applies the relocation of a missing
// library folder. GUI thread only; progress steps may process events.
//
// Paths are exact strings: a found file is the folder as given, "/" and the
// path below it, so records and files meet only when made from the same
// folder string.
class ProjectSynchronizer
{
    Q_DECLARE_TR_FUNCTIONS(ProjectSynchronizer)

public:
    // A null listener reports nothing and never cancels. Reload mode rewrites
    // every present record; scan mode only those whose size or time changed.
    ProjectSynchronizer(const QSharedPointer<Project> &project, IProgressAbortListener *listener, bool reloadMode);
    ~ProjectSynchronizer();
    ProjectSynchronizer(const ProjectSynchronizer &) = delete;
    ProjectSynchronizer &operator=(const ProjectSynchronizer &) = delete;

    // Full scan of the library's folders with the design name patterns.
    // Moved records take their new paths at once; everything else waits for
    // applyScanResult. Cancelled during the walk, it leaves nothing behind.
    //
    // Records inside a library folder out of reach (no folder, or showing no
    // design where the library has records) never take new paths, in any
    // scan or relocation plan: while the folder is away nothing tells a move
    // from a copy, and it may come back. A new design that matches such a
    // record gets a record of its own with the same notes, tags and favourite
    // flag instead.
    void scanSmartFolders(const QStringList &patterns);
    // Scan of some folders: finds new and present files and reconnects moved
    // records, but never reports missing ones. A library folder it does not
    // walk is judged by the same rule, where it holds records whose files
    // are gone.
    void scanFolders(const QStringList &folders, const QStringList &patterns);
    // The design files below the folders; entries that are no folders go to
    // `nonFolders`.
    QSet<QString> walkFolders(const QStringList &folders, QStringList &nonFolders);
    // Applies the last scan, then sends the usage statistics (also when
    // cancelled). An Error while adding or refreshing is shown to the user.
    // A missing design whose file is back by now is present: the answer to
    // the removal question may come long after the walk.
    void applyScanResult(bool removeMissing);

    // Compares the records under the old folder with the design files under
    // the new one, and the records of other library folders out of reach.
    // Changes nothing in the library.
    RelocationPlan planRelocation(const QString &oldFolder, const QString &newFolder, const QStringList &patterns);
    // Carries a plan out: moves, removals, then additions. The library's
    // folder list is the caller's business.
    void applyRelocation(const RelocationPlan &plan);

    qint64 missingFileCount() const { return m_missingPaths.size(); }
    int changeCount() const { return m_changedCount + m_addedCount + m_removedCount + m_movedCount; }
    // Folders of the scanned list that are gone, are no folders, or show no
    // design where the library has records: their records are kept.
    QStringList missingFolders() const { return m_missingFolders; }
    // Folders met by the walk that exist but could not be listed; the records
    // inside them count neither as missing nor as moved.
    QStringList unlistableFolders() const { return m_unlistableFolders; }
    bool walkCompleted() const { return m_walkCompleted; }

    int movedCount() const { return m_movedCount; }
    int removedCount() const { return m_removedCount; }
    int addedCount() const { return m_addedCount; }
    int changedCount() const { return m_changedCount; }
    QSet<QString> newPaths() const { return m_newPaths; }
    QSet<QString> missingPaths() const { return m_missingPaths; }
    QSet<QString> presentPaths() const { return m_presentPaths; }
    // The new paths whose records take the notes, tags and favourite flag of
    // a record out of reach.
    QHash<QString, AnnotationCopy> copies() const { return m_copies; }

    // Pairs missing records with new paths (by size, time and name, then by
    // content), gives the records their new paths, takes the pairs out of
    // both sets and returns the new paths of the pairs.
    QSet<QString> reconnectMovedFiles(QSet<QString> &newPaths, QSet<QString> &missingPaths);
    // The pairs old path to new path of both matchers; paired paths leave both sets.
    QHash<QString, QString> matchMovedFiles(QSet<QString> &newPaths, QSet<QString> &missingPaths);
    // Pairs a record and a file when each is the only one with its size and
    // time and their file names are equal. Reads no file contents.
    QHash<QString, QString> matchBySizeAndDate(QSet<QString> &newPaths, QSet<QString> &missingPaths);
    // Pairs records whose digest is known with files of the same MD5, reading
    // only files whose size equals such a record's; among several, the paths
    // sharing the most trailing components win.
    QHash<QString, QString> matchByContent(QSet<QString> &newPaths, QSet<QString> &missingPaths);
    // Gives the records their new paths, without undo.
    void reconnectFiles(const QHash<QString, QString> &moves);

private:
    void reset(const QStringList &patterns);
    // The paths of the project's design records.
    QSet<QString> recordedDesignPaths() const;
    QStringList findMissingFolders(const QStringList &folders, const QStringList &nonFolders,
                                   const QSet<QString> &found, const QSet<QString> &known) const;
    void addNewFiles(const QSet<QString> &paths, const QHash<QString, AnnotationCopy> &copies);
    void removeFiles(const QSet<QString> &paths);
    // Moves the missing designs whose files are there again to the present ones.
    void takeBackReturnedFiles();
    void refreshFiles(const QSet<QString> &paths);
    // Rewrites size and time and clears the digest when they changed (always
    // in reload mode or when `always` is set); false when unchanged or cancelled.
    bool refreshFileInfo(const QSharedPointer<IFile> &file, bool always = false);
    bool isInUnlistableFolder(const QString &path) const;
    void removeUnlistableFrom(QSet<QString> &paths) const;
    // Takes the paths inside the folders out of the set and returns them.
    static QSet<QString> takeInsideFolders(QSet<QString> &paths, const QStringList &folders);
    // The library folders out of reach for this run, whose records stay as
    // they are until the folder comes back or is relocated: those the walk
    // of `walked` found missing, and of the others those holding a record of
    // `gone` (records whose files are gone) where no record of `known` is
    // left and that are no folder or show no design.
    QStringList unreachableLibraryFolders(const QStringList &walked, const QSet<QString> &gone,
                                          const QSet<QString> &known) const;
    bool showsAnyDesign(const QString &folder) const;
    // Pairs new paths with those of the records out of reach that carry
    // notes, tags or the favourite flag; the paths stay new.
    QHash<QString, AnnotationCopy> matchCopies(const QSet<QString> &newPaths, const QSet<QString> &outOfReach);
    void showImporterError(const QString &text) const;

    QSharedPointer<Project> m_project;
    IProgressAbortListener *m_listener;
    bool m_reloadMode;
    int m_movedCount = 0;
    int m_removedCount = 0;
    int m_addedCount = 0;
    int m_changedCount = 0;
    GlobalSettings m_settings;
    FileTypeStatistics m_statistics;
    int m_progressTotal = 0;
    int m_progressIndex = 0;
    // The progress text's translation and total, made once per run.
    QString m_checkingText;
    QString m_progressTotalText;
    QSet<QString> m_newPaths;
    QSet<QString> m_missingPaths;
    QSet<QString> m_presentPaths;
    QHash<QString, AnnotationCopy> m_copies;
    QStringList m_patterns;
    QStringList m_missingFolders;
    QStringList m_unlistableFolders;
    bool m_walkCompleted = false;
};

// The number of equal "/"-separated components at the ends of two paths,
// compared case-sensitively; the part before the first "/" counts as one.
int commonTrailingComponents(const QString &a, const QString &b);
// "size:seconds", the cheap identity of a file.
QString sizeDateSignature(quint64 size, quint64 seconds);
