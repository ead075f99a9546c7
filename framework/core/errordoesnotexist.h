#pragma once

#include "framework/core/error.h"

// Raised when a named member, item, preset or collection is missing.
class ErrorDoesNotExist : public Error
{
public:
    explicit ErrorDoesNotExist(const QString &message)
        : Error(message)
    {
    }
    ~ErrorDoesNotExist() override = default;
};
