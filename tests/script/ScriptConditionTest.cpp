#include <gtest/gtest.h>

#include "script/ScriptCondition.h"

namespace oppelby {
namespace {

TEST(ScriptCondition, MatchesActionsAgainstWildcardPatterns) {
    struct Case {
        const char* value;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"mouseclickhead", "mouseclick*", true},
        {"mouseclickhead", "*head", true},
        {"mouseclickhead", "mouseclickhead", true},
        {"mouseclickhead", "mouse", false},
        // The stem is in the value but does not end it.
        {"mouseclickhead", "*click", false},
        {"notmouseover", "mouseover", false},
        {"notmouseover", "*mouseover", true},
        {"notmouseover", "mouseover*", false},
        {"anything", "*", true},
        {"", "*", false},
        {"", "", true},
        {"MouseClickHead", "mouseCLICK*", true},
        {"mouseclickhead", "MOUSECLICKHEAD", true},
        // Only the first occurrence of the stem counts.
        {"headhead", "*head", false},
        // A "*" inside the pattern only joins its halves, which must start the value.
        {"mouseclickhead", "mouse*click", true},
        {"handmouseclick", "mouse*click", false},
        {"mouse", "mouse*", true},
        {"mous", "mouse*", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchesPattern(c.value, c.pattern), c.matches)
            << "'" << c.value << "' against '" << c.pattern << "'";
    }
}

}  // namespace
}  // namespace oppelby
