#pragma once

#include "tests/support/programwait.h"

#include <QByteArray>
#include <QProcessEnvironment>

class QProcess;
class TemporaryTree;

// The program run as a real process by the tests, with everything it keeps
// in folders of a temporary tree, so that nothing of the machine's own state
// is touched: "run", "config", "data", "cache" and "tmp" (made when missing) for
// $XDG_RUNTIME_DIR, $XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_CACHE_HOME and
// $TMPDIR. Without a display, without the helpers' test settings file, and
// with the instance's own limits on silent frames; a later start waits for
// the instance's answers as long as the program lets it (ten seconds), not
// one second.
QProcessEnvironment privateProgramEnvironment(TemporaryTree &tree);

// Reads what the process writes to standard error until the text shows,
// the process ends or the time is up (a warning then says what was read).
// What it reads stays recorded for a later failure (programoutput.h).
QByteArray readErrorUntil(QProcess &process, const QByteArray &text, int timeoutMs = ProgramWaitMs);
