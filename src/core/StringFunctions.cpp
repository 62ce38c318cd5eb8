/*
 * Case-insensitive string helpers built on the zero-based searches of the comparison functions;
 * they turn results into 1-based positions and first-match edits.
 */
#include "core/StringFunctions.h"

#include "core/TextCompare.h"

namespace oppelby {

bool SF_isNothing(std::string_view text) {
    return text.empty();
}

int SF_InstrRev(std::string_view text, std::string_view needle) {
    if (SF_isNothing(needle) || needle.size() > text.size()) {
        return 0;
    }
    // Tries start positions from the last possible one down to 0; the post-decrement test stops
    // after 0 without wrapping. "abcabc" searched for "BC" returns 5.
    for (std::size_t start = text.size() - needle.size() + 1; start-- > 0;) {
        if (EqualsIgnoreCase(text.substr(start, needle.size()), needle)) {
            return static_cast<int>(start) + 1;
        }
    }
    return 0;
}

std::string SF_splitLeft(std::string_view text, std::string_view needle) {
    if (SF_isNothing(needle)) {
        return std::string(text);
    }
    std::size_t found = FindIgnoreCase(text, needle);
    return std::string(found == std::string_view::npos ? text : text.substr(0, found));
}

std::string SF_splitRight(std::string_view text, std::string_view needle) {
    if (SF_isNothing(needle)) {
        return std::string(text);
    }
    std::size_t found = FindIgnoreCase(text, needle);
    // Returns the text after the first match: "key=value" split right at "=" gives "value"; with
    // no match, the whole text comes back.
    return std::string(found == std::string_view::npos ? text : text.substr(found + needle.size()));
}

std::string SF_remove(std::string_view text, std::string_view needle) {
    return SF_replace(text, needle, "");
}

std::string SF_replace(std::string_view text, std::string_view needle, std::string_view newNeedle) {
    // A replacement equal to the needle in any case returns the text untouched, so replacing "a"
    // with "A" keeps the original case.
    if (SF_isNothing(needle) || EqualsIgnoreCase(needle, newNeedle)) {
        return std::string(text);
    }
    std::size_t found = FindIgnoreCase(text, needle);
    if (found == std::string_view::npos) {
        return std::string(text);
    }
    std::string result(text.substr(0, found));
    result += newNeedle;
    result += text.substr(found + needle.size());
    return result;
}

}  // namespace oppelby
