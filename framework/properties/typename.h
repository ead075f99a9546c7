#pragma once

#include <QString>

#include <typeinfo>

// The readable class name of a run-time type ("PropertyPreset"), for messages
// and diagnostics.
QString typeName(const std::type_info &type);
