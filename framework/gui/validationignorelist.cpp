/*
 * Holds the process-wide pointer to the installed list, null until install() sets it; it owns
 * nothing.
 */
#include "framework/gui/validationignorelist.h"

namespace {
ValidationIgnoreList *installedList = nullptr;
}

ValidationIgnoreList *ValidationIgnoreList::installed()
{
    return installedList;
}

void ValidationIgnoreList::install(ValidationIgnoreList *list)
{
    installedList = list;
}
