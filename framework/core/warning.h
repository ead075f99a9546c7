#pragma once

#include "framework/core/error.h"

// An error that callers may present as a warning (isWarning() is true).
class Warning : public Error
{
public:
    explicit Warning(const QString &message)
        : Error(message, true)
    {
    }
    ~Warning() override = default;
};
