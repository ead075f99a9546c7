#pragma once

#include "previews/designfailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Designs whose file was read but held no design (an empty or broken file,
// or one with nothing to draw). Each is remembered beside the previews of
// good designs, as "<digest in hex>.<suffix>.unreadable" in the previews
// folder, holding the file's size and modification time when its read failed
// and, on a second line, why: later sweeps and starts leave it alone until
// the file changes, instead of reading it again and announcing an import
// every time, and can still say why it shows the error tile. A record holds
// for the bytes read as one format, the file's suffix in lower case (the
// suffix picks the reader): the same bytes may read well under another
// suffix. Records of earlier versions, "<digest in hex>.unreadable", name no
// format and are never read; Reload all removes them with the others. Plain
// files, so the preview workers may call these functions from their threads.
namespace UnreadableDesigns {

// The file name suffix of the records in the previews folder.
inline constexpr char suffix[] = ".unreadable";

// The name of the record of the digest's bytes read as the format of path.
QString recordFileName(const QByteArray &digest, const QString &path);
// The same in a previews folder that ends in "/".
QString recordPath(const QString &previewsFolder, const QByteArray &digest, const QString &path);
// Writes (or replaces) the record of the bytes read from path; a failed
// write only means the design is read again next time.
void remember(const QString &previewsFolder, const QByteArray &digest, const QString &path, quint64 fileSize,
              quint64 modificationDate, const DesignFailure &failure);
// The recorded failure when a record exists and the file at path still has
// its size and modification time; else a null failure. A record without a
// reason (written by an older version) gives Unreadable.
DesignFailure rememberedFailure(const QString &previewsFolder, const QByteArray &digest, const QString &path);
// The same for records of one key: the first of the paths (all of one
// suffix) whose file the record still describes.
DesignFailure rememberedFailure(const QString &previewsFolder, const QByteArray &digest, const QStringList &paths);
void forget(const QString &previewsFolder, const QByteArray &digest, const QString &path);

} // namespace UnreadableDesigns
