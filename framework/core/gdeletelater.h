#pragma once

// Base of objects that are not QObjects but can be deleted later from the
// event loop through GDeleter, the way QObject::deleteLater works.
class GDeleteLater
{
public:
    GDeleteLater() = default;
    GDeleteLater(const GDeleteLater &) = default;
    GDeleteLater &operator=(const GDeleteLater &) = default;
    // Takes the object off the deleter's lists, so a queued object that is
    // deleted some other way is not deleted again.
    virtual ~GDeleteLater();
};
