/*
 * Discards progress reports and answers 0, so nothing is ever cancelled.
 */
#include "framework/core/emptyprogresslistener.h"

void EmptyProgressListener::start(int)
{
}

void EmptyProgressListener::step(const QString &)
{
}

int EmptyProgressListener::abortState()
{
    return 0;
}
