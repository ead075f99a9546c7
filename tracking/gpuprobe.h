#pragma once

#include "platform/graphicsadapters.h"
#include "tracking/gpuinfo.h"

#include <QList>

// The program's probe: runs this executable in its probe role and reads the
// answer, so that a driver that crashes takes only the child down.
GpuInfo probeGpu();
// The same with another executable and time limit (tests, whose busy
// cores may keep a healthy child from answering within the program's).
GpuInfo probeGpuInChild(const QString &program, int timeoutMs);
// The child's side: writes the probe's answer as JSON to standard output and
// returns the exit code. A test switch in the environment makes it crash.
int runGpuProbeChild();
// The answer for the listed adapters: the primary one, else the first.
GpuInfo gpuInfoFromAdapters(const std::optional<QList<Platform::GraphicsAdapters::Adapter>> &adapters);
