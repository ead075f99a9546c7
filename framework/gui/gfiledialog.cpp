/*
 * Wraps Qt's file dialogs so that they can run in a second way when certain shell overlay handlers
 * are listed. Each chooser sets up an OverlayGuard before its dialog opens; if a listed handler
 * matches, the guard switches the options to Qt's own dialog and swaps the application's platform
 * theme for a ProxyTheme until the dialog has closed. File types come in as DocumentFilters and
 * become Qt's filter string in buildFilter. The handler names and the result callback are shared
 * by the whole process, and getOpenFileName and getSaveFileName report their outcome to that
 * callback.
 */
#include "framework/gui/gfiledialog.h"

#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QUrl>

#include <optional>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace {

// Returned by reference, so the setter assigns through the same function the reader uses; the
// object is created on first use.
std::function<void(bool)> &resultCallback()
{
    static std::function<void(bool)> callback;
    return callback;
}

QStringList &overlayHandlers()
{
    static QStringList names;
    return names;
}

void reportResult(bool chosen)
{
    // Calling an empty std::function throws, so a missing callback has to be caught here.
    if (resultCallback())
        resultCallback()(chosen);
}

// Stands in for the application's platform theme while one dialog is open,
// so that the dialog's file icons are plain pixmaps and the desktop's shell
// is never asked for them. Lives on the stack around one call only.
class ProxyTheme : public QPlatformTheme
{
public:
    // Remembers the theme found in the slot and puts itself there; the destructor puts the old one
    // back. Proxies in the same slot must therefore end in the reverse order of their creation.
    // The wrapped theme isn't owned.
    explicit ProxyTheme(QPlatformTheme **themeSlot)
        : m_wrapped(*themeSlot)
        , m_themeSlot(themeSlot)
    {
        *m_themeSlot = this;
    }
    ~ProxyTheme() override { *m_themeSlot = m_wrapped; }

    bool usePlatformNativeDialog(DialogType type) const override
    {
        // The slot may have held no theme, so each forwarded call falls back to QPlatformTheme's
        // own answer. A virtual function not overridden in this class gets that base answer too,
        // not the wrapped theme's.
        return m_wrapped ? m_wrapped->usePlatformNativeDialog(type) : QPlatformTheme::usePlatformNativeDialog(type);
    }
    QPlatformDialogHelper *createPlatformDialogHelper(DialogType type) const override
    {
        return m_wrapped ? m_wrapped->createPlatformDialogHelper(type)
                         : QPlatformTheme::createPlatformDialogHelper(type);
    }
    QVariant themeHint(ThemeHint hint) const override
    {
        return m_wrapped ? m_wrapped->themeHint(hint) : QPlatformTheme::themeHint(hint);
    }
    QPixmap standardPixmap(StandardPixmap pixmap, const QSizeF &size) const override
    {
        return m_wrapped ? m_wrapped->standardPixmap(pixmap, size) : QPlatformTheme::standardPixmap(pixmap, size);
    }
    QIcon fileIcon(const QFileInfo &info, IconOptions) const override
    {
        StandardPixmap kind = FileIcon;
        // The order matters: a root is also a directory, so it is tested first. isFile and isDir
        // follow links, which leaves FileLinkIcon for links that lead to neither, such as broken
        // ones. A path that matches no test keeps FileIcon.
        if (info.isRoot())
            kind = DriveHDIcon;
        else if (info.isFile())
            kind = FileIcon;
        else if (info.isDir())
            kind = DirIcon;
        else if (info.isSymLink())
            kind = FileLinkIcon;
        return QIcon(standardPixmap(kind, QSizeF(40, 40)));
    }

private:
    QPlatformTheme *m_wrapped;
    QPlatformTheme **m_themeSlot;
};

// The proxy theme and the non-native dialog, when an overlay handler needs them.
struct OverlayGuard
{
    // Changes the caller's options in place, so the guard has to be built before the options are
    // handed to a dialog. The handler list is read anew for each guard, and a change to it counts
    // from the next dialog on.
    explicit OverlayGuard(QFileDialog::Options &options)
    {
        if (!GFileDialog::shellOverlayHandlerPresent())
            return;
        options |= QFileDialog::DontUseNativeDialog;
        // Built inside the optional, because the slot holds the proxy's address: the guard must
        // stay where it is while active. Its destruction ends the proxy and so restores the theme.
        proxy.emplace(&QGuiApplicationPrivate::platform_theme);
    }
    bool active() const { return proxy.has_value(); }

    std::optional<ProxyTheme> proxy;
};

QStringList toLocalFiles(const QList<QUrl> &urls)
{
    QStringList files;
    // A URL that isn't a local file yields an empty string, so the result has as many entries as
    // the input.
    for (const QUrl &url : urls)
        files.append(url.toLocalFile());
    return files;
}

} // namespace

QString GFileDialog::buildFilter(const DocumentFilters &filters, bool allFiles, bool allKnownTypes)
{
    QStringList entries;
    QStringList patterns;
    for (const QString &suffix : filters.suffixes) {
        // Suffixes carry their dot: ".txt" becomes the pattern "*.txt".
        patterns.append(QStringLiteral("*%1").arg(suffix));
        // Both arguments go into one arg call, so a "%2" inside a description isn't taken for a
        // placeholder.
        entries.append(QStringLiteral("%1 (*%2)").arg(filters.description(suffix), suffix));
    }
    // With one suffix this entry would repeat the single type. For .txt and .csv it reads "All
    // known types (*.txt *.csv)" and stands first, ahead of the entries for the single types.
    if (allKnownTypes && filters.suffixes.size() > 1)
        entries.prepend(tr("All known types (%1)").arg(patterns.join(QLatin1Char(' '))));
    if (allFiles)
        entries.append(tr("All files (*.*)"));
    // Without suffixes and with allFiles false the result is an empty string.
    return entries.join(QStringLiteral(";;"));
}

QString GFileDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory,
                                          QFileDialog::Options options)
{
    OverlayGuard guard(options);
    if (!guard.active())
        return QFileDialog::getExistingDirectory(parent, caption, directory, options);
    // The guard lives until the function returns, so the proxy theme is still in place while the
    // dialog runs.
    return QFileDialog::getExistingDirectoryUrl(parent, caption, QUrl::fromLocalFile(directory), options)
        .toLocalFile();
}

QString GFileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     DocumentFilters filters, bool allFiles, bool allKnownTypes,
                                     QFileDialog::Options options)
{
    const QString filter = buildFilter(filters, allFiles, allKnownTypes);
    QString chosen;
    {
        // The inner block ends the guard before reportResult, so the callback runs with the
        // application's own theme back in place and may open a dialog itself.
        OverlayGuard guard(options);
        if (!guard.active()) {
            chosen = QFileDialog::getOpenFileName(parent, caption, directory, filter, nullptr, options);
        } else {
            chosen = QFileDialog::getOpenFileUrl(parent, caption, QUrl::fromLocalFile(directory), filter, nullptr,
                                                 options)
                         .toLocalFile();
        }
    }
    reportResult(!chosen.isEmpty());
    return chosen;
}

QStringList GFileDialog::getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                          const QString &filter, QString *selectedFilter,
                                          QFileDialog::Options options)
{
    OverlayGuard guard(options);
    if (!guard.active())
        return QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter, options);
    // The URL list is turned back into paths, so callers get the same type of result from both
    // branches.
    return toLocalFiles(QFileDialog::getOpenFileUrls(parent, caption, QUrl::fromLocalFile(directory), filter,
                                                     selectedFilter, options));
}

QStringList GFileDialog::getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                          DocumentFilters filters, bool allFiles, bool allKnownTypes,
                                          QFileDialog::Options options)
{
    // Ends in the overload above, which sets up the guard; a second one here would wrap the theme
    // twice.
    return getOpenFileNames(parent, caption, directory, buildFilter(filters, allFiles, allKnownTypes), nullptr,
                            options);
}

QString GFileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                     DocumentFilters filters, bool allFiles, bool allKnownTypes,
                                     QFileDialog::Options options)
{
    const QString filter = buildFilter(filters, allFiles, allKnownTypes);
    // Cuts the dot off the first suffix, ".txt" to "txt". This relies on suffixes being stored
    // with a dot, since the first character goes whatever it is.
    const QString defaultSuffix = filters.suffixes.isEmpty() ? QString() : filters.suffixes.first().mid(1);
    QString chosen;
    {
        OverlayGuard guard(options);
        // Receives the options after the guard has changed them, so the non-native flag reaches
        // the dialog.
        chosen = runSaveDialog(parent, caption, directory, filter, defaultSuffix, options);
    }
    reportResult(!chosen.isEmpty());
    return chosen;
}

QString GFileDialog::runSaveDialog(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter, const QString &defaultSuffix,
                                   QFileDialog::Options options)
{
    // The parent may delete the dialog while it runs.
    QPointer<QFileDialog> dialog = new QFileDialog(parent, caption, directory, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // Replaces the dialog's whole option set with the caller's.
    dialog->setOptions(options);
    if (!defaultSuffix.isEmpty())
        dialog->setDefaultSuffix(defaultSuffix);
    const int result = dialog->exec();
    QString chosen;
    // exec runs its own event loop, in which the dialog can be destroyed. The QPointer is then
    // null, the answer stays empty as after a cancel, and the delete below does nothing.
    if (dialog && result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().first();
    delete dialog.data();
    return chosen;
}

void GFileDialog::setResultCallback(std::function<void(bool)> callback)
{
    // Stays in force for later dialogs until it is replaced.
    resultCallback() = std::move(callback);
}

QStringList GFileDialog::shellIconOverlayHandlers()
{
    return overlayHandlers();
}

void GFileDialog::setShellIconOverlayHandlers(const QStringList &names)
{
    // Replaces the whole list instead of adding to it.
    overlayHandlers() = names;
}

bool GFileDialog::overlayHandlerPresent(const QStringList &names)
{
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        // Looks for the text inside the name, case-sensitively, so prefixes and suffixes around it
        // don't matter. One match is enough; an empty list gives false and leaves the native
        // dialogs in use.
        if (trimmed.contains(QLatin1String("DBRShellOverlay")) || trimmed.contains(QLatin1String("DBARFileBackuped")))
            return true;
    }
    return false;
}
