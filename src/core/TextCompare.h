// Case-insensitive (ASCII) text comparison: the one way the engine compares
// names, keywords and message words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace oppelby {

std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Zero-based position of the first occurrence of needle at or after start,
// or std::string_view::npos. An empty needle is found at start.
std::size_t FindIgnoreCase(std::string_view text, std::string_view needle, std::size_t start = 0);
bool ContainsIgnoreCase(std::string_view text, std::string_view needle);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);

}  // namespace oppelby
