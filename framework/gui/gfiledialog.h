#pragma once

#include "framework/gui/documentfilters.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

// Every file and folder chooser of the program. Where shell icon-overlay
// handlers known to hang native dialogs are installed, the dialogs are Qt's
// own and ask no file icons of the desktop while open.
class GFileDialog
{
    Q_DECLARE_TR_FUNCTIONS(GFileDialog)

public:
    // An empty answer means the user cancelled.
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory,
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   DocumentFilters filters, bool allFiles = false, bool allKnownTypes = false,
                                   QFileDialog::Options options = {});
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                        const QString &filter, QString *selectedFilter = nullptr,
                                        QFileDialog::Options options = {});
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                        DocumentFilters filters, bool allFiles = false, bool allKnownTypes = false,
                                        QFileDialog::Options options = {});
    // The first suffix of the filters is added to a name typed without one.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   DocumentFilters filters, bool allFiles = false, bool allKnownTypes = false,
                                   QFileDialog::Options options = {});

    // "Description (*.suffix)" per suffix, joined with ";;".
    static QString buildFilter(const DocumentFilters &filters, bool allFiles, bool allKnownTypes);

    // Called after an open or save dialog closes, with true when a file was
    // chosen; an empty callback removes it.
    static void setResultCallback(std::function<void(bool)> callback);

    // The names of the installed shell icon-overlay handlers. The desktops
    // this program runs on have none; tests install some.
    static QStringList shellIconOverlayHandlers();
    static void setShellIconOverlayHandlers(const QStringList &names);
    // One of the handlers that break native dialogs is among the names.
    static bool overlayHandlerPresent(const QStringList &names);
    static bool shellOverlayHandlerPresent() { return overlayHandlerPresent(shellIconOverlayHandlers()); }

private:
    static QString runSaveDialog(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter, const QString &defaultSuffix, QFileDialog::Options options);
};
