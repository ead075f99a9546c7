/*
 * Turns the output lines, exits and timeouts of verification children into Action values for the
 * controller. Designs are known by position alone: m_runStart is where the current child's list
 * begins in m_files, and m_currentIndex is the design it announced last, or -1 before the first. A
 * failed or stalled child leads to recordCulprit, endOfRun or noProgress, which choose between
 * going on and finishing. advance must run before the next child's lines are read, or its designs
 * would be counted from the wrong place.
 */
#include "previews/verificationscanstate.h"

namespace {

const QString RunawayReason = QStringLiteral("runaway");
const QString NoProgressReason = QStringLiteral("no-progress");
const QString UnguardedReason = QStringLiteral("unguarded");

// Children in a row that never reach their first design before the scan
// gives up.
constexpr int NoProgressRunLimit = 2;

} // namespace

VerificationScanState::VerificationScanState(const QStringList &files, int culpritLimit)
    : m_files(files)
    , m_culpritLimit(culpritLimit)
    , m_status(files.isEmpty() ? Completed : Running)
{
}

int VerificationScanState::handleLine(const QByteArray &line)
{
    if (m_status != Running)
        return NoAction;
    if (line.startsWith("FILE ")) {
        // The path in the line is not used: counting FILE lines picks the entry in m_files, so the
        // child must keep the list's order.
        ++m_currentIndex;
        ++m_filesStartedInRun;
        m_fileDone = false;
        m_hashSeen = false;
        m_hash.clear();
        return RestartFileTimer;
    }
    if (line.startsWith("HASH ")) {
        m_hashSeen = true;
        m_hash = QString::fromLatin1(line.mid(5).trimmed());
        return RestartFileTimer;
    }
    if (line.startsWith("OK ") || line.startsWith("SKIP ") || line.startsWith("ERR ")) {
        m_fileDone = true;
        ++m_completedCount;
    }
    return NoAction;
}

int VerificationScanState::handleChildFinished(bool failed, int exitCode)
{
    if (m_status != Running)
        return NoAction;
    // The timeout has already been answered for this child. Without this, one child that stalled
    // before its first design would count twice and reach NoProgressRunLimit.
    if (m_childEndExpected) {
        m_childEndExpected = false;
        return NoAction;
    }
    if (!failed && exitCode == 0) {
        // A clean exit alone is not enough: with 3 of 5 designs reported, the scan ends as
        // Cancelled.
        m_status = m_completedCount == fileCount() ? Completed : Cancelled;
        return Finish;
    }
    if (m_filesStartedInRun == 0)
        return noProgress();
    m_noProgressRuns = 0;
    if (designInProgress())
        return recordCulprit(false);
    return endOfRun();
}

int VerificationScanState::handleFileTimeout()
{
    if (m_status != Running)
        return NoAction;
    m_childEndExpected = true;
    if (designInProgress())
        return recordCulprit(true);
    if (m_filesStartedInRun == 0)
        return noProgress();
    m_noProgressRuns = 0;
    return endOfRun();
}

int VerificationScanState::noProgress()
{
    if (++m_noProgressRuns >= NoProgressRunLimit) {
        m_status = Aborted;
        m_reason = NoProgressReason;
        return Finish;
    }
    return Relaunch;
}

// The child stopped between two designs.
int VerificationScanState::endOfRun()
{
    if (remainingFiles().isEmpty()) {
        m_status = Completed;
        return Finish;
    }
    return Relaunch;
}

int VerificationScanState::recordCulprit(bool timedOut)
{
    const qsizetype index = qsizetype(m_runStart) + m_currentIndex;
    // A child that announced more designs than its list held names none of
    // ours: there is nobody to blame.
    if (index >= m_files.size())
        return endOfRun();
    m_culprits.append({m_files.at(index), m_hashSeen ? m_hash : QString(), timedOut});
    // A culprit gets no OK line, so it is counted here; otherwise a later clean exit could not
    // reach fileCount.
    ++m_completedCount;
    m_fileDone = true;
    if (!m_hashSeen)
        m_unguarded = true;
    // With a limit of 3 the fourth culprit aborts, even when it is the last design.
    if (m_culprits.size() > m_culpritLimit) {
        m_status = Aborted;
        m_reason = RunawayReason;
        return Finish;
    }
    if (remainingFiles().isEmpty()) {
        m_status = Completed;
        return CulpritScanDone;
    }
    return CulpritMoreToDo;
}

int VerificationScanState::abortNoProgress()
{
    if (m_status != Running)
        return NoAction;
    m_childEndExpected = true;
    m_status = Aborted;
    m_reason = NoProgressReason;
    return Finish;
}

void VerificationScanState::abortUnguarded()
{
    m_unguarded = true;
    m_status = Aborted;
    m_reason = UnguardedReason;
}

void VerificationScanState::cancel()
{
    if (m_status != Running)
        return;
    m_childEndExpected = true;
    m_status = Cancelled;
}

void VerificationScanState::advance()
{
    // With m_runStart 3 and m_currentIndex 1, the next child starts at 5. remainingFiles returns
    // the same list before and after this call. m_noProgressRuns is not reset, as it counts across
    // children.
    m_runStart += m_currentIndex + 1;
    m_currentIndex = -1;
    m_fileDone = false;
    m_hashSeen = false;
    m_hash.clear();
    m_filesStartedInRun = 0;
    m_childEndExpected = false;
}

QStringList VerificationScanState::remainingFiles() const
{
    const qsizetype from = qsizetype(m_runStart) + m_currentIndex + 1;
    return from >= m_files.size() ? QStringList() : m_files.mid(from);
}

QString VerificationScanState::currentFile() const
{
    const qsizetype index = qsizetype(m_runStart) + m_currentIndex;
    if (!designInProgress() || index >= m_files.size())
        return QString();
    return m_files.at(index);
}

VerificationScanState::Snapshot VerificationScanState::snapshot() const
{
    return {m_culprits, m_status, m_unguarded, m_reason};
}
