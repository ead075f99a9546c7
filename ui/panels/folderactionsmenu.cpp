/*
 * Builds a menu with one entry that opens the folder through the desktop's own handler and reports
 * the path if that fails.
 */
#include "ui/panels/folderactionsmenu.h"

#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/messagebox.h"
#include "tracking/gui/onboardingtracker.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

FolderActionsMenu::FolderActionsMenu(QWidget *parent, const QString &folderPath, bool folderMissing)
    : QMenu(parent)
{
    QAction *open = addAction(createSvgIcon(QStringLiteral(":vlm_icons/toolbar/open.svg")), tr("Open in File Manager"));
    open->setObjectName(QStringLiteral("openFolderAction"));
    open->setIconVisibleInMenu(true);
    open->setEnabled(!folderMissing);
    // The lambda holds its own copy of the path, so it does not rely on the caller's string. The
    // use is recorded before the attempt, so failed openings count too.
    connect(open, &QAction::triggered, this, [folderPath] {
        OnboardingTracker::record(QStringLiteral("Folders"), QStringLiteral("open folder in file manager"));
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath)))
            reportNotOpened({QDir::toNativeSeparators(folderPath)});
    });
}

FolderActionsMenu::~FolderActionsMenu() = default;
