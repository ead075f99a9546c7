#include "framework/core/outofmemoryerror.h"

namespace {
// Built before main, so raising the error needs no allocation of its own.
const QString outOfMemoryMessage = QStringLiteral("Out of memory");
}

OutOfMemoryError::OutOfMemoryError()
    : Error(outOfMemoryMessage)
{
}

OutOfMemoryError::~OutOfMemoryError() = default;
