// The two class identifiers of the file-manager extension: the program's
// shell registration writes them and the extension's class factory answers
// for them, so both take them from here.
#pragma once

#include <cstdint>
#include <string>

namespace Interop {

struct ClassId
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];

    friend bool operator==(const ClassId &, const ClassId &) = default;
};

inline constexpr ClassId thumbnailProviderClassId = {
    0xe0fd6e52, 0x9c5b, 0x4450, {0xbf, 0x85, 0x63, 0x9d, 0xec, 0x35, 0xa6, 0xcf}};
inline constexpr ClassId previewHandlerClassId = {
    0x1bb2cd3d, 0xe7ed, 0x49cf, {0x9f, 0xd2, 0x98, 0xf6, 0x5d, 0x0a, 0x32, 0x01}};

// The registry's text form with braces and upper-case digits:
// "{E0FD6E52-9C5B-4450-BF85-639DEC35A6CF}".
std::string classIdText(const ClassId &id);

} // namespace Interop
