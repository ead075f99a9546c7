#pragma once

#include "export/catalogexportconfig.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QMap>

#include <functional>

class IFile;
class IProgressAbortListener;
class IProject;
class ProjectController;
class ProjectModels;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Runs a catalog export: asks for the designs and the paper, makes sure every
// design was read once, asks for the PDF's name or the printer, draws the
// pages while the progress window is up and reports the outcome. The window
// is shown and hidden by the owner on the two signals; the controller only
// talks to its listener. Lives on the GUI thread.
class CatalogExportController : public QObject
{
    Q_OBJECT

public:
    // Receives the user's actions for the onboarding records (context,
    // action, details): the onboarding tracker unless a test installed another.
    using ActionRecorder = std::function<void(const QString &context, const QString &action,
                                              const QMap<QString, QString> &details)>;
    // Runs the print dialog for the printer; true when the user chose to print.
    using PrintDialogRunner = std::function<bool(QPrinter &printer, QWidget *parent)>;

    // The listener may be null. The project, models and controller must
    // outlive this object.
    CatalogExportController(QWidget *parent, const QSharedPointer<IProject> &project, ProjectModels *models,
                            ProjectController *projectController, IProgressAbortListener *progressListener);

    void saveCatalogPdf() { exportCatalog(false); }
    void printCatalog() { exportCatalog(true); }
    void exportCatalog(bool print);

    // Each returns true when the catalog was written or handed to the printer.
    bool exportToPdfFile(const QList<QSharedPointer<IFile>> &files, const CatalogExportConfig &config);
    bool printFiles(const QList<QSharedPointer<IFile>> &files, const CatalogExportConfig &config);
    // The chosen path, remembered for the next time; empty when cancelled.
    QString choosePdfFileName();
    // Draws the catalog on the device; true when the user cancelled.
    bool renderCatalog(QPagedPaintDevice *device, const QList<QSharedPointer<IFile>> &files);
    void submitCatalogEvent(const QString &name, const QList<QSharedPointer<IFile>> &files);

    // Each returns the previous one; an empty function restores the default
    // (the onboarding tracker; Qt's print dialog).
    static ActionRecorder setActionRecorder(ActionRecorder recorder);
    static PrintDialogRunner setPrintDialogRunner(PrintDialogRunner runner);

    // The range label of a catalog's design count for the usage statistics.
    static QString countLabel(qsizetype count);

signals:
    void showProgressRequested();
    void hideProgressRequested();

private:
    // Names the chosen designs that could not be read, or have nothing to
    // draw, and are not in the written catalog, each with why: the first
    // few in the text, all in the details when there are more. A headline
    // says that no catalog was made, and comes first.
    void reportLeftOut(const QList<QSharedPointer<IFile>> &chosen, const QList<QSharedPointer<IFile>> &printed,
                       const QString &headline = QString());
    // Why a design left out of the catalog has no known failure: it was
    // not read, or what its read found could not be kept.
    static QString reasonNotRead(const IFile &file);
    void record(const QString &action, const QMap<QString, QString> &details = {});
    bool handOverPrintJob(const QString &pdfPath, const QString &outputFile, const QString &printerName,
                          int copies);

    QWidget *m_parent;
    QSharedPointer<IProject> m_project;
    ProjectModels *m_models;
    ProjectController *m_projectController;
    IProgressAbortListener *m_progressListener;
};
