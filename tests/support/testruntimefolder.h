#pragma once

// Every test process has a runtime folder of its own ($XDG_RUNTIME_DIR),
// made before main and removed when it exits (testruntimefolder.cpp).

// For a test about to replace itself (exec) with a program that starts the
// test again as its child: that child takes the folder over, and removes it
// when it ends, as this process never will.
void handOverTestRuntimeFolder();
