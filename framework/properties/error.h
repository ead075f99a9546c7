#pragma once

// Error lives in framework/core; this name stays for the property model's
// existing includes.
#include "framework/core/error.h"
