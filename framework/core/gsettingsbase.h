#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSettings;

// The one way to read and write persistent settings. Created on the stack,
// used for a few values and dropped; every object opens the application's
// per-user store, or the INI file chosen with setIniFile.
class GSettingsBase
{
public:
    GSettingsBase();
    // Writes pending changes. Open groups are not closed first.
    ~GSettingsBase();

    GSettingsBase(const GSettingsBase &) = delete;
    GSettingsBase &operator=(const GSettingsBase &) = delete;

    virtual bool contains(const QString &key) const;
    virtual QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    virtual void setValue(const QString &key, const QVariant &value);
    // A group name removes the whole group.
    virtual void remove(const QString &key);
    virtual void beginGroup(const QString &name);
    virtual void endGroup();
    // Writes pending changes and takes in what other processes wrote
    // meanwhile, from the file itself: see expireParsedCopies.
    virtual void sync();
    // The file behind the store, for locks kept beside it.
    QString fileName() const;
    // Keys below the open group, sorted case-sensitively.
    virtual QStringList allKeys() const;
    // Removes every key below the open group that is not in keep.
    virtual void removeAllExcept(const QStringList &keep);

    // Every settings object created afterwards uses this INI file instead of
    // the native store; an empty path goes back to the native store. Set it
    // before other threads create settings objects.
    static void setIniFile(const QString &path);

    // Qt opens the user's settings files plainly, so a FIFO or a device in
    // place of one would block the process for ever, and so would anything
    // at a file's lock beside it (".lock", and the ".rmlock"s Qt takes to
    // clear it) that Qt's lock can neither take nor clear, such as any lock
    // in a folder this user cannot write (Interop::findLockObstacle).
    // When the file of one of the organization's applications, or the
    // organization's own, is there but no regular file, or its lock is such
    // an obstacle, it is left alone: this run keeps its settings in a
    // private temporary folder instead, and a warning says so. To be called
    // before any settings object is made.
    static void keepApartFromIrregularFiles(const QString &organization, const QStringList &applications);
    // The file that keepApartFromIrregularFiles found in the way, so that
    // the user can be told; empty when the settings are kept as usual.
    static QString irregularFileKeptApartFrom() { return keptApartFrom; }
    // What that file is.
    enum class KeptApartFor { SettingsFile, Lock, LockInUnwritableFolder };
    static KeptApartFor keptApartFor() { return keptApartCause; }

    // Sets the modification time of the open file `fd`, in milliseconds
    // since the epoch; false when that fails. Tests stand in a filesystem
    // that keeps coarser times than the one they run on.
    using ModificationTimeSetter = std::function<bool(int fd, qint64 milliseconds)>;
    // An empty setter goes back to the system's. Set it before other
    // threads write settings.
    static void setModificationTimeSetter(ModificationTimeSetter setter);

private:
    void releaseAbandonedStoreLock() const;
    // Makes every process's parsed copy of the file look out of date, so
    // that the next read or write of the store parses the file again.
    void expireParsedCopies() const;

    static QString iniFilePath;
    static QString keptApartFrom;
    static KeptApartFor keptApartCause;

    QSettings *m_settings;
    QStringList m_groups;
    // Changes made through this object that no sync has written yet.
    bool m_changed = false;
};
