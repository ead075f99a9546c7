#pragma once

#include "framework/core/error.h"

#include <QString>

// The text of the Error the body throws, or an empty string when it throws none.
template<typename Body>
QString errorText(Body body)
{
    try {
        body();
    } catch (const Error &error) {
        return error.text();
    }
    return QString();
}
