#pragma once

#include <QString>

// Total size in bytes of the preview files (*.png, any case, not in
// subfolders) directly in a folder; 0 for an empty or missing folder.
qint64 previewFolderSize(const QString &folder);
