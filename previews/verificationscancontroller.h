#pragma once

#include "previews/verificationscanstate.h"

#include <QFile>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTimer>

// Finds the designs that crash or hang the design reader without risking
// this process: runs the program's verification child over a list file,
// follows its output through the scan state, quarantines each culprit by
// its digest, writes "render-diagnostic.log" in the data folder and starts
// a new child for the designs after a culprit. Lives on the GUI thread.
class VerificationScanController : public QObject
{
    Q_OBJECT

public:
    // Paths with a line break are left out: the list file could not hold them.
    explicit VerificationScanController(const QStringList &paths, QObject *parent = nullptr);
    ~VerificationScanController() override;

    void start();
    // Ends a running scan as cancelled; `finished` follows at once.
    void cancel();
    // Apply from the next start of the timers.
    void setTimeouts(int perFileTimeoutMs, int scanTimeoutMs);
    // The executable started as verification child; this program by default.
    void setProgramPath(const QString &path) { m_programPath = path; }

    const VerificationScanState &scanState() const { return m_state; }

signals:
    // The design the child has begun to load, from the scan's own list.
    void fileStarted(const QString &path);
    void progress(int done, int total);
    // Emitted exactly once.
    void finished();

private slots:
    void onChildReadyRead();
    void onChildFinished(int exitCode, QProcess::ExitStatus status);
    void onFileTimeout();
    void onScanTimeout();

private:
    void act(int action);
    void launchChild(const QStringList &files);
    void handleCulprit(bool last);
    void stopChild();
    void finish();
    void writeLogLine(const QString &line);

    VerificationScanState m_state;
    QString m_programPath;
    int m_perFileTimeoutMs = 30000;
    int m_scanTimeoutMs = 600000;
    QProcess *m_child = nullptr;
    QTimer m_fileTimer;
    QTimer m_scanTimer;
    QFile m_scanLog;
    QString m_listFilePath;
    bool m_finished = false;
};
