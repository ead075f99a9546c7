#pragma once

#include <QStringList>

// The roles of the one executable. Only exact argument counts select a
// helper role; anything else is the interactive program.
enum class ProgramMode {
    FlushSettings, // "--flushsettings" alone
    VerifyFiles, // "--verify-files" and one list file
    RenderServer, // "--render-server" and at most one pipe name
    ProbeGpu, // "--probe-gpu" alone
    Interactive,
};

// `arguments` are the command-line arguments after the program path,
// compared exactly and case-sensitively.
ProgramMode programMode(const QStringList &arguments);
