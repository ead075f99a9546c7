#pragma once

// Asked by long operations whether they should stop.
class IAbortCheck
{
public:
    // 0 while the operation may go on, non-zero when it is to stop.
    virtual int abortState() = 0;
    virtual ~IAbortCheck() = default;
};
