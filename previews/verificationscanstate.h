#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The parent's view of a verification scan: reads the output lines of the
// verification children, decides which design was the culprit when a child
// dies or stalls, and tells the controller what to do next. A plain value
// used on the GUI thread only.
class VerificationScanState
{
public:
    enum Status {
        Running = 0,
        Completed = 1,
        Cancelled = 2, // by the user, or a child that exited early without an error
        Aborted = 3,
    };

    // What the controller does after a call.
    enum Action {
        NoAction = 0,
        RestartFileTimer = 1,
        CulpritMoreToDo = 2,
        CulpritScanDone = 3,
        Relaunch = 4,
        Finish = 5,
    };

    struct Culprit
    {
        QString path;
        QString hash; // empty when the child never reported a digest for it
        bool timedOut = false;
    };

    struct Snapshot
    {
        QList<Culprit> culprits;
        Status status = Running;
        bool unguarded = false;
        QString reason;
    };

    VerificationScanState(const QStringList &files, int culpritLimit);

    // One trimmed output line of the current child.
    int handleLine(const QByteArray &line);
    // failed: the child crashed or its exit code is not 0.
    int handleChildFinished(bool failed, int exitCode);
    int handleFileTimeout();
    int abortNoProgress();
    void abortUnguarded();
    void cancel();
    // Moves on past the designs the last child touched.
    void advance();

    QStringList remainingFiles() const;
    QString currentFile() const;
    Snapshot snapshot() const;

    int completedCount() const { return m_completedCount; }
    int fileCount() const { return int(m_files.size()); }
    const QStringList &files() const { return m_files; }

private:
    int recordCulprit(bool timedOut);
    bool designInProgress() const { return m_currentIndex >= 0 && !m_fileDone; }
    int endOfRun();
    int noProgress();

    QStringList m_files;
    int m_culpritLimit;
    int m_runStart = 0;
    int m_currentIndex = -1;
    bool m_fileDone = false;
    bool m_hashSeen = false;
    QString m_hash;
    int m_filesStartedInRun = 0;
    int m_noProgressRuns = 0;
    int m_completedCount = 0;
    bool m_childEndExpected = false;
    QList<Culprit> m_culprits;
    Status m_status;
    bool m_unguarded = false;
    QString m_reason;
};
