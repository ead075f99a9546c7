#pragma once

#include "previews/designfile.h"

#include <QHash>
#include <QMutex>
#include <QString>

// Counts the reads of each design file while it lives, as the preview
// workers make them: a file that cannot be opened leaves no other trace of
// a read. Installed for its lifetime; declare it before the caches whose
// workers it counts, so that they are joined before it goes.
class DesignReadCounter : public DesignReadWatch
{
public:
    DesignReadCounter() { setDesignReadWatch(this); }
    ~DesignReadCounter() override { setDesignReadWatch(nullptr); }
    DesignReadCounter(const DesignReadCounter &) = delete;
    DesignReadCounter &operator=(const DesignReadCounter &) = delete;

    void beforeRead(const QString &path) override
    {
        QMutexLocker lock(&m_mutex);
        ++m_reads[path];
    }
    int reads(const QString &path) const
    {
        QMutexLocker lock(&m_mutex);
        return m_reads.value(path);
    }
    void reset()
    {
        QMutexLocker lock(&m_mutex);
        m_reads.clear();
    }

private:
    mutable QMutex m_mutex;
    QHash<QString, int> m_reads;
};
