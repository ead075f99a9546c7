#pragma once

// Makes a crash of this process leave a minidump in crashLogDirectory() and
// start the executable again with "--report-crash", so that the user can
// send the report. The folder is created when missing; when it cannot be,
// the handler is installed all the same and a crash starts nothing.
void installCrashReporting();
