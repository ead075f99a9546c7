#include "tests/support/childprocess.h"

#include <QThreadPool>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool inForkedChild = false;

} // namespace

// Asked by LeakSanitizer, in the sanitized build, before its check at exit.
// A child forked from a process with threads holds their memory but not
// the threads, whose stacks the check then cannot search ("Running thread
// ... was not suspended"): what it would report of the child is the
// parent's memory in use, not a leak.
extern "C" int __lsan_is_turned_off()
{
    return inForkedChild ? 1 : 0;
}

ChildResult runInChild(const std::function<void()> &body)
{
    ChildResult result;
    int fds[2];
    if (pipe(fds) != 0)
        return result;
    // The child has the calling thread alone. Threads of Qt's pool that an
    // earlier image conversion left idle would be handed work there, which
    // nobody does: the child's conversion waits for ever (one that was
    // freeing its event dispatcher at the fork leaves glib's allocator
    // locked in the child, too). None is left when the child is made. (The
    // pool goes with the application object, and its threads with it.)
    if (QThreadPool *pool = QThreadPool::globalInstance())
        pool->waitForDone();
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (pid == 0) {
        inForkedChild = true;
        close(fds[0]);
        dup2(fds[1], STDERR_FILENO);
        close(fds[1]);
        body();
        std::_Exit(0);
    }
    close(fds[1]);
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fds[0], chunk, sizeof chunk);
        if (n <= 0)
            break;
        result.standardError.append(chunk, n);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitedNormally = WIFEXITED(status);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}
