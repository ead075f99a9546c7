#pragma once

// The organisation under which both deliverables keep their per-user
// settings. Plain C++ so that the Explorer extension, which links no Qt,
// can share the one spelling with the program.
namespace Hemloom {

inline constexpr char OrganizationName[] = "Hemloom";

} // namespace Hemloom
