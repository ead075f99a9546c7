/*
 * Keeps a marker in the settings store while renders run, so that a later start can tell a session
 * that ended inside one. Counts of running renders and of holds, behind one mutex, decide when the
 * marker is written: the first render sets it, and it goes once both counts are back at zero,
 * unless it is pinned. clearMarker and pinMarker write the key without reading its old value
 * first, so previousSessionCrashed has to be asked before them.
 */
#include "previews/rendercrashguard.h"

#include "framework/core/gsettings.h"

#include <QBasicMutex>
#include <QDir>
#include <QMutexLocker>
#include <QStringList>

#include <cstdlib>

namespace {

const QString RenderInProgressKey = QStringLiteral("diagnostics/renderInProgress");
const QString UnexplainedCrashCountKey = QStringLiteral("diagnostics/unexplainedCrashCount");

constexpr int SimulatedCrashExitCode = 201;
// From this many crashes that verification could not explain, previews stay
// paused instead of verifying again.
constexpr int PausingCrashCount = 2;

struct GuardState
{
    // Not recursive: writeMarker and readPreviousSessionValue run with it held and must not lock
    // it again.
    QBasicMutex mutex;
    int activeRenders = 0;
    int holds = 0;
    // What this process last wrote: a hold clears only a marker it kept.
    bool markerSet = false;
    // Means something only once previousSessionValueRead is true.
    bool previousSessionValue = false;
    bool previousSessionValueRead = false;
    bool pinned = false;
};

GuardState &guardState()
{
    static GuardState state;
    return state;
}

// Read at most once per process, before this session's first render
// overwrites the key. Called with the mutex held.
void readPreviousSessionValue(GuardState &state)
{
    if (state.previousSessionValueRead)
        return;
    // A store without the key reads as false, so a first run does not look like the one after a
    // crash.
    state.previousSessionValue = GSettings().value(RenderInProgressKey, false).toBool();
    state.previousSessionValueRead = true;
}

QStringList simulatedCrashList()
{
    QStringList paths;
    // Parts are trimmed, so "a, b" names "a" and "b"; a path with a comma in it cannot be named.
    const QStringList parts = qEnvironmentVariable("VLM_TEST_RENDER_SIMCRASH").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        paths.append(QDir::fromNativeSeparators(part.trimmed()));
    return paths;
}

} // namespace

void RenderCrashGuard::beginRender()
{
    GuardState &state = guardState();
    {
        QMutexLocker locker(&state.mutex);
        readPreviousSessionValue(state);
    }
    QMutexLocker locker(&state.mutex);
    const int before = state.activeRenders++;
    // Within a hold, a marker set by an earlier render is still set.
    if (before == 0 && !(state.holds > 0 && state.markerSet))
        writeMarker(true);
}

void RenderCrashGuard::endRender()
{
    GuardState &state = guardState();
    QMutexLocker locker(&state.mutex);
    // An end without a begin is ignored: from -1 the next beginRender would not see zero and would
    // leave the marker unset.
    if (state.activeRenders <= 0)
        return;
    --state.activeRenders;
    // Two overlapping renders take the count through 1, 2, 1, 0, and only the step to 0 can write.
    if (state.activeRenders == 0 && state.holds == 0 && !state.pinned)
        writeMarker(false);
}

void RenderCrashGuard::beginHold()
{
    GuardState &state = guardState();
    QMutexLocker locker(&state.mutex);
    ++state.holds;
}

void RenderCrashGuard::endHold()
{
    GuardState &state = guardState();
    QMutexLocker locker(&state.mutex);
    if (state.holds <= 0)
        return;
    --state.holds;
    // markerSet is false when no render has set the marker, and the store is then left alone.
    if (state.holds == 0 && state.activeRenders == 0 && state.markerSet && !state.pinned)
        writeMarker(false);
}

void RenderCrashGuard::clearMarker()
{
    GuardState &state = guardState();
    QMutexLocker locker(&state.mutex);
    if (!state.pinned)
        writeMarker(false);
}

void RenderCrashGuard::pinMarker()
{
    GuardState &state = guardState();
    QMutexLocker locker(&state.mutex);
    state.pinned = true;
    writeMarker(true);
}

bool RenderCrashGuard::isMarkerPinned()
{
    GuardState &state = guardState();
    QMutexLocker locker(&state.mutex);
    return state.pinned;
}

bool RenderCrashGuard::previousSessionCrashed()
{
    GuardState &state = guardState();
    QMutexLocker locker(&state.mutex);
    readPreviousSessionValue(state);
    return state.previousSessionValue;
}

int RenderCrashGuard::unexplainedCrashCount()
{
    return GSettings().value(UnexplainedCrashCountKey, 0).toInt();
}

void RenderCrashGuard::incrementUnexplainedCrashCount()
{
    GSettings settings;
    settings.setValue(UnexplainedCrashCountKey, settings.value(UnexplainedCrashCountKey, 0).toInt() + 1);
    settings.sync();
}

void RenderCrashGuard::resetUnexplainedCrashCount()
{
    GSettings settings;
    settings.setValue(UnexplainedCrashCountKey, 0);
    settings.sync();
}

RenderCrashGuard::RecoveryMode RenderCrashGuard::recoveryMode(bool previousSessionCrashed, int unexplainedCrashCount)
{
    if (!previousSessionCrashed)
        return Normal;
    // With a limit of 2, counts 0 and 1 give Verify, and 2 or more gives Paused.
    return unexplainedCrashCount < PausingCrashCount ? Verify : Paused;
}

void RenderCrashGuard::simulateCrashIfListed(const QString &path)
{
    static const QStringList listed = simulatedCrashList();
    // _Exit runs no destructors or exit handlers, so a running render's marker stays set, as after
    // a real crash.
    if (listed.contains(QDir::fromNativeSeparators(path)))
        std::_Exit(SimulatedCrashExitCode);
}

void RenderCrashGuard::writeMarker(bool value)
{
    // The sync writes the value out at once, since a crash in the render leaves no later chance.
    guardState().markerSet = value;
    GSettings settings;
    settings.setValue(RenderInProgressKey, value);
    settings.sync();
}
