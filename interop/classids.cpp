/*
 * Formats a class identifier as zero-padded text, so its length never varies.
 */
#include "interop/classids.h"

#include <cstdio>

namespace Interop {

std::string classIdText(const ClassId &id)
{
    // 32 digits, 4 hyphens, 2 braces and the terminator make 39.
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(id.data1),
                  unsigned(id.data2), unsigned(id.data3), id.data4[0], id.data4[1], id.data4[2], id.data4[3],
                  id.data4[4], id.data4[5], id.data4[6], id.data4[7]);
    return text;
}

} // namespace Interop
