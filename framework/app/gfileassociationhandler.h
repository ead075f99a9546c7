#pragma once

#include <QString>

// Makes the desktop hand document files to this program. The base does
// nothing; the desktop's own form is built by the application add-ons.
class GFileAssociationHandler
{
public:
    // Shell verbs, as a bit set.
    enum Verb { Open = 1, New = 2, Print = 4 };

    virtual ~GFileAssociationHandler() = default;
    virtual void registerFileTypes(const QString &documentId, const QString &description, const QString &suffix,
                                   const QString &iconPath, int iconIndex, bool useOpenCommand, int verbs)
    {
        Q_UNUSED(documentId) Q_UNUSED(description) Q_UNUSED(suffix) Q_UNUSED(iconPath) Q_UNUSED(iconIndex)
        Q_UNUSED(useOpenCommand) Q_UNUSED(verbs)
    }
    virtual void registerVerb(const QString &verb, const QString &documentId, const QString &commandArguments,
                              const QString &openCommand)
    {
        Q_UNUSED(verb) Q_UNUSED(documentId) Q_UNUSED(commandArguments) Q_UNUSED(openCommand)
    }
    // Takes back what registerFileTypes wrote for the type, and nothing else.
    virtual void unregisterFileTypes(const QString &documentId, const QString &suffix)
    {
        Q_UNUSED(documentId) Q_UNUSED(suffix)
    }
};
