/*
 * Splits and trims data-file lines: only spaces and tabs are blanks when trimming, and one
 * separator character is used when splitting.
 */
#include "core/TextWords.h"

#include "core/TextCompare.h"

namespace oppelby {

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // find_last_not_of cannot fail once a non-blank exists, so the length is positive: "  ab\t"
    // gives "ab".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Adjacent separators make end equal start, so nothing is added: "a  b" split at spaces
        // gives "a","b".
        if (end > start) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> SplitWords(std::string_view line) {
    return SplitDroppingEmpty(line, ' ');
}

bool IsWord(std::string_view line, std::string_view word) {
    return EqualsIgnoreCase(TrimSpaces(line), word);
}

bool IsNothing(std::string_view text) {
    // Not trimmed: " nothing" is not nothing.
    return EqualsIgnoreCase(text, "nothing");
}

}  // namespace oppelby
