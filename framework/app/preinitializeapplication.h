#pragma once

// Prepares the process for Qt in every role of the executable: the
// environment Qt reads only while it starts, the scaling policy, the image
// allocation limit, the heap's keeping of freed memory and the log server's
// first set-up with Qt's own messages routed into it. The first call of
// main, before any application object.
void preInitializeApplication();
