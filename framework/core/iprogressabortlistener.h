#pragma once

#include "framework/core/iabortcheck.h"
#include "framework/core/iprogresslistener.h"

// One object that a long operation uses both to report progress and to ask
// whether it should stop.
class IProgressAbortListener : public IProgressListener, public IAbortCheck
{
};
