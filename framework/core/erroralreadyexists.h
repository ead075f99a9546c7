#pragma once

#include "framework/core/error.h"

// Raised when something is added under a name that is already taken.
class ErrorAlreadyExists : public Error
{
public:
    explicit ErrorAlreadyExists(const QString &message)
        : Error(message)
    {
    }
    ~ErrorAlreadyExists() override = default;
};
