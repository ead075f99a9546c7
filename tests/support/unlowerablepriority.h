#pragma once

// For a child process to run at the priority it was started with: after
// this, its setpriority calls (and those of every process it starts) report
// success and change nothing. Meant for a QProcess child process modifier,
// between fork and exec: it makes only system calls. Tumbler, the desktop's
// thumbnail service, lowers itself to the lowest priority at start; beside
// other tests that keep the cores busy it would then get next to no time,
// and a test that waits on it would wait minutes. False when the kernel
// refused the filter.
bool makePriorityUnlowerable();
