/*
 * Demangles a type's name through the C++ ABI and falls back to the raw name on failure.
 */
#include "framework/properties/typename.h"

#include <cxxabi.h>

#include <cstdlib>

QString typeName(const std::type_info &type)
{
    int status = 0;
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status != 0 || !demangled)
        return QString::fromLatin1(type.name());
    const QString name = QString::fromLatin1(demangled);
    // The demangler allocates its result with malloc, hence free after copying.
    std::free(demangled);
    return name;
}
