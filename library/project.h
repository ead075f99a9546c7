#pragma once

#include "framework/properties/gproject.h"
#include "framework/properties/propertylistt.h"
#include "framework/properties/propertystringlist.h"
#include "library/file.h"
#include "library/iproject.h"

#include <memory>

class ThreadPool;

// The root of one library and the owner of its undo stack. Members, in the
// order the library file lists them: "preset_collections" (the framework's,
// always empty here), "smart_folders", "files", "thread_pool", "all_tags".
// The list of missing folders is kept beside them and never saved.
// Always held through QSharedPointer.
class Project : public IProject, public GProject
{
public:
    Project();
    ~Project() override;

    void load(const QString &path) override;
    void save(const QString &path) override;
    void clear() override;
    QStringList smartFolders() const override;
    void setSmartFolders(const QStringList &folders, const QString &undoText) override;
    QList<QSharedPointer<IFile>> files() const override;
    void setFiles(const QList<QSharedPointer<IFile>> &files) override;
    QStringList allTags() const override;
    void setAllTags(const QStringList &tags) override;
    void addTag(const QString &tag) override;
    void removeTag(const QString &tag) override;

    PropertyStringList *smartFoldersProperty() const { return m_smartFolders; }
    QStringList missingFolders() const;
    // The library controller stores the missing folders here, without undo.
    PropertyStringList *missingFoldersProperty() const { return m_missingFolders.get(); }
    PropertyListT<File> *fileList() const { return m_files; }
    ThreadPool *threadPool() const { return m_threadPool; }
    PropertyStringList *allTagsProperty() const { return m_allTags; }

    // Raises Error at the first record that names an id the pool lacks.
    void checkThreadReferences() const;
    // Drops the threads that no record uses.
    void pruneThreadPool();

private:
    // No struct member: owned here and gone before the GProject part deletes
    // the undo stack and the registered members.
    std::unique_ptr<PropertyStringList> m_missingFolders;
    PropertyStringList *m_smartFolders = nullptr;
    PropertyListT<File> *m_files = nullptr;
    ThreadPool *m_threadPool = nullptr;
    PropertyStringList *m_allTags = nullptr;
};
