// The design formats the program reads, as lower-case file suffixes. The
// program, its render helper and the file-manager extension all take their
// list from here, so the three can never disagree.
#pragma once

#include <array>
#include <string_view>

namespace Interop {

inline constexpr std::array<std::string_view, 13> designSuffixes = {
    "pes", "pec", "dst", "xxx", "exp", "sew", "jef", "hus", "vp3", "vip", "pcs", "shv", "emd",
};

// True when `suffix` (without the dot, any case) names a design format.
bool isDesignSuffix(std::string_view suffix);

} // namespace Interop
