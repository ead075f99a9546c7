#pragma once

namespace Platform {

// Tells the desktop shell that the handlers registered for file types have
// changed, so that it loads the new ones.
class ShellNotifier
{
public:
    virtual ~ShellNotifier() = default;
    virtual void associationsChanged() = 0;
};

// The process-wide notifier: this desktop's unless a test installed another.
ShellNotifier &shellNotifier();
void setShellNotifier(ShellNotifier *replacement);

} // namespace Platform
