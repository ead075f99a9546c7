#pragma once

#include "framework/gui/documentfilters.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <functional>

class GMainWindow;

// A kind of document the application edits, and the window class that edits
// it. This program registers none: its library file is opened by the program
// itself, so every lookup finds nothing.
class DocumentType
{
public:
    QString documentId;
    QString description;
    // With its leading dot.
    QString suffix;
    QString iconFile;
    bool canOpen = false;
    bool canSave = false;
    QMetaObject windowClass;

    // A new, hidden window of the window class, owned by the caller; null when
    // the class has no invokable default constructor or is no GMainWindow.
    GMainWindow *createWindow() const;
    QString windowClassName() const;
};

// The process-wide list, in registration order; never shrinks. GUI thread only.
QList<DocumentType *> &documentTypeRegistry();
// Tells the desktop about a type registered with registerWithSystem; the
// application installs it (an empty function: nobody is told).
void setDocumentTypeRegistrar(std::function<void(const DocumentType &)> registrar);
// With registerWithSystem the desktop is told to open files of the type with
// this program (only the open verb, through the running instance).
void registerDocumentType(const QString &documentId, const QString &description, const QString &suffix,
                          const QString &iconFile, bool canOpen, bool registerWithSystem, bool canSave,
                          const QMetaObject &windowClass);
// The first type whose suffix ends the path, ignoring case; null when none.
DocumentType *findDocumentType(const QString &path);
// The first registered type, or null.
DocumentType *defaultDocumentType();
DocumentFilters openFileFilters();
// The types the window can save: those whose window class is the window's own.
DocumentFilters documentFileFilters(const GMainWindow *window);
// The file's document type names the window's class.
bool isDocumentWindowFor(const GMainWindow *window, const QString &path);
