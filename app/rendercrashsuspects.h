#pragma once

#include "app/startupsteps.h"

#include <QList>
#include <QString>
#include <QStringList>

// The designs of the library that a run which ended with the render-crash
// marker set may have been reading, in the library's order: every design
// whose file a fill, a catalog or the large view reads, that is one without
// a digest, one without a preview stored under its digest in the previews
// folder (`previewsFolder`, ending in "/"), one whose file is no longer the
// one its digest was taken of (another size or modification time), and one
// with its digest but without the details that only a read by path gives.
// Designs that are quarantined as their files are now are never read, and
// are left out. Lists the previews folder once and looks at each design's
// file once; reads no design.
QStringList renderCrashSuspects(const QList<StartupWindow::Design> &designs, const QString &previewsFolder);
