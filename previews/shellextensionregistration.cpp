#include "previews/shellextensionregistration.h"

#include "framework/core/glogstream.h"
#include "interop/classids.h"
#include "interop/designsuffixes.h"
#include "platform/shellnotifier.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Platform::RegistryStore;
using Platform::RegistryValue;

const QString DisplayName = QStringLiteral("hemloomZidididaz");
const QString ThumbnailHandlerCategory = QStringLiteral("{E357FCCD-A995-4576-B01F-234630154E96}");
const QString PreviewHandlerCategory = QStringLiteral("{8895b1c6-b41f-4c1c-a562-0d564250836f}");
// The system's surrogate host for preview handlers.
const QString PreviewHostAppId = QStringLiteral("{6d2b5079-2f0b-48dd-ab7f-97cec514d30b}");
const QString ModuleFileName = QStringLiteral("hemloomShellExt.so");

QString classIdString(const Interop::ClassId &id)
{
    return QString::fromStdString(Interop::classIdText(id));
}

QString classKey(const QString &rootKey, const Interop::ClassId &id)
{
    return rootKey + QStringLiteral("\\Classes\\CLSID\\") + classIdString(id);
}

QString previewHandlersKey(const QString &rootKey)
{
    return rootKey + QStringLiteral("\\Microsoft\\Windows\\CurrentVersion\\PreviewHandlers");
}

QString suffixKey(const QString &rootKey, std::string_view suffix)
{
    return rootKey + QStringLiteral("\\Classes\\SystemFileAssociations\\.")
        + QString::fromLatin1(suffix.data(), qsizetype(suffix.size()));
}

// A text matches as the system's reader would see it: read into a buffer
// two units longer than the wanted text, up to the first zero, ignoring
// letter case.
bool matches(const std::optional<RegistryValue> &stored, const RegistryValue &wanted)
{
    if (!stored || stored->type != wanted.type)
        return false;
    if (wanted.type == RegistryValue::DWord)
        return stored->number == wanted.number;
    if (stored->text.size() > wanted.text.size() + 1)
        return false;
    const qsizetype zero = stored->text.indexOf(QChar(0));
    const QString text = zero < 0 ? stored->text : stored->text.left(zero);
    return text.compare(wanted.text, Qt::CaseInsensitive) == 0;
}

// Adds a deletion's outcome to the result: "not found" changes nothing.
void noteDeletion(RegistryStore::Outcome outcome, ShellExtensionRegistrationResult &result)
{
    if (outcome == RegistryStore::Outcome::Failed)
        result.success = false;
    else if (outcome == RegistryStore::Outcome::Done)
        result.changed = true;
}

// Deletes what is below a key and then the key; "not found" counts as done.
void removeKeyTree(RegistryStore &store, const QString &key, ShellExtensionRegistrationResult &result)
{
    const RegistryStore::Outcome below = store.deleteTree(key);
    noteDeletion(below, result);
    if (below == RegistryStore::Outcome::Done && store.deleteKey(key) == RegistryStore::Outcome::Failed)
        result.success = false;
}

void removeKeyIfEmpty(RegistryStore &store, const QString &key, ShellExtensionRegistrationResult &result)
{
    const std::optional<RegistryStore::KeyInfo> info = store.keyInfo(key);
    if (!info || info->subKeys != 0 || info->values != 0)
        return;
    noteDeletion(store.deleteKey(key), result);
}

} // namespace

QList<ShellExtensionRegistryEntry> shellExtensionRegistryEntries(const QString &modulePath, const QString &rootKey)
{
    const QString thumbnails = classKey(rootKey, Interop::thumbnailProviderClassId);
    const QString preview = classKey(rootKey, Interop::previewHandlerClassId);
    const QString previewName = DisplayName + QStringLiteral(" preview");
    const QString server = QStringLiteral("\\InprocServer32");
    const QString threading = QStringLiteral("ThreadingModel");
    const RegistryValue apartment = RegistryValue::string(QStringLiteral("Apartment"));
    const RegistryValue module = RegistryValue::string(modulePath);

    QList<ShellExtensionRegistryEntry> rows{
        {thumbnails, {}, RegistryValue::string(DisplayName + QStringLiteral(" thumbnails"))},
        {thumbnails + server, {}, module},
        {thumbnails + server, threading, apartment},
        {preview, {}, RegistryValue::string(previewName)},
        {preview, QStringLiteral("AppID"), RegistryValue::string(PreviewHostAppId)},
        {preview, QStringLiteral("DisplayName"), RegistryValue::string(previewName)},
        {preview, QStringLiteral("DisableLowILProcessIsolation"), RegistryValue::dword(1)},
        {preview + server, {}, module},
        {preview + server, threading, apartment},
        {previewHandlersKey(rootKey), classIdString(Interop::previewHandlerClassId), RegistryValue::string(previewName)},
    };
    for (const std::string_view suffix : Interop::designSuffixes) {
        const QString shellEx = suffixKey(rootKey, suffix) + QStringLiteral("\\ShellEx\\");
        rows.append({shellEx + ThumbnailHandlerCategory, {},
                     RegistryValue::string(classIdString(Interop::thumbnailProviderClassId))});
        rows.append({shellEx + PreviewHandlerCategory, {},
                     RegistryValue::string(classIdString(Interop::previewHandlerClassId))});
    }
    return rows;
}

ShellExtensionRegistrationResult registerShellExtension(const QString &modulePath, const QString &rootKey,
                                                        RegistryStore &store)
{
    ShellExtensionRegistrationResult result;
    for (const ShellExtensionRegistryEntry &row : shellExtensionRegistryEntries(modulePath, rootKey)) {
        if (matches(store.value(row.subKey, row.valueName), row.value))
            continue;
        result.changed = true;
        if (!store.setValue(row.subKey, row.valueName, row.value))
            result.success = false;
    }
    return result;
}

ShellExtensionRegistrationResult unregisterShellExtension(const QString &rootKey, RegistryStore &store)
{
    ShellExtensionRegistrationResult result;
    removeKeyTree(store, classKey(rootKey, Interop::thumbnailProviderClassId), result);
    removeKeyTree(store, classKey(rootKey, Interop::previewHandlerClassId), result);
    for (const std::string_view suffix : Interop::designSuffixes) {
        const QString typeKey = suffixKey(rootKey, suffix);
        const QString shellEx = typeKey + QStringLiteral("\\ShellEx");
        removeKeyTree(store, shellEx + QLatin1Char('\\') + ThumbnailHandlerCategory, result);
        removeKeyTree(store, shellEx + QLatin1Char('\\') + PreviewHandlerCategory, result);
        removeKeyIfEmpty(store, shellEx, result);
        removeKeyIfEmpty(store, typeKey, result);
    }
    noteDeletion(store.deleteValue(previewHandlersKey(rootKey), classIdString(Interop::previewHandlerClassId)), result);
    return result;
}

ShellExtensionRegistrationResult registerShellExtensionAtStart(const QString &executableFolder)
{
    const QString modulePath = QDir(executableFolder).filePath(ModuleFileName);
    if (!QFileInfo::exists(modulePath))
        return {true, false};
    const ShellExtensionRegistrationResult result
        = registerShellExtension(QDir::toNativeSeparators(modulePath), QStringLiteral("Software"));
    if (!result.success)
        gWarning("HemloomApplication") << "Explorer extension registration incomplete for" << modulePath;
    if (result.changed)
        Platform::shellNotifier().associationsChanged();
    return result;
}
