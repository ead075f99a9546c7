/*
 * Gives document windows their common behaviour: save and close actions, window settings kept per
 * file, and the question about unsaved changes. The path in m_currentFile decides where save
 * writes and, unless a prefix is given, which settings group is used. Saving returns no result, so
 * maybeSave judges success by the modified flag, which a successful save must therefore clear.
 * Closing passes through closeEvent; closeWindow asks beforehand and leaves the answer in
 * m_closeConfirmed. An optional registry is told when windows are created and destroyed.
 */
#include "framework/gui/gmainwindow.h"

#include "framework/core/gsettings.h"
#include "framework/gui/documenttype.h"
#include "framework/gui/gaction.h"
#include "framework/gui/gfiledialog.h"
#include "framework/gui/grecentfileprovider.h"
#include "framework/gui/gsvgiconengine.h"
#include "framework/gui/messagebox.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Returned by reference so that setRegistry can exchange the pointer itself; nothing here deletes
// the registry.
DocumentWindowRegistry *&registry()
{
    static DocumentWindowRegistry *current = nullptr;
    return current;
}

const QString WindowSettingsGroup = QStringLiteral("windowSettings");

QList<QSplitter *> namedSplitters(const QWidget *window)
{
    QList<QSplitter *> named;
    for (QSplitter *splitter : window->findChildren<QSplitter *>()) {
        if (!splitter->objectName().isEmpty())
            named.append(splitter);
    }
    return named;
}

} // namespace

DocumentWindowRegistry::~DocumentWindowRegistry() = default;

GMainWindow::GMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // An accepted close deletes the window, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);

    const QIcon saveIcon = createSvgIcon(QStringLiteral(":vlm_icons/toolbar/save.svg"));
    m_saveAction = new GAction(saveIcon, tr("&Save project"), this);
    m_saveAction->setShortcut(QKeySequence::Save);
    m_saveAction->setStatusTip(tr("Save the project to disk"));
    connect(m_saveAction, &QAction::triggered, this, [this] { save(); });
    m_saveAsAction = new GAction(saveIcon, tr("Save &As..."), this);
    m_saveAsAction->setShortcut(QKeySequence::SaveAs);
    m_saveAsAction->setStatusTip(tr("Save the project under a new name"));
    connect(m_saveAsAction, &QAction::triggered, this, [this] { saveAs(); });
    m_closeAction = new GAction(tr("Close"), this);
    m_closeAction->setShortcut(QKeySequence::Close);
    m_closeAction->setStatusTip(tr("Close project"));
    connect(m_closeAction, &QAction::triggered, this, [this] { closeWindow(); });

    // Derived constructors have not run yet, so the registry must not rely on methods they
    // override during this call.
    if (registry())
        registry()->registerWindow(this);
}

GMainWindow::~GMainWindow()
{
    if (registry())
        registry()->unregisterWindow(this);
    delete m_saveAction;
    delete m_saveAsAction;
    delete m_closeAction;
}

// Returns the previous registry so that the caller can restore it. A window unregisters with the
// one current at its destruction, so swap it while no window exists.
DocumentWindowRegistry *GMainWindow::setRegistry(DocumentWindowRegistry *replacement)
{
    return std::exchange(registry(), replacement);
}

bool GMainWindow::isInUse() const
{
    return !m_currentFile.isEmpty() || isModified();
}

void GMainWindow::setCurrentFile(const QString &path)
{
    // The timer below reads this member, not the argument, so after two quick calls the title
    // shows the later path; with the window as context, its destruction cancels the call.
    m_currentFile = path;
    // The title follows once control is back in the event loop.
    QTimer::singleShot(0, this, [this] { setWindowFilePath(m_currentFile); });
    if (findDocumentType(path))
        GRecentFileProvider::instance()->addFile(path);
}

QString GMainWindow::settingsPrefix(const QString &path)
{
    static const QRegularExpression other(QStringLiteral("[^a-zA-Z0-9]"));
    // "/data/My-1.txt" becomes "dataMy1txt"; in QSettings a remaining slash would open a subgroup.
    return QString(path).remove(other);
}

void GMainWindow::saveWindowSettings(const QString &prefix)
{
    // Without this, a window that was never shown would overwrite the stored layout.
    if (!isVisible())
        return;
    GSettings settings;
    settings.beginGroup(WindowSettingsGroup);
    settings.beginGroup(prefix.isEmpty() ? settingsPrefix(m_currentFile) : prefix);
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("windowState"), saveState(0));
    // Splitters share the group with the two keys above, so none may be named geometry or
    // windowState.
    for (QSplitter *splitter : namedSplitters(this))
        settings.setValue(splitter->objectName(), splitter->saveState());
    saveExtraState(settings);
    settings.endGroup();
    settings.endGroup();
}

void GMainWindow::restoreWindowSettings(const QString &prefix)
{
    GSettings settings;
    settings.beginGroup(WindowSettingsGroup);
    settings.beginGroup(prefix.isEmpty() ? settingsPrefix(m_currentFile) : prefix);
    // A missing entry gives an empty array, which leaves the window as it is. Toolbars and docks
    // must already exist with their object names, since restoreState finds them by name.
    restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("windowState")).toByteArray(), 0);
    restoreExtraState(settings);
    for (QSplitter *splitter : namedSplitters(this)) {
        if (settings.contains(splitter->objectName()))
            splitter->restoreState(settings.value(splitter->objectName()).toByteArray());
    }
    settings.endGroup();
    settings.endGroup();
}

bool GMainWindow::isModified() const
{
    return isWindowModified();
}

void GMainWindow::save()
{
    if (m_currentFile.isEmpty()) {
        saveAs();
        return;
    }
    saveWindowSettings(QString());
    if (!saveFile(m_currentFile))
        saveAs();
}

void GMainWindow::saveAs()
{
    // Repeats until a write succeeds or the dialog is cancelled. The path becomes current before
    // the write, so after a failure the dialog starts from it again.
    for (;;) {
        const QString start = !m_currentFile.isEmpty()
            ? m_currentFile
            : QFileInfo(GRecentFileProvider::instance()->mostRecentFile()).absolutePath();
        const QString chosen =
            GFileDialog::getSaveFileName(this, tr("Save project"), start, documentFileFilters(this), false, false);
        if (chosen.isEmpty())
            return;
        setCurrentFile(chosen);
        if (saveFile(chosen)) {
            GRecentFileProvider::instance()->addFile(chosen);
            saveWindowSettings(QString());
            return;
        }
    }
}

bool GMainWindow::closeWindow()
{
    // Kept in the member so that closeEvent does not ask again; after Discard the window is still
    // modified and would prompt twice.
    m_closeConfirmed = maybeSave();
    if (m_closeConfirmed)
        close();
    return m_closeConfirmed;
}

void GMainWindow::createRecentFileMenu(QMenu *menu)
{
    QMenu *recent = menu->addMenu(tr("Open recent"));
    GRecentFileProvider::instance()->fillMenu(recent);
}

void GMainWindow::showRaiseActivateWindow()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

QMenu *GMainWindow::editMenu()
{
    // Created on the first call, so that call decides its place in the menu bar.
    if (!m_editMenu) {
        m_editMenu = menuBar()->addMenu(tr("&Edit"));
        connect(m_editMenu, &QMenu::aboutToShow, this, &GMainWindow::editMenuAboutToShow);
    }
    return m_editMenu;
}

void GMainWindow::insertApplicationActions(QMenu *fileMenu, QMenu *helpMenu, const QList<QAction *> &actions)
{
    fileMenu->addSeparator();
    // While this is null, insertAction appends. Settings, Quit, Update end up as Settings, Update,
    // separator, Quit, because later actions go before the first quit separator.
    QAction *insertionPoint = nullptr;
    for (QAction *action : actions) {
        if (action->menuRole() == QAction::AboutRole) {
            const QList<QAction *> help = helpMenu->actions();
            helpMenu->insertAction(help.isEmpty() ? nullptr : help.first(), action);
        } else if (action->menuRole() == QAction::QuitRole) {
            QAction *separator = fileMenu->addSeparator();
            if (!insertionPoint)
                insertionPoint = separator;
            fileMenu->addAction(action);
        } else {
            fileMenu->insertAction(insertionPoint, action);
        }
    }
}

void GMainWindow::centerOnScreen(int width, int height)
{
    const QRect available = screen()->availableGeometry();
    // On a 1920 by 1040 area, a request for 3000 by 800 becomes 1900 by 800.
    QRect placed(0, 0, qMin(width, available.width() - 20), qMin(height, available.height() - 20));
    placed.moveCenter(available.center());
    setGeometry(placed);
}

void GMainWindow::setCentralContent(QWidget *widget, int style)
{
    if (style != 1) {
        setCentralWidget(widget);
        return;
    }
    auto *frame = new QFrame(this);
    frame->setProperty("border-top", true);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
    setCentralWidget(frame);
}

bool GMainWindow::maybeSave()
{
    if (!isModified())
        return true;
    std::unique_ptr<QMessageBox> box = createMessageBox(QMessageBox::NoIcon);
    setMessageBoxTexts(*box, tr("The document has been modified."), tr("Do you want to save your changes?"));
    setMessageBoxButtons(*box, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    switch (execMessageBox(*box)) {
    case QMessageBox::Save:
        save();
        // A save that failed or was cancelled keeps the window open.
        return !isModified();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void GMainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closeConfirmed && !maybeSave()) {
        event->ignore();
        return;
    }
    // Done while the window is still visible, as saveWindowSettings skips hidden ones; a refused
    // close has returned above, so aboutToClose does not run for it.
    saveWindowSettings(QString());
    aboutToClose();
}
