/*
 * Folds only ASCII A to Z to lower case and compares every other byte as it is; equality, search,
 * prefix and suffix tests all share one character comparison.
 */
#include "core/TextCompare.h"

#include <algorithm>

namespace oppelby {
namespace {

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool CharsEqualIgnoreCase(char a, char b) {
    return LowerAscii(a) == LowerAscii(b);
}

}  // namespace

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), CharsEqualIgnoreCase);
}

std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t start) {
    // A start past the end finds nothing, even for an empty needle; a start equal to the size
    // searches an empty range.
    if (start > text.size()) {
        return std::string_view::npos;
    }
    auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                             needle.begin(), needle.end(), CharsEqualIgnoreCase);
    // std::search yields the range start for an empty needle and the end on no match, so the end
    // counts as found only for an empty needle.
    if (found == text.end() && !needle.empty()) {
        return std::string_view::npos;
    }
    return static_cast<std::size_t>(found - text.begin());
}

bool ContainsIgnoreCase(std::string_view text, std::string_view needle) {
    return FindIgnoreCase(text, needle) != std::string_view::npos;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace oppelby
