/*
 * Decides whether a file name, or a suffix alone, belongs to a design format. The file-name check
 * cuts out the text after the last dot and hands it to the UTF-16 suffix check, which shares one
 * template with the narrow one.
 */
#include "interop/designsuffixes.h"

#include <algorithm>

namespace Interop {

namespace {

template<typename Char>
bool matchesDesignSuffix(std::basic_string_view<Char> suffix)
{
    // Folds A to Z alone, whatever the locale, which is enough for an ASCII list: "PeS" matches
    // "pes".
    const auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? Char(c - 'A' + 'a') : c; };
    return std::any_of(designSuffixes.begin(), designSuffixes.end(), [&](std::string_view known) {
        return known.size() == suffix.size()
            && std::equal(known.begin(), known.end(), suffix.begin(),
                          [&](char a, Char b) { return Char(a) == lower(b); });
    });
}

} // namespace

bool isDesignSuffix(std::string_view suffix)
{
    return matchesDesignSuffix(suffix);
}

bool isDesignSuffix(std::u16string_view suffix)
{
    return matchesDesignSuffix(suffix);
}

std::u16string_view bareFileName(std::u16string_view path)
{
    const std::size_t cut = path.find_last_of(u"/\\");
    return cut == std::u16string_view::npos ? path : path.substr(cut + 1);
}

bool isDesignFileName(std::u16string_view name)
{
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos || dot + 1 == name.size())
        return false;
    return isDesignSuffix(name.substr(dot + 1));
}

} // namespace Interop
