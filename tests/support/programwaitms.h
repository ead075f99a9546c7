#pragma once

// How long a test waits for the work of a process it started: the program
// or a helper starting, showing its window, writing what the test reads,
// answering on a socket or ending; a tool it runs; a child that re-runs the
// test. Every such wait in the tests uses this bound. A sanitized start
// that takes a second alone took 17 s, and a run of many starts five times
// as long, on cores shared by three times as many processes; two minutes
// leave a healthy run that room many times over, cost nothing when the
// work comes sooner, and stay below ctest's time limit of a test (300 s,
// 1200 s sanitized), so that a process that hangs still fails with the
// test's own message. A wait that shows that something does NOT happen is
// another thing and keeps its own short time.
constexpr int ProgramWaitMs = 120000;
