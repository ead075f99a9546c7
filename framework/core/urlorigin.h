#pragma once

#include <QUrl>

// Whether two addresses share scheme, host and port: where a client may
// follow a redirect without handing its request to another server.
inline bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(-1) == b.port(-1);
}
