// Lines of data files as words: trimming blanks, splitting at spaces with
// the empty pieces that doubled spaces would make dropped, and telling
// whether a line is a given keyword.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oppelby {

// The pieces of text between separators, the empty ones dropped.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator);

// Without leading and trailing spaces and tabs.
std::string_view TrimSpaces(std::string_view text);
std::vector<std::string> SplitWords(std::string_view line);
// Whether the line, without the blanks around it, is the word (in any case).
bool IsWord(std::string_view line, std::string_view word);
// Whether the text is the data's "nothing" (in any case), which stands for no
// file, state, sound, picture or region. Blanks around it are the caller's.
bool IsNothing(std::string_view text);

}  // namespace oppelby
