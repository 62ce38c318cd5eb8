// The test of a script condition: an action text against a pattern that may
// hold one "*" wildcard at its start (the action ends with the rest) or
// elsewhere (the action starts with the rest).
#pragma once

#include <string_view>

namespace oppelby {

bool MatchesPattern(std::string_view value, std::string_view pattern);

}  // namespace oppelby
