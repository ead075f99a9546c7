#pragma once

#include <QString>

// Log records carry outside text: paths, file names, parts of requests. A
// NUL in such text ends the record for every C stream (and glues the next
// record to its remains), and a carriage return or an escape sequence
// rewrites what a terminal shows. Control characters therefore appear as
// visible "\xHH" escapes. Line feeds stay only where the writer marks the
// lines that follow as continuations of the same record.
enum class LogLineFeeds { Escape, Keep };

QString escapeLogControls(const QString &text, LogLineFeeds lineFeeds);
