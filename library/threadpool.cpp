/*
 * Keeps the thread list together with two tables over it, key to id and id to thread, and a
 * counter for the next id. findOrAddThread updates all of them together, whereas rebuildIndex
 * derives tables and counter from the list after threads came in another way. Keys are computed
 * when a thread is indexed, so changing a pooled thread's colour, name or chart leaves the old key
 * in place until the tables are rebuilt.
 */
#include "library/threadpool.h"

#include "framework/core/error.h"
#include "library/librarykeys.h"
#include "library/project.h"

#include <QObject>

#include <limits>

namespace {

// Keeps the parts of a key apart: without it, name "ab" with chart "c" and name "a" with chart
// "bc" would share one key.
constexpr QChar KeySeparator(0x1f);
// The next id after this one would not fit an int.
constexpr int LastUnusableId = std::numeric_limits<int>::max();

} // namespace

ThreadPool::ThreadPool(Project *project)
    : PropertyListT<Thread>(project, false, LibraryKeys::ThreadItem)
    , m_project(project)
{
}

ThreadPool::~ThreadPool()
{
    m_threadsById.clear();
    m_idByKey.clear();
}

QString ThreadPool::threadKey(const QColor &color, const QString &colorName, const QString &chart)
{
    return threadKey(color.name(), colorName, chart);
}

QString ThreadPool::threadKey(const QString &colorText, const QString &colorName, const QString &chart)
{
    return colorText + KeySeparator + colorName + KeySeparator + chart;
}

QSharedPointer<Thread> ThreadPool::findOrAddThread(const QColor &color, const QString &colorName,
                                                   const QString &chart)
{
    const QString key = threadKey(color, colorName, chart);
    const auto known = m_idByKey.constFind(key);
    if (known != m_idByKey.cend())
        return threadById(*known);

    // Checked before anything changes, so a throw leaves the pool as it was; threads already known
    // are still found when the ids have run out.
    if (m_nextId >= LastUnusableId)
        throw Error(QObject::tr("Corrupt project: no thread id left in pool"));
    QSharedPointer<Thread> thread(new Thread(m_project));
    thread->setColor(color);
    thread->setColorName(colorName);
    thread->setChart(chart);
    // The thread gets its values and id before it joins the list, so the list never shows it with
    // id -1.
    thread->setId(m_nextId);
    appendShared(thread);
    m_idByKey.insert(key, m_nextId);
    m_threadsById.insert(m_nextId, thread);
    ++m_nextId;
    return thread;
}

QSharedPointer<Thread> ThreadPool::threadById(int id) const
{
    return m_threadsById.value(id);
}

bool ThreadPool::containsId(int id) const
{
    return m_threadsById.contains(id);
}

void ThreadPool::rebuildIndex()
{
    m_idByKey.clear();
    m_threadsById.clear();
    // The tables are refilled in place: after a throw they cover only the threads before the bad
    // one.
    m_nextId = 0;
    for (int i = 0; i < count(); ++i) {
        const QSharedPointer<Thread> thread = sharedAt(i);
        const int id = thread->id();
        if (id < 0 || id >= LastUnusableId)
            throw Error(QObject::tr("Corrupt project: invalid thread id %1 in pool").arg(id));
        if (m_threadsById.contains(id))
            throw Error(QObject::tr("Corrupt project: duplicate thread id %1 in pool").arg(id));
        m_threadsById.insert(id, thread);
        const QString key = threadKey(thread->color(), thread->colorName(), thread->chart());
        // Threads with equal keys may carry different ids. The first in the list owns the key,
        // while the others stay reachable by id for the records that refer to them.
        if (!m_idByKey.contains(key))
            m_idByKey.insert(key, id);
        // One past the highest id, not the number of threads: ids 0, 5 and 2 give 6, and the gaps
        // are not filled.
        m_nextId = std::max(m_nextId, id + 1);
    }
}

void ThreadPool::retainThreads(const QSet<int> &ids)
{
    QList<QSharedPointer<Thread>> kept;
    QHash<QString, int> idByKey;
    QHash<int, QSharedPointer<Thread>> threadsById;
    for (int i = 0; i < count(); ++i) {
        const QSharedPointer<Thread> thread = sharedAt(i);
        const int id = thread->id();
        if (!ids.contains(id))
            continue;
        kept.append(thread);
        const QString key = threadKey(thread->color(), thread->colorName(), thread->chart());
        // Building the tables anew hands a shared key on to a survivor: if ids 3 and 8 have the
        // same key and only 8 is kept, the key now leads to 8.
        if (!idByKey.contains(key))
            idByKey.insert(key, id);
        threadsById.insert(id, thread);
    }
    assignTypedItems(kept);
    m_idByKey = idByKey;
    m_threadsById = threadsById;
}

void ThreadPool::clear()
{
    assignTypedItems({});
    m_idByKey.clear();
    m_threadsById.clear();
    m_nextId = 0;
}
