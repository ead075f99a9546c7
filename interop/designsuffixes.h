// The design formats the program reads, as lower-case file suffixes. The
// program, its render helper and the file-manager extension all take their
// list from here, so the three can never disagree.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Interop {

inline constexpr std::array<std::string_view, 13> designSuffixes = {
    "pes", "pec", "dst", "xxx", "exp", "sew", "jef", "hus", "vp3", "vip", "pcs", "shv", "emd",
};

// True when `suffix` (without the dot, any case) names a design format.
bool isDesignSuffix(std::string_view suffix);
bool isDesignSuffix(std::u16string_view suffix);

// The last component of a path, cut after its last slash or backslash (names that
// come from the other side's protocol may use either).
std::u16string_view bareFileName(std::u16string_view path);

// True when the text after the last "." of `name` is a design suffix; false
// for an empty name, one without a dot and one that ends with the dot.
bool isDesignFileName(std::u16string_view name);

} // namespace Interop
