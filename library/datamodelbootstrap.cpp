#include "library/datamodelbootstrap.h"

#include "library/file.h"
#include "library/project.h"
#include "library/thread.h"

#include <atomic>

namespace {

// Set once on the main thread before any reader or writer runs, then only
// read; atomic so that a late reader on another thread sees a whole object.
std::atomic<const File *> theFilePrototype{nullptr};
std::atomic<const Thread *> theThreadPrototype{nullptr};

} // namespace

void bootstrapDataModel()
{
    // The owner of the prototypes; never loaded, saved or edited, and kept
    // until the process ends, as are the prototypes.
    static Project *const defaultProject = new Project;
    if (!theFilePrototype.load())
        theFilePrototype.store(new File(defaultProject));
    if (!theThreadPrototype.load())
        theThreadPrototype.store(new Thread(defaultProject));
}

const File *filePrototype()
{
    return theFilePrototype.load();
}

const Thread *threadPrototype()
{
    return theThreadPrototype.load();
}
