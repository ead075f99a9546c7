#pragma once

#include <functional>

// Writes what the preview workers learned about each design (digest, name,
// size, stitch count, threads) back into the library. It holds results back
// while a library operation runs and applies them when flushed.
class IMetaDataUpdater
{
public:
    virtual ~IMetaDataUpdater() = default;

    // Applies the results held back while the library was busy.
    virtual void flush() = 0;
    // Its index of records by path is stale (records were added, removed or
    // moved, or the library was reloaded).
    virtual void forgetFileIndex() = 0;
};

// What the updater asks of the library controller.
struct MetaDataUpdaterCallbacks
{
    // A library operation runs: results are held back.
    std::function<bool()> isBusy;
    // Saves the library when modified; false only when saving failed.
    std::function<bool()> saveProject;
    // Saving while previews are still being made is allowed.
    std::function<bool()> autosaveAllowed;
};
