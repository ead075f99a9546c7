#pragma once

#include <QByteArray>
#include <QString>

// A design found at a new path that matches the record of a library folder
// out of reach. While the folder is away nothing tells a move from a copy, so
// that record stays as it is and the design gets a record of its own with the
// same notes, tags and favourite flag.
struct AnnotationCopy
{
    // The record whose notes, tags and favourite flag the new record takes.
    QString sourcePath;
    // What a match by content read of the file: its digest, and its size and
    // time then ("size:seconds"), so that a file changed before the copy is
    // made does not get it. Empty for a match by name, size and time.
    QByteArray digest;
    QString digestSignature;
};
