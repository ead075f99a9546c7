#pragma once

#include "framework/core/gsettings.h"

#include <QByteArray>
#include <QString>

class QFileInfo;

// Typed access to the program's own settings keys. The data folder and the
// unit system store their computed default on the first read, so later runs
// and the Explorer extension see the same values.
class GlobalSettings : public GSettings
{
public:
    GlobalSettings();

    QString applicationDataPath();
    void setApplicationDataPath(const QString &path);
    bool imperialUnits();
    void setImperialUnits(bool imperial);
    int gridScaleFactor() const;
    void setGridScaleFactor(int percent);
    bool isTagCombineHintDismissed() const;
    void dismissTagCombineHint();
    QString lastBackupPath() const;
    void setLastBackupPath(const QString &path);
    QString lastImportPath() const;
    void setLastImportPath(const QString &path);
    // Empty unless the stored path can still name a PDF to write.
    QString lastCatalogPdfPath() const;
    QString lastCatalogPdfFolder() const;
    void setLastCatalogPdfPath(const QString &path);

    // The preview of the design with that MD5 digest in the data folder's
    // "previews" folder; the folder itself, ending in "/", for an empty
    // digest.
    QString previewFilePath(const QByteArray &digest);
};

// The preview file name for a folder path that ends in "/". Reads no
// settings, so worker threads may call it. An empty digest gives the folder.
QString previewFilePathForFolder(const QString &folder, const QByteArray &digest);
// Whether a path may be offered as the catalog's PDF: an existing file, or a
// path that does not exist yet and ends in ".pdf" (any case).
bool isUsablePdfPath(const QFileInfo &info);
