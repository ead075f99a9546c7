#pragma once

#include "previews/designfailure.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// The render helper's design renderer: the bytes of one design file become
// its 400-pixel preview and a status. Never throws and shows nothing.
namespace PreviewRender {

enum Status {
    Ok = 0,
    Unsupported = 1, // no reader for the name's suffix
    Failed = 2, // reading or rendering failed, or gave no image
    Quarantined = 3, // the digest is on the quarantine list; not read
};

struct Result
{
    int status = Failed;
    QByteArray contentHash; // raw 16-byte MD5 of the bytes, on every path
    QImage image; // null unless status is Ok
    bool hasOwnColors = false; // the file named its thread colours itself
    // Why a Failed design has no image, when it is the design's fault: the
    // reader refused it (with its message) or it has nothing to draw.
    DesignFailure failure;
};

// Only the suffix of fileName matters; a path is cut to its last component,
// so no colour side file is ever looked up for a design that arrived as
// bytes alone.
Result render(const QString &fileName, const QByteArray &bytes);

} // namespace PreviewRender
