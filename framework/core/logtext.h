#pragma once

#include <QString>

// Log records carry outside text: paths, file names, parts of requests. A
// NUL in such text ends the record for every C stream (and glues the next
// record to its remains), a carriage return or an escape sequence (ESC or
// the C1 CSI) rewrites what a terminal shows, and readers that split lines
// on the C1 next-line or the Unicode line and paragraph separators would
// see a new record begin. Control characters (C0, DEL and C1) therefore
// appear as visible "\xHH" escapes and the two separators as "\u2028" and
// "\u2029". Line feeds stay only where the writer marks the lines that
// follow as continuations of the same record.
enum class LogLineFeeds { Escape, Keep };

QString escapeLogControls(const QString &text, LogLineFeeds lineFeeds);
