// Lines of data files as words: trimming blanks and splitting at spaces with
// the empty pieces that doubled spaces would make dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oppelby {

// Without leading and trailing spaces and tabs.
std::string_view TrimSpaces(std::string_view text);
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace oppelby
