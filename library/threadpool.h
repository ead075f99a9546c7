#pragma once

#include "framework/properties/propertylistt.h"
#include "library/thread.h"

#include <QHash>
#include <QSet>
#include <QSharedPointer>

class Project;

// The library's thread colours, each stored once with an id unique in the
// pool. Lookups by colour, name and chart and by id go through two tables;
// the library readers append threads directly, after which rebuildIndex must
// run. Nothing here makes an undo command.
class ThreadPool : public PropertyListT<Thread>
{
public:
    explicit ThreadPool(Project *project);
    ~ThreadPool() override;

    // The pool's thread with that colour (alpha ignored), name and chart, or
    // a new one with the next id. Raises Error when no id is left.
    QSharedPointer<Thread> findOrAddThread(const QColor &color, const QString &colorName, const QString &chart);
    // Null when the pool has no thread with the id.
    QSharedPointer<Thread> threadById(int id) const;
    bool containsId(int id) const;
    // Recomputes both tables and the next id from the list. Raises Error
    // for a repeated id and for an id that is negative or leaves no next id.
    void rebuildIndex();
    // Keeps exactly the threads whose ids are in the set; the next id stays,
    // so a dropped id is not given out again.
    void retainThreads(const QSet<int> &ids);
    // Removes all threads, empties the tables and starts ids at 0 again.
    void clear();
    using PropertyListT<Thread>::clear;

    int nextId() const { return m_nextId; }

    // The colour's "#rrggbb" name, U+001F, the colour name, U+001F, the chart.
    static QString threadKey(const QColor &color, const QString &colorName, const QString &chart);
    // The same with the colour already as text (older files may hold text
    // that is no colour).
    static QString threadKey(const QString &colorText, const QString &colorName, const QString &chart);

private:
    Project *m_project;
    QHash<QString, int> m_idByKey;
    QHash<int, QSharedPointer<Thread>> m_threadsById;
    int m_nextId = 0;
};
