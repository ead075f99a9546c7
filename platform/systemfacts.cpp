#include "platform/systemfacts.h"

#include "platform/linuxsystemfacts.h"
#include "platform/replaceable.h"

namespace Platform {

namespace {
Replaceable<SystemFacts, LinuxSystemFacts> installed;
}

SystemFacts &systemFacts()
{
    return installed.get();
}

void setSystemFacts(SystemFacts *replacement)
{
    installed.replace(replacement);
}

} // namespace Platform
