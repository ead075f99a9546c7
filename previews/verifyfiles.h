#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <functional>
#include <optional>

// The verification child: reads and parses each design named in the list
// file (UTF-8, one path per line) and reports every step on `out`, one
// flushed line at a time, so that the parent can tell which design a crash
// or a hang happened on. Designs are read only from regular files within the
// design size limit; anything else is reported unreadable. Returns the
// process's exit code: 0 when the list was worked through, 2 when the list
// file cannot be read.
// `readDesign` is replaceable so that a test host can make the child hang on
// a design; the program keeps the default.
using VerifyDesignReader = std::function<std::optional<QByteArray>(const QString &path)>;
int runVerifyFiles(const QString &listPath, FILE *out, const VerifyDesignReader &readDesign = {});

// Writes "<tag> <value>\n" in UTF-8 and flushes.
void writeVerifyLine(FILE *out, const char *tag, const QString &value);
