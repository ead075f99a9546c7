#pragma once

#include "framework/core/error.h"

// Memory exhaustion, with the message "Out of memory".
class OutOfMemoryError : public Error
{
public:
    OutOfMemoryError();
    ~OutOfMemoryError() override;
};
