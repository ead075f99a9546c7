#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Small pieces of the render helper that belong to the preview pipeline.
// None keeps state between calls; all run on any thread.

// The PNG bytes of an image; empty when encoding fails.
QByteArray encodePng(const QImage &image);

// Whether the name's suffix (after its last dot, any case) names one of the
// design formats the program reads.
bool isSupportedDesignSuffix(const QString &fileName);

// How the helper's log names a design: "." and the lower-case suffix (or
// "(no suffix)"), then the first 8 hex digits of data when data is given.
// The name itself never appears, since design names can be private.
QString describeDesignForLog(const QString &fileName, const QByteArray &data);

// The last component of a name that may be a path with "/" or "\"
// separators (requests may come from a system that uses either).
QString lastPathComponent(const QString &name);
