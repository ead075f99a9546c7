#include "app/startupsteps.h"

#include "app/programstartupsteps.h"

#include <utility>

namespace {

StartupSteps *&installed()
{
    static StartupSteps *current = nullptr;
    return current;
}

} // namespace

StartupWindow::~StartupWindow() = default;

StartupSteps::~StartupSteps() = default;

StartupSteps &StartupSteps::instance()
{
    if (StartupSteps *current = installed())
        return *current;
    // Made on first use and kept to the end of the process: the window it
    // made may outlive any scope here.
    static StartupSteps *const programSteps = new ProgramStartupSteps;
    return *programSteps;
}

StartupSteps *StartupSteps::replace(StartupSteps *steps)
{
    return std::exchange(installed(), steps);
}
