// A process with a test runtime folder of its own (testruntimefolder.cpp): it
// prints the folder and waits to be ended, so that a test can end it the way
// ctest ends a test at its timeout. SIGTERM ends it in order, folder removed.

#include <signal.h>

#include <cstdio>
#include <cstdlib>

int main()
{
    sigset_t terminate;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    sigprocmask(SIG_BLOCK, &terminate, nullptr);
    const char *folder = std::getenv("XDG_RUNTIME_DIR");
    std::printf("%s\n", folder ? folder : "");
    std::fflush(stdout);
    int received = 0;
    sigwait(&terminate, &received);
    return 0;
}
