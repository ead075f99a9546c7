#pragma once

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class IAbortCheck;

// Tells which files below a set of folders were added, modified or removed
// since the last look. Nothing is subscribed to: each refresh lists the
// folders completely and compares modification time and size with the
// snapshot of the previous refresh. A refresh runs in the caller's thread
// (`refresh`) or on the global thread pool (`refreshAsync`), one background
// refresh at a time; requests made meanwhile merge into one follow-up.
class FileWatcher : public QObject
{
    Q_OBJECT

public:
    struct FileState
    {
        QDateTime lastModified;
        qint64 size = -1;
        QString path;
    };
    using Snapshot = QHash<QString, FileState>;

    struct FileChanges
    {
        FileChanges() = default;
        FileChanges(const QStringList &added, const QStringList &modified, const QStringList &removed,
                    const QStringList &files);

        QStringList added;
        QStringList modified;
        QStringList removed;
        // Every file found now, in the order found.
        QStringList files;
        // Watched folders that are gone and folders below them that exist
        // but could not be listed: their files count as removed, and the
        // owner can tell that apart from a deletion.
        QStringList unlistedFolders;
        bool aborted = true;
    };

    // The input of one refresh, copied whole into a background refresh.
    struct ScannerData
    {
        QStringList paths;
        QStringList namePatterns;
        QStringList excludePatterns;
        QStringList excludedDirectoryNames;
        IAbortCheck *abortCheck = nullptr;
        Snapshot snapshot;
    };

    class RefreshResult
    {
    public:
        FileChanges changes;
        Snapshot snapshot;
    };

    FileWatcher();
    // Waits for a running background refresh, whose result is dropped.
    ~FileWatcher() override;

    void setPaths(const QStringList &paths);
    // No test for duplicates: a folder added twice is listed twice.
    void addPath(const QString &path);
    // Removes every occurrence; returns how many there were.
    int removePath(const QString &path);
    QStringList paths() const { return m_data.paths; }
    void setFilters(const QStringList &namePatterns, const QStringList &excludePatterns,
                    const QStringList &excludedDirectoryNames);
    // Asked from a pool thread during a background refresh: it must answer
    // from any thread. Not owned.
    void setAbortCheck(IAbortCheck *check);

    // The refresh itself; touches nothing but its argument.
    static RefreshResult scan(const ScannerData &data);

public slots:
    void refresh();
    void refreshAsync();
    // The end of a background refresh; connected internally.
    void asyncRefreshFinished();

signals:
    void filesChanged(const FileWatcher::FileChanges &changes);

private:
    void apply(const RefreshResult &result);

    bool m_refreshPending = false;
    QFutureWatcher<RefreshResult> m_resultWatcher;
    ScannerData m_data;
};

Q_DECLARE_METATYPE(FileWatcher::FileChanges)
