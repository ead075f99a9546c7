#pragma once

#include "framework/core/error.h"

// Raised when a property, item or value is of the wrong kind.
class ErrorTypeConflict : public Error
{
public:
    explicit ErrorTypeConflict(const QString &message)
        : Error(message)
    {
    }
    ~ErrorTypeConflict() override = default;
};
