/*
 * Unregisters a dying object from GDeleter, whichever way it is deleted.
 */
#include "framework/core/gdeletelater.h"

#include "framework/core/gdeleter.h"

GDeleteLater::~GDeleteLater()
{
    GDeleter::instance()->forget(this);
}
