/*
 * Defines the default constructor and destructor of the provider base.
 */
#include "framework/help/ghelpitemprovider.h"

GHelpItemProvider::GHelpItemProvider() = default;

GHelpItemProvider::~GHelpItemProvider() = default;
