/*
 * Keeps folders, records, thread colours and tags as properties, and hands loading and saving to
 * the data model reader and writer. Edits take one of two ways: setValue records an undoable step
 * with a text, while the assign calls store directly and leave the undo stack alone. Records refer
 * to threads by id, so pool and records must agree: checkThreadReferences tests that, and save
 * calls pruneThreadPool first to drop threads without a reference.
 */
#include "library/project.h"

#include "framework/core/error.h"
#include "framework/properties/changebracket.h"
#include "framework/properties/gundostack.h"
#include "framework/properties/propertyserializer.h"
#include "library/datamodelreader.h"
#include "library/datamodelwriter.h"
#include "library/librarykeys.h"
#include "library/naturalorder.h"
#include "library/threadpool.h"

#include <QObject>
#include <QSet>

#include <algorithm>
#include <vector>

Project::Project()
{
    auto *smartFolders = new PropertyStringList(this, QStringList());
    // Not handed to addMember, which is what keeps it out of the library file.
    m_missingFolders = std::make_unique<PropertyStringList>(this, QStringList());
    auto *files = new PropertyListT<File>(this, true, LibraryKeys::FileItem);
    auto *threadPool = new ThreadPool(this);
    auto *allTags = new PropertyStringList(this, QStringList());
    m_smartFolders = addMember(LibraryKeys::SmartFolders, smartFolders);
    m_files = addMember(LibraryKeys::Files, files);
    m_threadPool = addMember(LibraryKeys::ThreadPool, threadPool);
    m_allTags = addMember(LibraryKeys::AllTags, allTags);
}

Project::~Project() = default;

void Project::load(const QString &path)
{
    DataModelReader reader;
    reader.load(this, path);
}

void Project::save(const QString &path)
{
    pruneThreadPool();
    PropertySerializer serializer;
    DataModelWriter::save(serializer, this, path);
}

void Project::clear()
{
    m_smartFolders->assignValue(QStringList());
    m_missingFolders->assignValue(QStringList());
    m_allTags->assignValue(QStringList());
    m_files->assignTypedItems({});
    m_threadPool->clear();
    // Last, since steps left on the stack would bring back values of the library just emptied.
    undoStack()->clear();
}

QStringList Project::smartFolders() const
{
    return m_smartFolders->value();
}

void Project::setSmartFolders(const QStringList &folders, const QString &undoText)
{
    m_smartFolders->setValue(folders, undoText);
}

QList<QSharedPointer<IFile>> Project::files() const
{
    // Copies the pointers, not the records: changing an element changes the library's own record.
    QList<QSharedPointer<IFile>> files;
    files.reserve(m_files->count());
    for (int i = 0; i < m_files->count(); ++i)
        files.append(m_files->sharedAt(i));
    return files;
}

void Project::setFiles(const QList<QSharedPointer<IFile>> &files)
{
    QList<QSharedPointer<File>> records;
    records.reserve(files.size());
    // The cast is unchecked: each element must really be a File, as those from files() are.
    for (const QSharedPointer<IFile> &file : files)
        records.append(file.staticCast<File>());
    m_files->assignTypedItems(records);
}

QStringList Project::allTags() const
{
    return m_allTags->value();
}

void Project::setAllTags(const QStringList &tags)
{
    QStringList sorted = tags;
    naturalSort(sorted);
    m_allTags->assignValue(sorted);
}

void Project::addTag(const QString &tag)
{
    QStringList tags = allTags();
    // The test is case-sensitive: "Rose" and "rose" can both be in the list.
    if (tags.contains(tag))
        return;
    tags.append(tag);
    naturalSort(tags);
    m_allTags->setValue(tags, QStringLiteral("new tag"));
}

void Project::removeTag(const QString &tag)
{
    QStringList tags = allTags();
    tags.removeOne(tag);
    m_allTags->setValue(tags, QStringLiteral("remove tag"));
}

QStringList Project::missingFolders() const
{
    return m_missingFolders->value();
}

void Project::checkThreadReferences() const
{
    // A table over the pool's ids: a hash lookup per thread of every record
    // would cost a tenth of loading the library. Ids far apart (a file made
    // by hand) are looked up in the pool instead of sizing a table by them.
    int highestId = -1;
    for (int i = 0; i < m_threadPool->count(); ++i)
        highestId = std::max(highestId, m_threadPool->sharedAt(i)->id());
    // With 100 threads, ids up to 1424 get a table; a single id of a million switches to pool
    // lookups. An empty pool leaves highestId at -1 and the table at size 0, so the range test
    // below refuses any id. The limit is worked out in 64 bits so that it cannot overflow.
    const bool dense = qint64(highestId) <= 4 * qint64(m_threadPool->count()) + 1024;
    std::vector<bool> known(dense ? size_t(highestId + 1) : 0, false);
    for (int i = 0; dense && i < m_threadPool->count(); ++i) {
        const int id = m_threadPool->sharedAt(i)->id();
        if (id >= 0)
            known[size_t(id)] = true;
    }
    for (int i = 0; i < m_files->count(); ++i) {
        for (const int id : static_cast<const File *>(m_files->PropertyList::at(i))->threadIds()) {
            const bool found = dense ? id >= 0 && id <= highestId && known[size_t(id)] : m_threadPool->containsId(id);
            if (!found)
                throw Error(QObject::tr("Corrupt project: file references unknown thread id %1").arg(id));
        }
    }
}

void Project::pruneThreadPool()
{
    const ChangeBracket bracket;
    // Marks in a table over the pool's ids: a set insert per thread of every
    // record costs more than the rest of a save.
    int highestId = -1;
    for (int i = 0; i < m_threadPool->count(); ++i)
        highestId = std::max(highestId, m_threadPool->sharedAt(i)->id());
    std::vector<bool> marked(size_t(highestId + 1), false);
    for (int i = 0; i < m_files->count(); ++i) {
        for (const int id : static_cast<const File *>(m_files->PropertyList::at(i))->threadIds()) {
            // Ids above the pool's highest have no place in the table and are passed over;
            // reporting unknown ids is left to checkThreadReferences.
            if (id >= 0 && id <= highestId)
                marked[size_t(id)] = true;
        }
    }
    QSet<int> used;
    for (int id = 0; id <= highestId; ++id) {
        if (marked[size_t(id)])
            used.insert(id);
    }
    // With threads 0 to 3 in the pool and records naming 0 and 3, used is {0, 3} and threads 1 and
    // 2 go.
    m_threadPool->retainThreads(used);
}
