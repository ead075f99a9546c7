#pragma once

#include <QString>
#include <QtGlobal>

// The AddressSanitizer options of this process followed by `extra`, which
// wins where both name a flag: a child that needs options of its own keeps
// those of the run (where its reports go, which signals are the program's).
inline QString sanitizerOptionsWith(const QString &extra)
{
    const QString inherited = qEnvironmentVariable("ASAN_OPTIONS");
    return inherited.isEmpty() ? extra : inherited + QLatin1Char(':') + extra;
}
