/*
 * Holds one design's record as property members that a shared schema ties to library keys. Getters
 * read a property's value. Setters for data that comes from the file itself use assignValue(),
 * while those for notes, tags and the favourite flag use setValue() with a text naming the change.
 * Threads are kept as plain ids and turned into objects through the owning project's pool each
 * time they are read.
 */
#include "library/file.h"

#include "framework/core/glogstream.h"
#include "library/datamodelbootstrap.h"
#include "library/librarykeys.h"
#include "library/naturalorder.h"
#include "library/project.h"
#include "library/threadpool.h"

// A new record has a size of -1 by -1, meaning not known yet, and zero stitches, so hasStitches()
// is false until a count is set.
File::File(Project *project)
    : PropertyStructStatic(project)
    , m_path(project, QString())
    , m_fileSize(project, 0)
    , m_modificationDate(project, 0)
    , m_contentHash(project, QString())
    , m_name(project, QString())
    , m_designSize(project, QSizeF(-1, -1))
    , m_stitchCount(project, 0)
    , m_threads(project, QList<int>())
    , m_notes(project, QString())
    , m_tags(project, QStringList())
    , m_favorite(project, false)
{
    // The members are built knowing only the project; this makes the record their parent. A
    // virtual call in a constructor resolves to this class, so a subclass's own schema would not
    // be used here.
    for (const PropertyStructSchema::Entry &entry : schema().entries())
        entry.accessor(this)->setParent(this);
}

File::~File()
{
    // The destructor body runs before the members are destroyed, so each property is still alive
    // when its parent is cleared.
    for (const PropertyStructSchema::Entry &entry : schema().entries())
        entry.accessor(this)->setParent(nullptr);
}

Project *File::owningProject() const
{
    // The cast is unchecked and relies on the constructor accepting nothing but a Project.
    return static_cast<Project *>(project());
}

QString File::path() const
{
    return m_path.value();
}

void File::setPath(const QString &path)
{
    m_path.assignValue(path);
}

Property *File::pathProperty()
{
    return &m_path;
}

quint64 File::fileSize() const
{
    return m_fileSize.value();
}

void File::setFileSize(quint64 size)
{
    m_fileSize.assignValue(size);
}

Property *File::fileSizeProperty()
{
    return &m_fileSize;
}

quint64 File::modificationDate() const
{
    return m_modificationDate.value();
}

void File::setModificationDate(quint64 seconds)
{
    m_modificationDate.assignValue(seconds);
}

Property *File::modificationDateProperty()
{
    return &m_modificationDate;
}

QByteArray File::contentHash() const
{
    // The digest is stored as hex text: the bytes 0A FF are kept as "0aff" and turned back here.
    // An empty text gives an empty digest.
    return QByteArray::fromHex(m_contentHash.value().toUtf8());
}

void File::setContentHash(const QByteArray &digest)
{
    m_contentHash.assignValue(QString::fromUtf8(digest.toHex()));
}

Property *File::contentHashProperty()
{
    return &m_contentHash;
}

QString File::name() const
{
    return m_name.value();
}

void File::setName(const QString &name)
{
    m_name.assignValue(name);
}

Property *File::nameProperty()
{
    return &m_name;
}

QSizeF File::designSize() const
{
    return m_designSize.value();
}

void File::setDesignSize(const QSizeF &size)
{
    m_designSize.assignValue(size);
}

Property *File::designSizeProperty()
{
    return &m_designSize;
}

int File::stitchCount() const
{
    return m_stitchCount.value();
}

void File::setStitchCount(int count)
{
    m_stitchCount.assignValue(count);
}

Property *File::stitchCountProperty()
{
    return &m_stitchCount;
}

// Resolves the stored ids in order. An id the pool does not know is skipped with a warning, so
// with ids 4, 9 and 7 and no thread 9 the result has two entries, and positions need not match
// threadIds().
QList<QSharedPointer<IThread>> File::threads() const
{
    const ThreadPool *pool = owningProject()->threadPool();
    QList<QSharedPointer<IThread>> threads;
    for (const int id : m_threads.value()) {
        const QSharedPointer<Thread> thread = pool->threadById(id);
        if (thread)
            threads.append(thread);
        else
            gWarning("File") << "unresolved thread id" << id << "in" << path();
    }
    return threads;
}

void File::setThreads(const QList<QSharedPointer<IThread>> &threads)
{
    ThreadPool *pool = owningProject()->threadPool();
    QList<int> ids;
    ids.reserve(threads.size());
    // Looks up each thread by colour, colour name and chart, and stores the id this project's pool
    // gives it. The pointers are dereferenced unchecked, so none may be null.
    for (const QSharedPointer<IThread> &thread : threads)
        ids.append(pool->findOrAddThread(thread->color(), thread->colorName(), thread->chart())->id());
    setThreadIds(ids);
}

// Ids are not checked against the pool here; an unknown one shows up only when threads() resolves
// it.
void File::setThreadIds(const QList<int> &ids)
{
    m_threads.assignValue(ids);
}

Property *File::threadsProperty()
{
    return &m_threads;
}

const QList<int> &File::threadIds() const
{
    return m_threads.constValue();
}

QString File::notes() const
{
    return m_notes.value();
}

void File::setNotes(const QString &notes)
{
    m_notes.setValue(notes, QStringLiteral("change notes"));
}

Property *File::notesProperty()
{
    return &m_notes;
}

QStringList File::tags() const
{
    return m_tags.value();
}

// Keeps the order it is given; addTag() is the one that sorts.
void File::setTags(const QStringList &tags)
{
    m_tags.setValue(tags, QStringLiteral("update file tags"));
}

void File::addTag(const QString &tag)
{
    QStringList tags = m_tags.value();
    tags.append(tag);
    naturalSort(tags);
    m_tags.setValue(tags, QStringLiteral("add tag"));
}

void File::removeTag(const QString &tag)
{
    QStringList tags = m_tags.value();
    // Removing an entry leaves the others in order, so no new sort is needed. A tag that is not in
    // the list leaves it as it was.
    tags.removeOne(tag);
    m_tags.setValue(tags, QStringLiteral("remove tag"));
}

Property *File::tagsProperty()
{
    return &m_tags;
}

bool File::isFavorite() const
{
    return m_favorite.value();
}

void File::setFavorite(bool favorite)
{
    m_favorite.setValue(favorite, favorite ? QStringLiteral("mark as favorite") : QStringLiteral("clear favorite flag"));
}

Property *File::favoriteProperty()
{
    return &m_favorite;
}

void File::copyUserAnnotations(const IFile &source)
{
    m_notes.assignValue(source.notes());
    m_tags.assignValue(source.tags());
    m_favorite.assignValue(source.isFavorite());
}

void File::copyDesignDetails(const IFile &source)
{
    m_name.assignValue(source.name());
    m_designSize.assignValue(source.designSize());
    m_stitchCount.assignValue(source.stitchCount());
    // Passes thread objects rather than ids, because the source may belong to another project,
    // whose ids mean nothing in this pool.
    setThreads(source.threads());
}

bool File::hasStitches() const
{
    return stitchCount() > 0;
}

QString File::sortKey() const
{
    return path();
}

bool File::sortsBefore(const QString &key) const
{
    // Strictly less, so a record does not sort before its own key.
    return naturalCompare(sortKey(), key) < 0;
}

const PropertyStructSchema &File::schema() const
{
    // Built on the first call and shared by all records, since it holds member pointers and not
    // objects; that is why its users pass a record to accessor(). A new property member must be
    // listed here too, or the constructor will not give it a parent.
    static const PropertyStructSchema schema({
        field(&File::m_path, LibraryKeys::AbsoluteFilePath),
        field(&File::m_fileSize, LibraryKeys::FileSize),
        field(&File::m_modificationDate, LibraryKeys::ModificationDate),
        field(&File::m_contentHash, LibraryKeys::ContentHash),
        field(&File::m_name, LibraryKeys::Name),
        field(&File::m_designSize, LibraryKeys::DesignSize),
        field(&File::m_stitchCount, LibraryKeys::StitchCount),
        field(&File::m_threads, LibraryKeys::Threads),
        field(&File::m_notes, LibraryKeys::Notes),
        field(&File::m_tags, LibraryKeys::Tags),
        field(&File::m_favorite, LibraryKeys::IsFavorite),
    });
    return schema;
}

const PropertyStructStatic *File::prototype() const
{
    return filePrototype();
}
