#include "script/ScriptCondition.h"

#include <string>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"

namespace oppelby {

bool MatchesPattern(std::string_view value, std::string_view pattern) {
    if (pattern.find('*') == std::string_view::npos) {
        return EqualsIgnoreCase(value, pattern);
    }
    const std::string stem = SF_remove(pattern, "*");
    // A lone "*" stands for any action at all, but there must be one.
    if (stem.empty()) {
        return !value.empty();
    }
    // Only the first occurrence counts: "headhead" does not end with the
    // first "head" it holds, so "*head" misses it.
    const std::size_t found = FindIgnoreCase(value, stem);
    if (found == std::string_view::npos) {
        return false;
    }
    if (pattern.front() == '*') {
        return found + stem.size() == value.size();
    }
    return found == 0;
}

}  // namespace oppelby
