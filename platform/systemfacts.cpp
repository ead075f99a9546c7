/*
 * Keeps one process-wide SystemFacts in a Replaceable holder, with LinuxSystemFacts as its default
 * type; setSystemFacts passes it a replacement.
 */
#include "platform/systemfacts.h"

#include "platform/linuxsystemfacts.h"
#include "platform/replaceable.h"

namespace Platform {

namespace {
Replaceable<SystemFacts, LinuxSystemFacts> installedSystemFacts;
}

SystemFacts &systemFacts()
{
    return installedSystemFacts.get();
}

void setSystemFacts(SystemFacts *replacement)
{
    installedSystemFacts.replace(replacement);
}

} // namespace Platform
