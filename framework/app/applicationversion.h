#pragma once

// The version text of this build, which the application object hands to Qt
// (QCoreApplication::applicationVersion) and the library file records in its
// header. Plain C++, like the organisation name.
namespace Hemloom {

inline constexpr char ApplicationVersion[] = "2.4.0";

} // namespace Hemloom
