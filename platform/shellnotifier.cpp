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

Replaceable<ShellNotifier, DesktopShellNotifier> installed;

} // namespace

ShellNotifier &shellNotifier()
{
    return installed.get();
}

void setShellNotifier(ShellNotifier *replacement)
{
    installed.replace(replacement);
}

} // namespace Platform
