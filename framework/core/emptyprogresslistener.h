#pragma once

#include "framework/core/iprogressabortlistener.h"

// Progress receiver for callers that show nothing and never cancel.
class EmptyProgressListener : public IProgressAbortListener
{
public:
    void start(int total) override;
    void step(const QString &message) override;
    int abortState() override;
};
