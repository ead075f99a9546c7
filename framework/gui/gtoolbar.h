#pragma once

#include <QPointer>
#include <QString>
#include <QToolBar>

class QAction;
class QMainWindow;
class QSize;
class QWidget;

// The main window's tool bar: fixed in place, text under 24-pixel icons,
// themed buttons without tool tips, labels without the bracketed
// accelerators that translations add, and spacers between groups.
class GToolBar
{
public:
    GToolBar(const QString &title, QWidget *parent);
    virtual ~GToolBar();

    GToolBar(const GToolBar &) = delete;
    GToolBar &operator=(const GToolBar &) = delete;

    void addToolAction(QAction *action);
    // Expanding: takes the free width; otherwise 50 pixels wide.
    void addFixedSpacer(bool expanding);
    void setIconSize(const QSize &size);
    void addToMainWindow(QMainWindow *window);

    QToolBar *toolBar() const { return m_toolBar; }
    bool addedToWindow() const { return m_addedToWindow; }

    // The label for the text: without bracketed accelerators such as "(&O)",
    // dots and ampersands; a null string when the text has no such accelerator.
    static QString iconTextFor(const QString &text);

private:
    // Guarded: a parent window destroyed first has deleted it already.
    QPointer<QToolBar> m_toolBar;
    bool m_addedToWindow = false;
};
