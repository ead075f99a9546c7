#pragma once

#include <QList>
#include <QObject>

class GDeleteLater;

// Deletes handed-over GDeleteLater objects from the event loop shortly
// afterwards: all that were handed over in one turn go in one run, in
// hand-over order. GUI thread only (the thread that made the deleter).
class GDeleter : public QObject
{
    Q_OBJECT

public:
    // The process-wide deleter, made on first use and never deleted.
    static GDeleter *instance();

    // The object may be handed over more than once; it is deleted once. A
    // null pointer is skipped.
    void scheduleDeletion(GDeleteLater *object);

    // Called by GDeleteLater's destructor.
    void forget(GDeleteLater *object);

public Q_SLOTS:
    void runDeletion();

private:
    GDeleter() = default;
    ~GDeleter() override = default;

    QList<GDeleteLater *> m_pending;
    QList<GDeleteLater *> m_running;
};
