#pragma once

#include <QMainWindow>
#include <QString>

class GMainWindow;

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
// window list while it exists and deletes itself when closed. Subclasses load
// files and may ask before unsaved changes are lost.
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
    // The kind of document the window edits, named in web addresses; empty
    // when the window does not say.
    virtual QString documentName() const { return QString(); }
    // Holds a file or unsaved changes, so it may not take another document.
    bool isInUse() const;

    virtual void setCurrentFile(const QString &path);
    // Reads back the window's stored geometry; an empty prefix derives the
    // settings keys from the current file.
    virtual void restoreWindowSettings(const QString &prefix);
    virtual bool loadFile(const QString &path) = 0;
    virtual bool isModified() const;

public Q_SLOTS:
    // True when the window closed, false when the user refused.
    bool closeWindow();
    // Shows a minimised window normally, then raises and activates it.
    void showRaiseActivateWindow();

protected:
    // Asked before the window closes; false keeps it open.
    virtual bool maybeSave();
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_currentFile;
    bool m_closeConfirmed = false;
};
