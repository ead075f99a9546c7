/*
 * Drives one verification child at a time from process signals and two timers. Output lines, child
 * ends and timeouts are passed to m_state, and act carries out the action it answers with: restart
 * the file timer, deal with a culprit, launch the next child or end the scan. A relaunch needs a
 * fixed order: stop the old child, advance the state, then ask it for the remaining files. Endings
 * meet in finish, which does its work once; destruction alone bypasses it and emits nothing.
 */
#include "previews/verificationscancontroller.h"

#include "framework/core/glogstream.h"
#include "framework/core/regularfile.h"
#include "library/globalsettings.h"
#include "platform/regularfileopen.h"
#include "previews/quarantinelist.h"
#include "previews/verificationoutcome.h"
#include "tracking/metrics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

const char Category[] = "VerificationScanController";
constexpr int CulpritLimit = 20;
constexpr int KilledChildWaitMs = 3000;

QStringList withoutLineBreaks(const QStringList &paths)
{
    QStringList accepted;
    for (const QString &path : paths) {
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
            gWarning(Category) << "excluding path with embedded newline from scan";
        else
            accepted.append(path);
    }
    return accepted;
}

// Running has no word of its own and falls under "aborted" with the default.
QString statusWord(VerificationScanState::Status status)
{
    switch (status) {
    case VerificationScanState::Completed:
        return QStringLiteral("completed");
    case VerificationScanState::Cancelled:
        return QStringLiteral("cancelled");
    default:
        return QStringLiteral("aborted");
    }
}

} // namespace

VerificationScanController::VerificationScanController(const QStringList &paths, QObject *parent)
    : QObject(parent)
    , m_state(withoutLineBreaks(paths), CulpritLimit)
    , m_programPath(QCoreApplication::applicationFilePath())
{
    m_fileTimer.setSingleShot(true);
    m_scanTimer.setSingleShot(true);
    connect(&m_fileTimer, &QTimer::timeout, this, &VerificationScanController::onFileTimeout);
    connect(&m_scanTimer, &QTimer::timeout, this, &VerificationScanController::onScanTimeout);
}

VerificationScanController::~VerificationScanController()
{
    stopChild();
    if (!m_listFilePath.isEmpty())
        QFile::remove(m_listFilePath);
}

void VerificationScanController::start()
{
    // A FIFO in the log's place would hold the window until something read
    // it: anything but a regular file is skipped.
    const QString logPath = GlobalSettings().applicationDataPath() + QStringLiteral("/render-diagnostic.log");
    int error = 0;
    if (!Platform::openRegularFileForWriting(m_scanLog, logPath, QIODevice::WriteOnly | QIODevice::Truncate
                                                                     | QIODevice::Text, &error))
        gWarning(Category) << "scan log" << logPath << "not written, going on without it:"
                           << RegularFile::openFailureText(error);
    // Started once per scan and not again for later children, so the cap covers them all: with the
    // defaults, 20 stalls of 30 s already fill the 600 s. It has to run before launchChild, which
    // may finish at once and stop it.
    m_scanTimer.start(m_scanTimeoutMs);
    launchChild(m_state.remainingFiles());
}

void VerificationScanController::cancel()
{
    // The state changes first, because finish takes the status for the summary from it.
    m_state.cancel();
    stopChild();
    finish();
}

void VerificationScanController::setTimeouts(int perFileTimeoutMs, int scanTimeoutMs)
{
    m_perFileTimeoutMs = perFileTimeoutMs;
    m_scanTimeoutMs = scanTimeoutMs;
}

void VerificationScanController::onChildReadyRead()
{
    // m_child is tested again each round, since act may have cleared or replaced it while handling
    // the line before.
    while (m_child && m_child->canReadLine()) {
        const QByteArray line = m_child->readLine().trimmed();
        const bool fileLine = line.startsWith("FILE ");
        act(m_state.handleLine(line));
        if (fileLine)
            emit fileStarted(m_state.currentFile());
        else
            emit progress(m_state.completedCount(), m_state.fileCount());
    }
}

void VerificationScanController::onChildFinished(int exitCode, QProcess::ExitStatus status)
{
    // Takes in the lines still buffered, so that the state knows how far the child came before it
    // judges the exit.
    onChildReadyRead();
    m_fileTimer.stop();
    act(m_state.handleChildFinished(status == QProcess::CrashExit || exitCode != 0, exitCode));
}

void VerificationScanController::onFileTimeout()
{
    onChildReadyRead();
    act(m_state.handleFileTimeout());
}

void VerificationScanController::onScanTimeout()
{
    writeLogLine(QStringLiteral("abort scan-cap"));
    act(m_state.abortNoProgress());
}

void VerificationScanController::act(int action)
{
    switch (action) {
    case VerificationScanState::RestartFileTimer:
        m_fileTimer.start(m_perFileTimeoutMs);
        break;
    case VerificationScanState::CulpritMoreToDo:
        handleCulprit(false);
        break;
    case VerificationScanState::CulpritScanDone:
        handleCulprit(true);
        break;
    case VerificationScanState::Relaunch:
        stopChild();
        m_state.advance();
        launchChild(m_state.remainingFiles());
        break;
    case VerificationScanState::Finish:
        stopChild();
        finish();
        break;
    default:
        break;
    }
}

void VerificationScanController::launchChild(const QStringList &files)
{
    if (files.isEmpty()) {
        finish();
        return;
    }
    QTemporaryFile list(QDir::tempPath() + QStringLiteral("/hemloom-verify-XXXXXX.txt"));
    // The child opens the file after this object is gone, so it must outlast it. The name is kept
    // in m_listFilePath, and the next launch or the destructor deletes the file.
    list.setAutoRemove(false);
    if (!list.open()) {
        gWarning(Category) << "cannot create scan list file — skipping scan";
        // The returned action can be ignored, as finish follows directly.
        m_state.abortNoProgress();
        finish();
        return;
    }
    list.write((files.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    list.close();
    if (!m_listFilePath.isEmpty())
        QFile::remove(m_listFilePath);
    m_listFilePath = list.fileName();

    m_child = new QProcess(this);
    connect(m_child, &QProcess::readyReadStandardOutput, this, &VerificationScanController::onChildReadyRead);
    connect(m_child, &QProcess::finished, this, &VerificationScanController::onChildFinished);
    m_child->start(m_programPath, {QStringLiteral("--verify-files"), m_listFilePath});
    // Runs from the launch, not from the first FILE line, so a child that fails to start or stalls
    // before any output also meets the timeout.
    m_fileTimer.start(m_perFileTimeoutMs);
}

void VerificationScanController::handleCulprit(bool last)
{
    stopChild();
    // Copied, because the snapshot is a temporary. The list must not be empty: this runs only on
    // the two culprit actions.
    const VerificationScanState::Culprit culprit = m_state.snapshot().culprits.constLast();
    // Without a digest there is nothing to quarantine by; the culprit is still reported below,
    // logged as "unguarded".
    if (!culprit.hash.isEmpty()) {
        const QFileInfo info(culprit.path);
        const QuarantineList::Entry entry{culprit.hash, culprit.path, info.size(),
                                          info.lastModified().toSecsSinceEpoch()};
        // If the entry cannot be stored, the scan ends here: no event, culprit line or progress
        // signal, only the summary.
        if (!QuarantineList::instance().add(entry)) {
            gWarning(Category) << "quarantine write did not persist — degrading to paused mode";
            m_state.abortUnguarded();
            finish();
            return;
        }
    }
    Metrics::submitEvent(QStringLiteral("hlm render crash"), fileTypeEventProperties(culprit.path, culprit.hash));
    writeLogLine(QStringLiteral("culprit %1 %2 %3")
                     .arg(culprit.timedOut ? QStringLiteral("timeout") : QStringLiteral("crash"),
                          culprit.hash.isEmpty() ? QStringLiteral("unguarded") : culprit.hash, culprit.path));
    emit progress(m_state.completedCount(), m_state.fileCount());
    // The status is read anew after the signal: a receiver of progress may have called cancel, and
    // no further child may start then.
    if (last || m_state.snapshot().status != VerificationScanState::Running) {
        finish();
        return;
    }
    m_state.advance();
    launchChild(m_state.remainingFiles());
}

void VerificationScanController::stopChild()
{
    m_fileTimer.stop();
    if (!m_child)
        return;
    // Disconnected first, so a child killed here never reports its end.
    m_child->disconnect(this);
    m_child->kill();
    // Blocks the calling thread for up to 3 s while the killed process ends.
    m_child->waitForFinished(KilledChildWaitMs);
    // Deleted later because this can run inside a slot called by a signal of the same process.
    m_child->deleteLater();
    m_child = nullptr;
}

void VerificationScanController::finish()
{
    if (m_finished)
        return;
    // Set before the rest, so that a repeated call, such as one after cancel, neither writes a
    // second summary nor emits again.
    m_finished = true;
    m_fileTimer.stop();
    m_scanTimer.stop();
    stopChild();
    const VerificationScanState::Snapshot snapshot = m_state.snapshot();
    // One culprit and 7 of 12 designs done gives "summary completed culprits=1 done=7/12
    // unguarded=0".
    writeLogLine(QStringLiteral("summary %1 culprits=%2 done=%3/%4 unguarded=%5")
                     .arg(statusWord(snapshot.status))
                     .arg(snapshot.culprits.size())
                     .arg(m_state.completedCount())
                     .arg(m_state.fileCount())
                     .arg(snapshot.unguarded ? 1 : 0));
    m_scanLog.close();
    // Comes last, so receivers find the child stopped and the log closed.
    emit finished();
}

void VerificationScanController::writeLogLine(const QString &line)
{
    if (!m_scanLog.isOpen())
        return;
    m_scanLog.write((line + QLatin1Char('\n')).toUtf8());
    // Flushed line by line, so the lines so far have left the program's buffer even if it ends
    // abruptly.
    m_scanLog.flush();
}
