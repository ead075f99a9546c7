#pragma once

#include <QString>

// Makes a crash inside a preview render visible to the next start: while a
// render runs, a marker is set in the per-user settings store; it is cleared
// when the last render ends and at a normal quit. Together with the count
// of crashes that no verification could pin on a design, it decides how the
// next start proceeds. Static operations over one process-wide state; safe
// from any thread.
class RenderCrashGuard
{
public:
    class Hold;

    enum RecoveryMode {
        Normal = 0,
        Verify = 1,
        Paused = 2,
    };

    RenderCrashGuard() = delete;

    // The first of overlapping renders sets the marker.
    static void beginRender();
    // The last running render clears the marker unless it is pinned.
    static void endRender();
    // Clears the marker unless it is pinned; running renders are not touched.
    static void clearMarker();
    // While a hold lasts, a marker that a render set stays set when the
    // render ends, and is cleared when the last hold ends (unless a render
    // still runs): work that goes through many designs writes the settings
    // store twice at most, and not at all when no render runs in it.
    static void beginHold();
    static void endHold();
    // Sets the marker and keeps it set for the rest of the process.
    static void pinMarker();
    // The marker was pinned: this run's previews stayed paused.
    static bool isMarkerPinned();
    // The marker as the previous session left it, also after this session
    // has started rendering.
    static bool previousSessionCrashed();

    static int unexplainedCrashCount();
    static void incrementUnexplainedCrashCount();
    static void resetUnexplainedCrashCount();

    static RecoveryMode recoveryMode(bool previousSessionCrashed, int unexplainedCrashCount);

    // Ends the process at once with exit code 201 when the design is named
    // in VLM_TEST_RENDER_SIMCRASH (comma-separated, read once per process),
    // so tests can crash a render on purpose.
    static void simulateCrashIfListed(const QString &path);

private:
    // Only called with the guard's mutex held.
    static void writeMarker(bool value);
};

// A hold of the guard for as long as it lives.
class RenderCrashGuard::Hold
{
public:
    Hold() { RenderCrashGuard::beginHold(); }
    ~Hold() { RenderCrashGuard::endHold(); }
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;
};
