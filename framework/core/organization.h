#pragma once

#include "interop/organization.h"

// The organisation under which the program keeps its per-user settings: the
// one the file-manager extension uses too.
namespace Hemloom {

inline constexpr const auto &OrganizationName = Interop::organizationName;

} // namespace Hemloom
