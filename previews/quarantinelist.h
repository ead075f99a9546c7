#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QVariantList>

// Designs known to crash or hang the design reader or the renderer, keyed by
// the MD5 digest of the file's bytes so a copied or renamed design stays
// known. Kept in the per-user settings store, shared by every process of the
// program; a process reads the store when the list is created and again
// before each change. Entries are never removed.
class QuarantineList
{
public:
    struct Entry
    {
        QString hash; // 32 lower-case hex digits
        QString path; // where the design was last seen, or its bare name
        qint64 size = 0;
        qint64 mtime = 0; // seconds since the epoch
    };

    // The process-wide list, loaded from the store on first use.
    static QuarantineList &instance();

    // The list as stored; use instance() outside tests.
    QuarantineList();
    virtual ~QuarantineList();

    QuarantineList(const QuarantineList &) = delete;
    QuarantineList &operator=(const QuarantineList &) = delete;

    // Answers from memory, without reading the store. digest: 16 raw bytes.
    bool containsHash(const QByteArray &digest);
    // Adds the entry, or replaces the one with its hash, on top of the list
    // as currently stored. True when the entry reads back from the store;
    // either way this process treats the design as quarantined.
    bool add(const Entry &entry);
    // Records where a quarantined design is now; writes only on a change.
    void updatePath(const QByteArray &digest, const QString &path);
    QList<Entry> entries();
    // Replaces the list in memory by the stored one.
    void reload();

    // How long a change waits for another process that holds the list's
    // lock before it goes ahead without it; tests shorten it and restore
    // the default.
    static void setStoreLockWait(int milliseconds);
    static int defaultStoreLockWait();

protected:
    virtual QVariantList readStoredList();
    virtual void writeStoredList(const QVariantList &list);

private:
    // The stored list as the file holds it now; takes the store's lock for
    // a moment. readStoredList answers from Qt's parsed copy, without it.
    QVariantList readStoredListFromTheFile();
    // The stored entries, with those of this process that are not stored yet.
    void takeOver(const QList<Entry> &stored);
    static QList<Entry> entriesOf(const QVariantList &stored);
    static QVariantList toVariantList(const QList<Entry> &entries);

    // Guards the entries in memory; never held while the store is written.
    QMutex mutex;
    // One change of the store at a time in this process.
    QMutex writeMutex;
    QList<Entry> m_entries;
};
