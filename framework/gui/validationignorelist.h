#pragma once

#include <QString>

// The process-wide list of warnings the user ignored for good, as the
// validation messages of this layer see it. The list itself lives in the help
// layer above; the application installs it at start, so this layer never
// reaches up.
class ValidationIgnoreList
{
public:
    virtual ~ValidationIgnoreList() = default;
    virtual bool isIgnored(const QString &key) = 0;
    virtual void ignore(const QString &key) = 0;

    // The installed list, or null when none is installed (nothing is then
    // ignored, and ignoring for good does nothing).
    static ValidationIgnoreList *installed();
    // The list stays the caller's; install null before destroying it.
    static void install(ValidationIgnoreList *list);
};
