#pragma once

#include <QString>

#include <cstdio>

// The verification child: reads and parses each design named in the list
// file (UTF-8, one path per line) and reports every step on `out`, one
// flushed line at a time, so that the parent can tell which design a crash
// or a hang happened on. Returns the process's exit code: 0 when the list
// was worked through, 2 when the list file cannot be read.
int runVerifyFiles(const QString &listPath, FILE *out);

// Writes "<tag> <value>\n" in UTF-8 and flushes.
void writeVerifyLine(FILE *out, const char *tag, const QString &value);
