/*
 * Registers thumbnail and preview handlers as rows of a registry store and, where a thumbnailer
 * command lies beside the module, a desktop thumbnailer as files in a data folder. At start the
 * module is looked for in the executable's folder; its path then drives the registry part and
 * after it the desktop part, and the two outcomes merge into one result. Content that already
 * matches is left alone, so `changed` decides whether the shell is notified. Removal covers the
 * registry part and builds its keys with the same helpers as registration, so the two must stay in
 * step.
 */
#include "app/shellextensionregistration.h"

#include "framework/core/desktopdatafiles.h"
#include "framework/core/glogstream.h"
#include "interop/classids.h"
#include "interop/designsuffixes.h"
#include "platform/shellnotifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTranslator>

namespace {

using Platform::RegistryStore;
using Platform::RegistryValue;

const QString DisplayName = QStringLiteral("hemloomZidididaz");
// This and the next constant become key names below each suffix's ShellEx key, in registration and
// removal alike. After a change of value, removal no longer finds keys written under the former
// one.
const QString ThumbnailHandlerCategory = QStringLiteral("{E357FCCD-A995-4576-B01F-234630154E96}");
const QString PreviewHandlerCategory = QStringLiteral("{8895b1c6-b41f-4c1c-a562-0d564250836f}");
// The system's surrogate host for preview handlers.
const QString PreviewHostAppId = QStringLiteral("{6d2b5079-2f0b-48dd-ab7f-97cec514d30b}");
const QString ModuleFileName = QStringLiteral("hemloomShellExt.so");
const QString ThumbnailerCommand = QStringLiteral("hemloomZidididaz-thumbnailer");
const QString ThumbnailerEntryPath = QStringLiteral("thumbnailers/hemloomZidididaz.thumbnailer");
const QString MimePackagePath = QStringLiteral("mime/packages/hemloomZidididaz-designs.xml");
// Followed by the suffix this forms the type's full name, by which designMimeTypes() also
// recognises a type that the program's own package declared.
const QString OwnMimeTypePrefix = QStringLiteral("application/x-embroidery-");

// The maker and format of each design suffix, as the MIME comment names them.
struct DesignFormat
{
    const char *suffix;
    const char *format;
};
const DesignFormat DesignFormats[] = {
    {"pes", "Brother PES"},  {"pec", "Brother PEC"}, {"dst", "Tajima DST"},  {"xxx", "Singer XXX"},
    {"exp", "Melco EXP"},    {"sew", "Janome SEW"},  {"jef", "Janome JEF"},  {"hus", "Husqvarna Viking HUS"},
    {"vp3", "Pfaff VP3"},    {"vip", "Pfaff VIP"},   {"pcs", "Pfaff PCS"},   {"shv", "Husqvarna Viking SHV"},
    {"emd", "Elna EMD"},
};
const char CommentContext[] = "DesignMimeTypes";
// The macro only marks the text for the translation tools and needs literals, so the context is
// repeated here. It must stay equal to CommentContext, or translate() looks in the wrong context.
const char *const CommentPattern = QT_TRANSLATE_NOOP("DesignMimeTypes", "%1 embroidery design");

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

// Adds the dot itself, so suffixes come without one: with the root "Software", "pes" gives
// Software\Classes\SystemFileAssociations\.pes. Handlers registered there do not depend on which
// program opens the file type.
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
    // For the nine-character "Apartment" a stored text of ten units still goes on to the
    // comparison; one of eleven is a mismatch even if a zero follows the ninth.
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
    // Only a failure matters here: the first deletion has already set `changed`, and a key that is
    // gone by now is the wanted state.
    if (below == RegistryStore::Outcome::Done && store.deleteKey(key) == RegistryStore::Outcome::Failed)
        result.success = false;
}

// Removes a key only when it has neither subkeys nor values, so that entries of other programs
// below it survive. A key without information is left alone too and does not count as a failure.
void removeKeyIfEmpty(RegistryStore &store, const QString &key, ShellExtensionRegistrationResult &result)
{
    const std::optional<RegistryStore::KeyInfo> info = store.keyInfo(key);
    if (!info || info->subKeys != 0 || info->values != 0)
        return;
    noteDeletion(store.deleteKey(key), result);
}

} // namespace

// Describes the wanted registry content as plain rows, ten fixed ones and two for each suffix,
// without touching a store. An empty value name means the key's default value, as in the Windows
// registry.
QList<ShellExtensionRegistryEntry> shellExtensionRegistryEntries(const QString &modulePath, const QString &rootKey)
{
    const QString thumbnails = classKey(rootKey, Interop::thumbnailProviderClassId);
    const QString preview = classKey(rootKey, Interop::previewHandlerClassId);
    const QString previewName = DisplayName + QStringLiteral(" preview");
    const QString server = QStringLiteral("\\InprocServer32");
    const QString threading = QStringLiteral("ThreadingModel");
    // In-process COM servers state their threading model beside the module path; both classes ask
    // for a single-threaded apartment.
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
    // Reads before writing, so a repeated run over an unchanged store with the same module path
    // writes nothing and reports no change. A failed write does not end the loop; the remaining
    // rows are still tried.
    for (const ShellExtensionRegistryEntry &row : shellExtensionRegistryEntries(modulePath, rootKey)) {
        if (matches(store.value(row.subKey, row.valueName), row.value))
            continue;
        // Set before the write, so an attempt that fails counts as a change as well.
        result.changed = true;
        if (!store.setValue(row.subKey, row.valueName, row.value))
            result.success = false;
    }
    return result;
}

// Works from the inside out: each suffix's category keys go before ShellEx, and ShellEx before the
// suffix's own key, because the two parents are removed only once they are empty. In the list of
// preview handlers, which other programs share, just this program's value is deleted. A failure is
// noted and the rest is still attempted.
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

QString thumbnailerCommandFileName()
{
    return ThumbnailerCommand;
}

QList<DesignMimeType> designMimeTypes()
{
    const QMimeDatabase database;
    QList<DesignMimeType> types;
    for (const std::string_view suffix : Interop::designSuffixes) {
        const QString text = QString::fromLatin1(suffix.data(), qsizetype(suffix.size()));
        const QString own = OwnMimeTypePrefix + text;
        // The made-up name, "design.pes" for instance, is matched by its extension alone, so no
        // such file has to exist.
        const QMimeType known = database.mimeTypeForFile(QStringLiteral("design.") + text, QMimeDatabase::MatchExtension);
        // The program's own type, once installed, is found in the database too. It must still
        // count as ours, or the next package would leave out its declaration and the type would be
        // lost. A foreign name is taken over as it is, and the default type means that the suffix
        // is unknown.
        if (known.isValid() && !known.isDefault() && known.name() != own)
            types.append({text, known.name(), false});
        else
            types.append({text, own, true});
    }
    return types;
}

namespace {

QString formatOf(const QString &suffix)
{
    for (const DesignFormat &format : DesignFormats) {
        if (suffix == QLatin1String(format.suffix))
            return QString::fromLatin1(format.format);
    }
    // A suffix without a row in the table still gets a usable comment: "abc" would become "ABC".
    return suffix.toUpper();
}

// The comment pattern in every language of the program's catalogues.
QList<QPair<QString, QString>> translatedCommentPatterns()
{
    QList<QPair<QString, QString>> patterns;
    const QDir catalogues(QStringLiteral(":/translations"));
    // Sorted by name, so that the generated package keeps the same bytes from run to run and
    // writeWhenChanged() finds nothing to write.
    for (const QFileInfo &file : catalogues.entryInfoList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
        QTranslator translator;
        if (!translator.load(file.filePath()))
            continue;
        const QString pattern = translator.translate(CommentContext, CommentPattern);
        // A missing translation comes back empty, and one equal to the source text would add
        // nothing. The catalogue's base name serves as the language, so "de.qm" would stand for
        // "de".
        if (!pattern.isEmpty() && pattern != QLatin1String(CommentPattern))
            patterns.append({file.completeBaseName(), pattern});
    }
    return patterns;
}

QByteArray thumbnailerEntry(const QString &commandPath, const QList<DesignMimeType> &types)
{
    QStringList names;
    for (const DesignMimeType &type : types) {
        // Several suffixes can share one type that the desktop knows; it is listed once.
        if (!names.contains(type.name))
            names.append(type.name);
    }
    // A percent sign of the path is no field code.
    QString command = DesktopDataFiles::execQuoted(commandPath);
    // A folder named "50%off" becomes "50%%off". This comes before the line is put together,
    // because the codes %i, %o and %s there must keep their single sign.
    command.replace(QLatin1Char('%'), QLatin1String("%%"));
    // All three values go into one arg() call: with chained calls, a "%1" inside a path would be
    // taken for a place marker and replaced. The codes %i, %o and %s pass through, since no digit
    // follows their sign.
    return QStringLiteral("[Thumbnailer Entry]\nTryExec=%1\nExec=%2 %i %o %s\nMimeType=%3;\n")
        .arg(DesktopDataFiles::entryEscaped(commandPath), command, names.join(QLatin1Char(';')))
        .toUtf8();
}

QByteArray ownMimePackage(const QList<DesignMimeType> &types)
{
    const QList<QPair<QString, QString>> patterns = translatedCommentPatterns();
    QList<DesktopDataFiles::MimeType> own;
    for (const DesignMimeType &type : types) {
        // A type the desktop already knows keeps its existing declaration.
        if (!type.ours)
            continue;
        // For "pes" the format is "Brother PES" and the untranslated comment "Brother PES
        // embroidery design".
        const QString format = formatOf(type.suffix);
        DesktopDataFiles::MimeType mimeType{type.name, QString::fromLatin1(CommentPattern).arg(format), {},
                                            {QLatin1Char('.') + type.suffix}};
        for (const auto &[language, pattern] : patterns)
            mimeType.translatedComments.append({language, pattern.arg(format)});
        own.append(mimeType);
    }
    return DesktopDataFiles::mimePackage(own);
}

// Registers the thumbnailer command beside the module, when there is one.
ShellExtensionRegistrationResult registerThumbnailerBeside(const QString &moduleFolder)
{
    const QString command = QDir(moduleFolder).filePath(ThumbnailerCommand);
    if (!QFileInfo::exists(command))
        return {};
    return registerDesktopThumbnailer(command, DesktopDataFiles::dataFolder());
}

} // namespace

QList<DesktopDataFile> desktopThumbnailerFiles(const QString &commandPath)
{
    // Asked once for both files, so that the types the entry lists and those the package declares
    // come from the same answer.
    const QList<DesignMimeType> types = designMimeTypes();
    return {{ThumbnailerEntryPath, thumbnailerEntry(commandPath, types)}, {MimePackagePath, ownMimePackage(types)}};
}

ShellExtensionRegistrationResult registerDesktopThumbnailer(const QString &commandPath, const QString &dataFolder)
{
    ShellExtensionRegistrationResult result;
    const QDir folder(dataFolder);
    // Has to be checked before desktopThumbnailerFiles(), whose type look-up goes through the MIME
    // database.
    const QFileInfo cache(folder.filePath(QStringLiteral("mime/mime.cache")));
    // The desktop's MIME database, which tells the types the desktop knows,
    // opens its cache plainly: a FIFO there would block the look-up for ever.
    if (cache.exists() && !cache.isFile()) {
        gWarning("HemloomApplication") << cache.filePath()
                                       << "is no regular file and is left as it is; the thumbnailer is not registered";
        return {false, false};
    }
    // A missing cache calls for a refresh even when both files turn out unchanged.
    bool refreshMime = !cache.exists();
    for (const DesktopDataFile &file : desktopThumbnailerFiles(commandPath)) {
        const DesktopDataFiles::WriteOutcome outcome
            = DesktopDataFiles::writeWhenChanged(folder.filePath(file.relativePath), file.content, "HemloomApplication");
        if (outcome == DesktopDataFiles::WriteOutcome::Unchanged)
            continue;
        result.changed = true;
        // Only a newly written package calls for a refresh; the thumbnailer entry is no part of
        // the MIME database.
        if (outcome == DesktopDataFiles::WriteOutcome::Failed)
            result.success = false;
        else if (file.relativePath == MimePackagePath)
            refreshMime = true;
    }
    // Looks at the file instead of the write's outcome: an unchanged package with a missing cache
    // qualifies, while a package that could not be created gives the tool nothing to read.
    if (refreshMime && QFileInfo(folder.filePath(MimePackagePath)).isFile())
        DesktopDataFiles::refreshDatabase(QStringLiteral("update-mime-database"), folder.filePath(QStringLiteral("mime")));
    return result;
}

ShellExtensionRegistrationResult registerShellExtensionWithThumbnailer(const QString &modulePath)
{
    ShellExtensionRegistrationResult result = registerShellExtension(modulePath, QStringLiteral("Software"));
    // The module path comes with native separators for the registry, while Qt's file classes work
    // with forward slashes.
    const ShellExtensionRegistrationResult desktop
        = registerThumbnailerBeside(QFileInfo(QDir::fromNativeSeparators(modulePath)).absolutePath());
    // The desktop part runs even after a failed registry part. Success needs both, but a change in
    // either is enough.
    result.success = result.success && desktop.success;
    result.changed = result.changed || desktop.changed;
    return result;
}

ShellExtensionRegistrationResult registerShellExtensionAtStart(const QString &executableFolder)
{
    const QString modulePath = QDir(executableFolder).filePath(ModuleFileName);
    // An installation without the module is no error: nothing is registered and success is
    // reported.
    if (!QFileInfo::exists(modulePath))
        return {true, false};
    const ShellExtensionRegistrationResult result
        = registerShellExtensionWithThumbnailer(QDir::toNativeSeparators(modulePath));
    if (!result.success)
        gWarning("HemloomApplication") << "Explorer extension registration incomplete for" << modulePath;
    // Independent of success, since rows written in an incomplete registration are changes the
    // shell has to pick up as well.
    if (result.changed)
        Platform::shellNotifier().associationsChanged();
    return result;
}
