#pragma once

#include "tests/support/libraryfixture.h"

#include <memory>

// What the design-browser tests set up once for their whole run: the
// program's names, the light colour scheme and one library fixture. The
// process-wide preview cache keeps the settings store and data folder it
// first met, so a run has one fixture, and the cache goes before it.

// For initTestCase.
std::unique_ptr<LibraryFixture> startBrowserTestRun();
// For cleanupTestCase.
void endBrowserTestRun(std::unique_ptr<LibraryFixture> &library);
