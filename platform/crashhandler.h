#pragma once

#include <QString>

namespace Platform {

// Catches the fatal signals of the process (bad memory access, abort,
// illegal instruction, arithmetic fault, bus error, trap) on a stack of its
// own, writes a minidump into the dump folder and, only when the dump was
// written, starts the executable with the one argument given. The signal
// then takes its course as before. Everything the handler needs is prepared
// here, on a normal thread; calling again replaces folder, executable and
// argument. False when they cannot be prepared (the handler stays without
// them and writes nothing).
bool installCrashHandler(const QString &dumpFolder, const QString &executable, const QString &argument);

} // namespace Platform
