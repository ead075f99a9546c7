#pragma once

class QString;

// Receiver of progress of a long operation: told the amount of work once,
// then one step per unit done.
class IProgressListener
{
public:
    virtual void start(int total) = 0;
    // One unit of work; a non-null message describes what is being done.
    virtual void step(const QString &message) = 0;
    virtual ~IProgressListener() = default;
};
