/*
 * Wraps the settings store in typed getters and setters, each pair sharing one key, and builds
 * preview file paths from the stored data folder. Most defaults are worked out at each read, but
 * the data folder and the unit system are written back when first read, which is why those getters
 * are not const. The two free functions at the end use only their arguments and the file system.
 */
#include "library/globalsettings.h"

#include "interop/previewfiles.h"

#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

const QString ApplicationDataPathKey = QStringLiteral("applicationDataPath");
const QString ImperialUnitsKey = QStringLiteral("imperialUnits");
const QString GridScaleFactorKey = QStringLiteral("gridScaleFactor");
const QString TagCombineDismissedKey = QStringLiteral("hints/tagCombineDismissed");
const QString LastBackupPathKey = QStringLiteral("lastBackupPath");
const QString LastImportPathKey = QStringLiteral("lastImportPath");
const QString LastCatalogPdfPathKey = QStringLiteral("lastCatalogPdfPath");

QLatin1String latin1(std::string_view text)
{
    // Refers to the view's characters without copying them, so the text must outlive the result.
    return QLatin1String(text.data(), qsizetype(text.size()));
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

GlobalSettings::GlobalSettings() = default;

QString GlobalSettings::applicationDataPath()
{
    const QVariant stored = value(ApplicationDataPathKey);
    // Tests whether a value is stored, not whether it is empty: a stored empty path is returned as
    // it is.
    if (stored.isValid())
        return stored.toString();
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    setValue(ApplicationDataPathKey, path);
    return path;
}

void GlobalSettings::setApplicationDataPath(const QString &path)
{
    setValue(ApplicationDataPathKey, path);
}

bool GlobalSettings::imperialUnits()
{
    // Both the US and the UK system count as imperial, as anything but metric does.
    if (!contains(ImperialUnitsKey))
        setValue(ImperialUnitsKey, QLocale::system().measurementSystem() != QLocale::MetricSystem);
    return value(ImperialUnitsKey, false).toBool();
}

void GlobalSettings::setImperialUnits(bool imperial)
{
    setValue(ImperialUnitsKey, imperial);
}

int GlobalSettings::gridScaleFactor() const
{
    // The default of 100 percent is returned but not stored.
    return value(GridScaleFactorKey, 100).toInt();
}

void GlobalSettings::setGridScaleFactor(int percent)
{
    setValue(GridScaleFactorKey, percent);
}

bool GlobalSettings::isTagCombineHintDismissed() const
{
    return value(TagCombineDismissedKey, false).toBool();
}

void GlobalSettings::dismissTagCombineHint()
{
    setValue(TagCombineDismissedKey, true);
}

QString GlobalSettings::lastBackupPath() const
{
    return value(LastBackupPathKey, documentsFolder()).toString();
}

void GlobalSettings::setLastBackupPath(const QString &path)
{
    setValue(LastBackupPathKey, path);
}

QString GlobalSettings::lastImportPath() const
{
    return value(LastImportPathKey, documentsFolder()).toString();
}

void GlobalSettings::setLastImportPath(const QString &path)
{
    setValue(LastImportPathKey, path);
}

QString GlobalSettings::lastCatalogPdfPath() const
{
    const QString stored = value(LastCatalogPdfPathKey).toString();
    // A path that is no longer usable is hidden from the caller, while the stored value stays.
    return isUsablePdfPath(QFileInfo(stored)) ? stored : QString();
}

QString GlobalSettings::lastCatalogPdfFolder() const
{
    const QString stored = value(LastCatalogPdfPathKey).toString();
    if (stored.isEmpty())
        return documentsFolder();
    const QFileInfo info(stored);
    // The stored text may be a file or a folder: "/docs/list.pdf" gives "/docs", while an existing
    // folder "/docs" is not a usable PDF path and comes back unchanged.
    return isUsablePdfPath(info) ? info.absolutePath() : stored;
}

void GlobalSettings::setLastCatalogPdfPath(const QString &path)
{
    setValue(LastCatalogPdfPathKey, path);
}

// Reads the data folder setting and may store its default, so code that must not touch settings
// uses previewFilePathForFolder() instead.
QString GlobalSettings::previewFilePath(const QByteArray &digest)
{
    // The folder and file names are the ones the file-manager extension reads.
    return previewFilePathForFolder(applicationDataPath() + QLatin1Char('/') + latin1(Interop::previewsFolderName)
                                        + QLatin1Char('/'),
                                    digest);
}

QString previewFilePathForFolder(const QString &folder, const QByteArray &digest)
{
    // An empty digest (not yet computed) must not name a preview that all
    // such designs would share.
    if (digest.isEmpty())
        return folder;
    // Joined without a separator, so the folder must end in "/": "/p/" and the bytes 0A FF give
    // "/p/0aff" plus the suffix.
    return folder + QString::fromUtf8(digest.toHex()) + latin1(Interop::previewFileSuffix);
}

bool isUsablePdfPath(const QFileInfo &info)
{
    // Tested first because exists() is also true for a folder, so one named "a.pdf" would
    // otherwise pass.
    if (info.isDir())
        return false;
    if (info.exists())
        return true;
    // For a file still to be written, only the suffix decides: "plan.PDF" passes and "plan.txt"
    // does not. An existing file has already passed under any name.
    return info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}
