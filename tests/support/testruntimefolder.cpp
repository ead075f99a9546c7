// Linked into every test executable: a runtime folder ($XDG_RUNTIME_DIR) of
// the process's own, made before main and removed when it exits. The sockets
// and locks the program keeps there (the single instance's, the desktop's
// open requests, the render helper's) would otherwise lie in the private
// folder in /tmp that every process of the user shares, where tests that
// ctest runs at once, or copies of one test, take each other's. Under /tmp
// and short, so that the sockets' names fit their address.
//
// A process that ctest kills at its timeout, or that crashes, never gets to
// remove its folder. So each folder holds an owner lock, flocked for as long
// as its process (or a child it forked) runs, and every test process clears
// the folders whose lock nobody holds before it makes its own.

#include "tests/support/testruntimefolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <ftw.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Names the folder a process handed over before it replaced itself.
constexpr char handedOverVariable[] = "HLM_TEST_RUNTIME_FOLDER_HANDED_OVER";
// Set by a test: the process stops between making its lock and flocking it.
constexpr char stopBeforeLockVariable[] = "HLM_TEST_RUNTIME_FOLDER_STOP_BEFORE_LOCK";
constexpr char folderParent[] = "/tmp";
constexpr char folderPrefix[] = "hlm-test-run-";
constexpr char ownerLockName[] = "owner.lock";
// A folder without an owner lock was made by a process that died between
// making the folder and its lock, or by an older build of the tests: it is
// cleared once nothing has changed in it for this long.
constexpr time_t unlockedFolderAgeSeconds = 10 * 60;

char runtimeFolder[64] = "";
pid_t owner = 0;
int ownerLock = -1;

int removeEntry(const char *path, const struct stat *, int, struct FTW *)
{
    std::remove(path);
    return 0;
}

void removeTree(const std::string &folder)
{
    nftw(folder.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// Not in a forked child, whose parent goes on using the folder.
void removeRuntimeFolder()
{
    if (runtimeFolder[0] != '\0' && getpid() == owner)
        removeTree(runtimeFolder);
}

// Clears the folder when no running process holds its owner lock. The lock is
// held while the folder goes, so that two processes clearing it at once do
// not meet in it.
void clearIfAbandoned(const std::string &folder)
{
    struct stat status;
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return;
    const std::string lockPath = folder + "/" + ownerLockName;
    const int lock = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock < 0) {
        if (errno == ENOENT && std::time(nullptr) - status.st_mtime > unlockedFolderAgeSeconds)
            removeTree(folder);
        return;
    }
    if (flock(lock, LOCK_EX | LOCK_NB) == 0)
        removeTree(folder);
    close(lock);
}

void clearAbandonedFolders()
{
    DIR *parent = opendir(folderParent);
    if (!parent)
        return;
    while (const dirent *entry = readdir(parent)) {
        if (std::strncmp(entry->d_name, folderPrefix, sizeof folderPrefix - 1) == 0)
            clearIfAbandoned(std::string(folderParent) + "/" + entry->d_name);
    }
    closedir(parent);
}

// The lock is made and flocked under another name and only then given its
// own: a process clearing folders never finds it unlocked while its owner
// runs. Close-on-exec: a program the test starts does not keep the folder of
// a test that is gone; forked children share the lock and keep it.
bool takeOwnerLock(const char *folder)
{
    const std::string lockPath = std::string(folder) + "/" + ownerLockName;
    const std::string making = lockPath + ".new";
    const int lock = open(making.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0)
        return false;
    // A test holds the process here, to start others that clear folders.
    if (std::getenv(stopBeforeLockVariable))
        raise(SIGSTOP);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 || rename(making.c_str(), lockPath.c_str()) != 0) {
        close(lock);
        unlink(making.c_str());
        return false;
    }
    ownerLock = lock; // open for the process's life
    return true;
}

// A folder handed over is held by the process that handed it over, which
// waits for this one, until this one can hold it too.
void holdHandedOverFolder(const char *folder)
{
    const std::string lockPath = std::string(folder) + "/" + ownerLockName;
    const int lock = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0)
        close(lock);
}

__attribute__((constructor)) void makeRuntimeFolder()
{
    const char *handedOver = std::getenv(handedOverVariable);
    char made[] = "/tmp/hlm-test-run-XXXXXX";
    if (handedOver && std::strlen(handedOver) < sizeof runtimeFolder) {
        std::strcpy(runtimeFolder, handedOver);
        unsetenv(handedOverVariable);
        holdHandedOverFolder(runtimeFolder);
    } else {
        clearAbandonedFolders();
        if (!mkdtemp(made)) {
            std::perror("no runtime folder of the test's own");
            return;
        }
        std::strcpy(runtimeFolder, made);
        if (!takeOwnerLock(runtimeFolder))
            std::perror("the test's runtime folder has no owner lock");
    }
    owner = getpid();
    setenv("XDG_RUNTIME_DIR", runtimeFolder, 1);
    std::atexit(removeRuntimeFolder);
}

} // namespace

void handOverTestRuntimeFolder()
{
    if (runtimeFolder[0] == '\0')
        return;
    setenv(handedOverVariable, runtimeFolder, 1);
    // Kept across the exec, so that the folder stays held until the test's
    // next copy holds it too.
    if (ownerLock >= 0)
        fcntl(ownerLock, F_SETFD, 0);
}
