#pragma once

#include <QMainWindow>
#include <QString>

class GAction;
class GMainWindow;
class GSettingsBase;
class QMenu;

// Keeps the list of open document windows (the application object). Windows
// reach it through this seam because the window base lives below the
// application layer.
class DocumentWindowRegistry
{
public:
    virtual ~DocumentWindowRegistry();
    virtual void registerWindow(GMainWindow *window) = 0;
    virtual void unregisterWindow(GMainWindow *window) = 0;
};

// Base of every document window: registers itself with the application's
// window list while it exists and deletes itself when closed, asks before
// unsaved changes are lost, saves under the document's name or a new one,
// and keeps its geometry, tool-bar layout and named splitters in the
// settings. Subclasses load and save the document itself.
class GMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit GMainWindow(QWidget *parent = nullptr);
    ~GMainWindow() override;

    // Installs the registry that windows built from now on report to (null:
    // none). Returns the previous one. GUI thread only.
    static DocumentWindowRegistry *setRegistry(DocumentWindowRegistry *registry);

    QString currentFileName() const { return m_currentFile; }
    // Holds a file or unsaved changes, so it may not take another document.
    bool isInUse() const;

    virtual void setCurrentFile(const QString &path);
    // The kind of document the window edits, named in web addresses; empty
    // when the window does not say.
    virtual QString documentName() const { return QString(); }
    // An empty prefix derives the settings keys from the current file.
    virtual void saveWindowSettings(const QString &prefix);
    virtual void restoreWindowSettings(const QString &prefix);
    virtual bool loadFile(const QString &path) = 0;
    virtual bool saveFile(const QString &path) = 0;
    virtual bool isModified() const;

    GAction *saveAction() const { return m_saveAction; }
    GAction *saveAsAction() const { return m_saveAsAction; }
    GAction *closeAction() const { return m_closeAction; }

    // The "&Edit" menu, appended to the menu bar on first use.
    QMenu *editMenu();
    // Spreads the application's file-menu actions over the two menus: About
    // first in the help menu, Quit last in the file menu after a separator.
    static void insertApplicationActions(QMenu *fileMenu, QMenu *helpMenu, const QList<QAction *> &actions);
    // At most the screen's available size less 20 pixels, centred on it.
    void centerOnScreen(int width, int height);
    // Style 1 puts the widget into a frame that the style sheet draws a top
    // border on; any other style uses the widget itself.
    void setCentralContent(QWidget *widget, int style);

    // Settings keys of a document: its path with only ASCII letters and digits.
    static QString settingsPrefix(const QString &path);

public Q_SLOTS:
    virtual void save();
    virtual void saveAs();
    // True when the window closed, false when the user refused.
    virtual bool closeWindow();
    void createRecentFileMenu(QMenu *menu);
    // Shows a minimised window normally, then raises and activates it.
    void showRaiseActivateWindow();
    void editMenuAboutToShow() {}

protected:
    // Asked before the window closes; false keeps it open.
    virtual bool maybeSave();
    // The subclass's own keys, inside the window's settings group.
    virtual void saveExtraState(GSettingsBase &settings) { Q_UNUSED(settings) }
    virtual void restoreExtraState(GSettingsBase &settings) { Q_UNUSED(settings) }
    // Called at the end of a close that goes ahead.
    virtual void aboutToClose() {}
    void closeEvent(QCloseEvent *event) override;

private:
    GAction *m_saveAction = nullptr;
    GAction *m_saveAsAction = nullptr;
    GAction *m_closeAction = nullptr;
    QMenu *m_editMenu = nullptr;
    QString m_currentFile;
    bool m_closeConfirmed = false;
};
