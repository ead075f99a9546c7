#pragma once

#include "framework/properties/changemanager.h"

#include <exception>

// Holds the change manager's update bracket open for the lifetime of a scope:
// changes made inside are delivered once when the outermost bracket closes.
// On the normal way out the close may throw an observer's error; when the
// scope is left by an exception, the close still happens but its own errors
// are logged, so the first exception is the one that travels on.
class ChangeBracket
{
public:
    ChangeBracket();
    ~ChangeBracket() noexcept(false);

    ChangeBracket(const ChangeBracket &) = delete;
    ChangeBracket &operator=(const ChangeBracket &) = delete;

private:
    ChangeManager *m_manager;
    int m_exceptionsAtStart;
};
