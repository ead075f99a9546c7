#pragma once

#include <QString>

namespace Platform {

// The path spelled so that its last part names the entry itself: trailing
// "/" and "/." parts are dropped ("link/", "link/." and "link//" all become
// "link"). The system resolves a link whose name is followed by a slash, so
// a check for a link made on those spellings would look at the target.
// "/" stays "/"; "." and "./" become ".".
QString entryPath(const QString &path);

} // namespace Platform
