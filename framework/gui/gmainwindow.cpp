#include "framework/gui/gmainwindow.h"

#include <QCloseEvent>

namespace {

DocumentWindowRegistry *&registry()
{
    static DocumentWindowRegistry *current = nullptr;
    return current;
}

} // namespace

DocumentWindowRegistry::~DocumentWindowRegistry() = default;

GMainWindow::GMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    if (registry())
        registry()->registerWindow(this);
}

GMainWindow::~GMainWindow()
{
    if (registry())
        registry()->unregisterWindow(this);
}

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
    m_currentFile = path;
    setWindowFilePath(path);
}

void GMainWindow::restoreWindowSettings(const QString &)
{
}

bool GMainWindow::isModified() const
{
    return isWindowModified();
}

bool GMainWindow::closeWindow()
{
    m_closeConfirmed = maybeSave();
    if (m_closeConfirmed)
        close();
    return m_closeConfirmed;
}

void GMainWindow::showRaiseActivateWindow()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

bool GMainWindow::maybeSave()
{
    return true;
}

void GMainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closeConfirmed && !maybeSave()) {
        event->ignore();
        return;
    }
}
