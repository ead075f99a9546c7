#pragma once

// The organisation under which the program and the file-manager extension
// keep their per-user settings and data: both must spell it the same.
namespace Interop {

inline constexpr char organizationName[] = "Hemloom";

} // namespace Interop
