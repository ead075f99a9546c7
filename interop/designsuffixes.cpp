#include "interop/designsuffixes.h"

#include <algorithm>

namespace Interop {

bool isDesignSuffix(std::string_view suffix)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::any_of(designSuffixes.begin(), designSuffixes.end(), [&](std::string_view known) {
        return known.size() == suffix.size()
            && std::equal(known.begin(), known.end(), suffix.begin(),
                          [&](char a, char b) { return a == lower(b); });
    });
}

} // namespace Interop
