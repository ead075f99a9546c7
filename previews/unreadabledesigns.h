#pragma once

#include "previews/designfailure.h"

#include <QByteArray>
#include <QString>

// Designs whose file was read but held no design (an empty or broken file,
// or one with nothing to draw). Each is remembered beside the previews of
// good designs, as "<digest in hex>.unreadable" in the previews folder,
// holding the file's size and modification time when its read failed and,
// on a second line, why: later sweeps and starts leave it alone until the
// file changes, instead of reading it again and announcing an import every
// time, and can still say why it shows the error tile. Plain files, so the
// preview workers may call these functions from their threads.
namespace UnreadableDesigns {

// The file name suffix of the records in the previews folder.
inline constexpr char suffix[] = ".unreadable";

// The record of a digest in a previews folder that ends in "/".
QString recordPath(const QString &previewsFolder, const QByteArray &digest);
// Writes (or replaces) the record; a failed write only means the design is
// read again next time.
void remember(const QString &previewsFolder, const QByteArray &digest, quint64 fileSize, quint64 modificationDate,
              const DesignFailure &failure);
// The recorded failure when a record exists and the file at path still has
// its size and modification time; else a null failure. A record without a
// reason (written by an older version) gives Unreadable.
DesignFailure rememberedFailure(const QString &previewsFolder, const QByteArray &digest, const QString &path);
inline bool isRemembered(const QString &previewsFolder, const QByteArray &digest, const QString &path)
{
    return !rememberedFailure(previewsFolder, digest, path).isNull();
}
void forget(const QString &previewsFolder, const QByteArray &digest);
// The digest a record's file name stands for; empty for other names.
QByteArray digestFromFileName(const QString &fileName);

} // namespace UnreadableDesigns
