#include "ui/browser/designactionsmenu.h"

#include "framework/core/desktopinteraction.h"
#include "framework/gui/elidedlabel.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/messagebox.h"
#include "library/pathhelpers.h"
#include "ui/browser/usagerecord.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <QWidgetAction>

#include <algorithm>
#include <memory>

namespace {

constexpr int maxDesignsToOpen = 10;
constexpr int maxFoldersToReveal = 10;
// The heading's width in average characters: most design names read whole.
constexpr int headingCharacters = 40;

const QString usageContext = QStringLiteral("CenterView");

} // namespace

QString designFolderOf(const QString &path)
{
    QString folder = path.left(std::max<qsizetype>(path.lastIndexOf(QLatin1Char('/')), 0));
    if (folder.isEmpty() || (folder.size() == 2 && folder.at(1) == QLatin1Char(':')))
        folder += QLatin1Char('/');
    return folder;
}

DesignActionsMenu::DesignActionsMenu(QWidget *parent, const QStringList &filePaths,
                                     const QStringList &missingFolders, const QString &currentFolder,
                                     QAction *copyToUsbAction)
    : QMenu(parent)
{
    const int count = int(filePaths.size());
    QStringList available;
    for (const QString &path : filePaths) {
        const bool missing = std::any_of(missingFolders.begin(), missingFolders.end(),
                                         [&path](const QString &folder) { return isInsideFolder(path, folder); });
        if (!missing)
            available.append(path);
    }
    QStringList folders;
    QSet<QString> seen;
    for (const QString &path : std::as_const(available)) {
        const QString folder = designFolderOf(path);
        if (!seen.contains(folder)) {
            seen.insert(folder);
            folders.append(folder);
        }
    }
    const bool allAvailable = available.size() == count;
    if (folders.size() <= maxFoldersToReveal)
        m_revealPaths = available;

    if (count >= 1) {
        addHeading(count == 1 ? QFileInfo(filePaths.first()).fileName() : tr("%n designs selected", nullptr, count));
        addSeparator();
    }

    const QString revealText = tr("Show in File Manager");
    QAction *reveal = addAction(createSvgIcon(QStringLiteral(":vlm_icons/toolbar/open.svg")),
                                folders.size() > 1 ? tr("%1 (%n folders)", nullptr, int(folders.size())).arg(revealText)
                                                   : revealText);
    reveal->setObjectName(QStringLiteral("revealAction"));
    reveal->setEnabled(!m_revealPaths.isEmpty());
    const int folderCount = int(folders.size());
    connect(reveal, &QAction::triggered, this, [this, folderCount] {
        recordUsage(usageContext, QStringLiteral("reveal in finder"),
                    {{QStringLiteral("folders"), QString::number(folderCount)}});
        reportNotOpened(DesktopInteraction::revealInExplorer(parentWidget(), m_revealPaths));
    });

    QAction *open = addAction(createSvgIcon(QStringLiteral(":vlm_icons/small/pen.svg")), tr("Open in Default App"));
    open->setObjectName(QStringLiteral("openInAppAction"));
    open->setEnabled(count >= 1 && allAvailable && count <= maxDesignsToOpen);
    connect(open, &QAction::triggered, this, [filePaths, count] {
        recordUsage(usageContext, QStringLiteral("open in app"), {{QStringLiteral("designs"), QString::number(count)}});
        openInDefaultApp(filePaths);
    });

    if (copyToUsbAction) {
        QAction *copy = addAction(copyToUsbAction->icon(), copyToUsbAction->text());
        copy->setObjectName(QStringLiteral("copyToUsbAction"));
        copy->setEnabled(!available.isEmpty());
        connect(copy, &QAction::triggered, this, [this, filePaths] { emit copyToUsbRequested(filePaths); });
    }

    addSeparator();
    const QString target = allAvailable && folders.size() == 1 ? folders.first() : QString();
    QAction *goTo = addAction(createSvgIcon(QStringLiteral(":vlm_icons/small/tree.svg")), tr("Go to Folder"));
    goTo->setObjectName(QStringLiteral("goToFolderAction"));
    goTo->setEnabled(!target.isEmpty() && target != currentFolder);
    connect(goTo, &QAction::triggered, this, [this, target] {
        recordUsage(usageContext, QStringLiteral("go to folder"));
        emit goToFolderRequested(target);
    });

    for (QAction *action : actions())
        action->setIconVisibleInMenu(true);
}

DesignActionsMenu::~DesignActionsMenu() = default;

void DesignActionsMenu::addHeading(const QString &text)
{
    // A text to read, not an entry: its action stays disabled, so that the
    // keyboard and the mouse pass over it, but it is drawn in the text colour
    // rather than the faint one of a disabled entry. A long file name is cut
    // in its middle, as in the Properties panel, so that its suffix stays and
    // the menu does not reach past the window.
    auto *label = new ElidedLabel(text, nullptr, Qt::ElideMiddle);
    label->setObjectName(QStringLiteral("designMenuHeading"));
    label->setTextFormat(Qt::PlainText);
    const QMargins margins(17, 4, 15, 4); // where an entry's text starts and ends
    label->setContentsMargins(margins);
    label->setMaximumWidth(fontMetrics().averageCharWidth() * headingCharacters + margins.left() + margins.right());
    QPalette palette = label->palette();
    const QColor textColor = palette.color(QPalette::Active, QPalette::WindowText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, textColor);
    palette.setColor(QPalette::Disabled, QPalette::Text, textColor); // the eliding label draws in this role
    label->setPalette(palette);
    auto *heading = new QWidgetAction(this);
    heading->setDefaultWidget(label);
    heading->setText(text);
    heading->setEnabled(false);
    addAction(heading);
}

void DesignActionsMenu::openInDefaultApp(const QStringList &paths)
{
    // Nothing is opened when one design has gone: opening the rest would
    // look as if the missing one had been opened too.
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path)) {
            std::unique_ptr<QMessageBox> box = createMessageBox(MessageBoxKind::Information);
            setMessageBoxTexts(*box, tr("“%1” is no longer there.").arg(QFileInfo(path).fileName()),
                               tr("It has been moved or deleted since the last scan, or its drive is not connected."));
            execMessageBox(*box);
            return;
        }
    }
    // A design with no program for its kind is named rather than ignored.
    QStringList notOpened;
    for (const QString &path : paths) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            notOpened.append(QDir::toNativeSeparators(path));
    }
    reportNotOpened(notOpened);
}
