#pragma once

// Error lives with the core services, where the file tools throw it.
#include "framework/core/error.h"
