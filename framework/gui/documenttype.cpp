/*
 * Keeps the list of document types and answers questions about it: which type a path belongs to,
 * which suffixes a file dialog offers and whether a window edits a file. registerDocumentType
 * fills the list and the lookups scan it from the front, so registration order decides between
 * competing types. Windows are matched by class name, since each type holds its own copy of the
 * QMetaObject and addresses would not compare equal.
 */
#include "framework/gui/documenttype.h"

#include "framework/gui/gmainwindow.h"

GMainWindow *DocumentType::createWindow() const
{
    QObject *object = windowClass.newInstance();
    auto *window = qobject_cast<GMainWindow *>(object);
    // newInstance may have returned null; the cast then gives null as well and the delete does
    // nothing.
    if (!window)
        delete object;
    return window;
}

QString DocumentType::windowClassName() const
{
    return QString::fromLatin1(windowClass.className());
}

namespace {

std::function<void(const DocumentType &)> &registrar()
{
    static std::function<void(const DocumentType &)> current;
    return current;
}

} // namespace

QList<DocumentType *> &documentTypeRegistry()
{
    // Never deleted, so the list outlives static objects that may still use it at exit.
    static auto *registry = new QList<DocumentType *>;
    return *registry;
}

void registerDocumentType(const QString &documentId, const QString &description, const QString &suffix,
                          const QString &iconFile, bool canOpen, bool registerWithSystem, bool canSave,
                          const QMetaObject &windowClass)
{
    documentTypeRegistry().append(
        new DocumentType{documentId, description, suffix, iconFile, canOpen, canSave, windowClass});
    // Only types added after the registrar is installed are reported; installing one later does
    // not go through the list again.
    if (registerWithSystem && registrar())
        registrar()(*documentTypeRegistry().last());
}

void setDocumentTypeRegistrar(std::function<void(const DocumentType &)> replacement)
{
    registrar() = std::move(replacement);
}

DocumentType *findDocumentType(const QString &path)
{
    const QString upperPath = path.toUpper();
    for (DocumentType *type : std::as_const(documentTypeRegistry())) {
        // With ".gz" registered before ".tar.gz", the path "a.tar.gz" yields the ".gz" type.
        if (upperPath.endsWith(type->suffix.toUpper()))
            return type;
    }
    return nullptr;
}

DocumentType *defaultDocumentType()
{
    const QList<DocumentType *> &registry = documentTypeRegistry();
    return registry.isEmpty() ? nullptr : registry.first();
}

namespace {

template<typename Keep>
DocumentFilters filtersOf(Keep keep)
{
    DocumentFilters filters;
    for (const DocumentType *type : std::as_const(documentTypeRegistry())) {
        if (!keep(*type))
            continue;
        filters.suffixes.append(type->suffix);
        // When two kept types share a suffix, it is listed twice and the later description
        // replaces the earlier.
        filters.descriptions.insert(type->suffix, type->description);
    }
    return filters;
}

} // namespace

DocumentFilters openFileFilters()
{
    return filtersOf([](const DocumentType &type) { return type.canOpen; });
}

DocumentFilters documentFileFilters(const GMainWindow *window)
{
    // The window must not be null. Names have to be equal, so a type registered for a base class
    // does not count for a derived window class with its own meta-object.
    const QString className = QString::fromLatin1(window->metaObject()->className());
    return filtersOf(
        [&className](const DocumentType &type) { return type.canSave && type.windowClassName() == className; });
}

bool isDocumentWindowFor(const GMainWindow *window, const QString &path)
{
    const DocumentType *type = findDocumentType(path);
    return type && type->windowClassName() == QLatin1String(window->metaObject()->className());
}
