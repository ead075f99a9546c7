#pragma once

#include <QByteArray>
#include <QString>

// Why a design shows the error tile instead of its preview, for the places
// that tell the user (the tile's tooltip, the Properties panel, the catalog's
// report). Held as a kind and the reader's or file system's own words, and
// put into the interface language only when shown.
struct DesignFailure
{
    enum Kind {
        None,
        NotOpened, // the file system kept it from being read (missing, not permitted, no regular file); detail says why
        TooLarge, // larger than the program reads; detail says so
        Unreadable, // the reader refused the file; detail is its message, if any
        NothingToDraw, // read, but no stitch leaves its point
        Quarantined, // it stopped the preview maker before, and is not read again
    };

    Kind kind = None;
    QString detail;

    bool isNull() const { return kind == None; }
    // The file, not the design, was at fault: reading it may succeed once
    // the file is back or readable again.
    bool isAccessFailure() const { return kind == NotOpened; }
    bool operator==(const DesignFailure &other) const = default;

    // One sentence in the interface language; empty for None.
    QString text() const;
    // One line without its line break, as the unreadable-design records keep
    // it, and back; a line that names no kind gives Unreadable.
    QByteArray toLine() const;
    static DesignFailure fromLine(const QByteArray &line);
};
