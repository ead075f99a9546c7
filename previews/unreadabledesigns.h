#pragma once

#include <QByteArray>
#include <QString>

// Designs whose file was read but held no design (an empty or broken file).
// Each is remembered beside the previews of good designs, as
// "<digest in hex>.unreadable" in the previews folder, holding the file's
// size and modification time when its read failed: later sweeps and starts
// leave it alone until the file changes, instead of reading it again and
// announcing an import every time. Plain files, so the preview workers may
// call these functions from their threads.
namespace UnreadableDesigns {

// The file name suffix of the records in the previews folder.
inline constexpr char suffix[] = ".unreadable";

// The record of a digest in a previews folder that ends in "/".
QString recordPath(const QString &previewsFolder, const QByteArray &digest);
// Writes (or replaces) the record; a failed write only means the design is
// read again next time.
void remember(const QString &previewsFolder, const QByteArray &digest, quint64 fileSize, quint64 modificationDate);
// True when a record exists and the file at path still has its size and
// modification time.
bool isRemembered(const QString &previewsFolder, const QByteArray &digest, const QString &path);
void forget(const QString &previewsFolder, const QByteArray &digest);
// The digest a record's file name stands for; empty for other names.
QByteArray digestFromFileName(const QString &fileName);

} // namespace UnreadableDesigns
