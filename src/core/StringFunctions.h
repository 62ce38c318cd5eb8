// The string functions on which data readers, path tokens and scripts rest.
// Positions are 1-based with 0 for "not found"; searches ignore case; removal
// and replacement touch only the first occurrence; an empty needle changes
// nothing and finds nothing.
#pragma once

#include <string>
#include <string_view>

namespace oppelby {

// True when the text has no characters; the data's "nothing" is IsNothing.
bool SF_isNothing(std::string_view text);
int SF_InstrRev(std::string_view text, std::string_view needle);
std::string SF_remove(std::string_view text, std::string_view needle);
std::string SF_replace(std::string_view text, std::string_view needle, std::string_view newNeedle);
std::string SF_splitLeft(std::string_view text, std::string_view needle);
std::string SF_splitRight(std::string_view text, std::string_view needle);

}  // namespace oppelby
