#pragma once

#include "framework/properties/observer.h"
#include "library/ifiltermodel.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <functional>

class Project;

// The designs of one library that pass the folder, tag, file-type, size,
// search-text and favourites criteria, in library order. It follows the
// library through the change manager: a design whose path or size changes is
// placed or dropped on its own, without a pass over the whole library, and
// while a preview fill runs such changes are gathered and applied at most
// every 250 ms, so the grid is not rebuilt for every design read.
class FilterModel : public IFilterModel, public Observer
{
    Q_OBJECT

public:
    // sweepRunning tells whether a preview fill runs; when empty, none does.
    explicit FilterModel(const QSharedPointer<Project> &project, std::function<bool()> sweepRunning = {});
    ~FilterModel() override;

    void setDirectory(const QString &path) override;
    void setTags(const QStringList &tags) override;
    void setFileType(const QString &suffix) override;
    void setSizeRange(const QSizeF &minimum, const QSizeF &maximum, bool includeRotated) override;
    void setSearchExpression(const QString &text) override;
    void setFavoritesOnly(bool favoritesOnly) override;
    void refresh() override;
    void beginUpdate() override;
    void endUpdate() override;
    QString directory() const override { return m_directory; }
    QStringList tags() const override { return m_tags; }
    QList<QSharedPointer<IFile>> filteredFiles() const override { return m_filtered; }
    int directoryFileCount() const override { return m_folderFileCount; }

    // Whether the design passes every criterion as they are set now.
    bool accepts(const IFile &file) const;

    void observableChanged(Observable *observable) override;

private:
    bool passesFolder(const IFile &file, const QStringList &missingFolders) const;
    bool passesOthers(const IFile &file) const;
    bool fitsSize(double width, double height) const;
    void watchFiles();
    void recompute();
    bool updateFile(const QSharedPointer<IFile> &file);
    void flushPending();

    QSharedPointer<Project> m_project;
    QString m_directory;
    // The folder with one trailing "/", compared against design paths.
    QString m_prefix;
    QStringList m_tags;
    QString m_fileType;
    // "." + m_fileType, the suffix a passing path ends with.
    QString m_fileSuffix;
    QRegularExpression m_expression;
    QSizeF m_minimumSize{-1, -1};
    QSizeF m_maximumSize{-1, -1};
    bool m_includeRotated = false;
    bool m_favoritesOnly = false;
    bool m_updating = false;
    QList<QSharedPointer<IFile>> m_filtered;
    QSet<const IFile *> m_filteredSet;
    int m_folderFileCount = 0;
    QHash<Observable *, QSharedPointer<IFile>> m_watchedProperties;
    QTimer m_batchTimer;
    QHash<const IFile *, QSharedPointer<IFile>> m_pendingFiles;
    std::function<bool()> m_sweepRunning;
};
