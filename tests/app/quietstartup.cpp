#include "tests/app/quietstartup.h"

QuietStartup::QuietStartup()
{
    m_previous = StartupSteps::replace(this);
}

QuietStartup::~QuietStartup()
{
    StartupSteps::replace(m_previous);
}
