#include "platform/shellnotifier.h"

#include "platform/replaceable.h"

namespace Platform {

namespace {

// Freedesktop file managers look up thumbnailers when they need one, so
// there is no one to tell here.
class DesktopShellNotifier : public ShellNotifier
{
public:
    void associationsChanged() override {}
};

Replaceable<ShellNotifier, DesktopShellNotifier> installedShellNotifier;

} // namespace

ShellNotifier &shellNotifier()
{
    return installedShellNotifier.get();
}

void setShellNotifier(ShellNotifier *replacement)
{
    installedShellNotifier.replace(replacement);
}

} // namespace Platform
