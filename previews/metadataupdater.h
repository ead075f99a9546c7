#pragma once

#include "library/imetadataupdater.h"
#include "previews/designmetadata.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSharedPointer>

class IFile;
class Project;

// The one writer of what the preview workers learned about each design
// (digest, name, size, stitch count, thread colours) into the library's
// records. While a library operation rebuilds the library it holds results
// back until flushed; results for a file that changed on disk after it was
// read are dropped, and a design read well from a file rewritten since its
// record was made gives the record the file's size, time and digest too, as
// a rescan of the file would; during a preview sweep it saves now and then,
// so that a long sweep's work is not lost when the program ends.
class MetaDataUpdater : public QObject, public IMetaDataUpdater
{
    Q_OBJECT

public:
    static constexpr qint64 autosaveIntervalMs = 60000;
    static constexpr int autosaveChangeThreshold = 500;

    // isBusy: results are held back; saveProject: saves the library;
    // autosaveAllowed: an automatic save may run now. All three are needed.
    MetaDataUpdater(const QSharedPointer<Project> &project, std::function<bool()> isBusy,
                    std::function<bool()> saveProject, std::function<bool()> autosaveAllowed,
                    QObject *parent = nullptr);
    ~MetaDataUpdater() override;

    void flush() override;
    void forgetFileIndex() override;

    // Since the last sweep start.
    int processedCount() const { return m_processedCount; }
    int formatErrorCount() const { return m_formatErrorCount; }
    // Since the last automatic save, sweep start or sweep end.
    int changesSinceSave() const { return m_changesSinceSave; }
    int pendingCount() const { return int(m_pending.size()); }

    // Monotonic milliseconds for the autosave interval; tests pass their own.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock);

signals:
    // The record of the design read under the path key now keeps the digest
    // that read found.
    void digestStored(QByteArray pathKey);

public slots:
    void applyMetadata(const DesignMetaData &metadata);
    void onDesignProcessed(const QByteArray &requestKey, const QByteArray &contentHash, qulonglong statFileSize,
                           qulonglong statModificationDate);
    void onPreviewWorkStarted();
    void onPreviewWorkFinished();

private:
    struct PendingUpdate
    {
        enum Kind { ContentHash = 0, Metadata = 1 };
        int kind = Metadata;
        DesignMetaData metadata;
        QByteArray requestKey;
        QByteArray contentHash;
        quint64 statFileSize = 0;
        quint64 statModificationDate = 0;
    };

    void applyMetadataNow(const DesignMetaData &metadata);
    void applyContentHashNow(const QByteArray &requestKey, const QByteArray &contentHash, quint64 statFileSize,
                             quint64 statModificationDate);
    // The file at the path, as it is now, has the size and time a read saw.
    static bool fileIsAsRead(const QString &path, quint64 statFileSize, quint64 statModificationDate);
    QSharedPointer<IFile> findFile(const QString &path);
    void markModified();
    void noteChangeApplied();

    QSharedPointer<Project> m_project;
    std::function<bool()> m_isBusy;
    std::function<bool()> m_saveProject;
    std::function<bool()> m_autosaveAllowed;
    QList<PendingUpdate> m_pending;
    QHash<QString, QSharedPointer<IFile>> m_fileIndex;
    int m_processedCount = 0;
    int m_formatErrorCount = 0;
    int m_changesSinceSave = 0;
    Clock m_clock;
    // Clock reading at the sweep start or the last automatic save; -1 while
    // no sweep runs.
    qint64 m_autosaveStart = -1;
};
