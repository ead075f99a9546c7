#pragma once

#include <functional>

class RenderServer;

// Adjusts the render helper's server before it listens. The program passes
// none; test hosts use it to run the real process with another renderer.
using RenderServerSetup = std::function<void(RenderServer &)>;

// The whole of main: common preparation, then the role the command line
// picks. Returns the process's exit code.
int runProgram(int argc, char **argv, const RenderServerSetup &setup = {});

// The roles, each building its own application object.
int runFlushSettings(int &argc, char **argv);
int runRenderHelper(int &argc, char **argv, const RenderServerSetup &setup = {});
// Checks the designs of a list file one by one for the verification scan.
int runVerificationChild(int &argc, char **argv);
// Tells the graphics adapter on standard output, for the one-time probe.
int runGpuProbe(int &argc, char **argv);
int runInteractive(int &argc, char **argv);
