// Linked into every test executable: a runtime folder ($XDG_RUNTIME_DIR) of
// the process's own, made before main and removed when it exits. The sockets
// and locks the program keeps there (the single instance's, the desktop's
// open requests, the render helper's) would otherwise lie in the private
// folder in /tmp that every process of the user shares, where tests that
// ctest runs at once, or copies of one test, take each other's. Under /tmp
// and short, so that the sockets' names fit their address.

#include "tests/support/testruntimefolder.h"

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Names the folder a process handed over before it replaced itself.
constexpr char handedOverVariable[] = "HLM_TEST_RUNTIME_FOLDER_HANDED_OVER";

char runtimeFolder[64] = "";
pid_t owner = 0;

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    std::remove(path);
    return 0;
}

// Not in a forked child, whose parent goes on using the folder.
void removeRuntimeFolder()
{
    if (runtimeFolder[0] != '\0' && getpid() == owner)
        nftw(runtimeFolder, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

__attribute__((constructor)) void makeRuntimeFolder()
{
    const char *handedOver = std::getenv(handedOverVariable);
    char made[] = "/tmp/hlm-test-run-XXXXXX";
    if (handedOver && std::strlen(handedOver) < sizeof runtimeFolder) {
        std::strcpy(runtimeFolder, handedOver);
        unsetenv(handedOverVariable);
    } else if (mkdtemp(made)) {
        std::strcpy(runtimeFolder, made);
    } else {
        std::perror("no runtime folder of the test's own");
        return;
    }
    owner = getpid();
    setenv("XDG_RUNTIME_DIR", runtimeFolder, 1);
    std::atexit(removeRuntimeFolder);
}

} // namespace

void handOverTestRuntimeFolder()
{
    if (runtimeFolder[0] != '\0')
        setenv(handedOverVariable, runtimeFolder, 1);
}
