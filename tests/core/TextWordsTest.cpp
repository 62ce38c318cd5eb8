/*
 * Checks SplitWords, which drops empty pieces between spaces, TrimSpaces, which strips spaces and
 * tabs at both ends, and IsWord, which matches a whole trimmed line in any case. IsNothing also
 * ignores case, but it does not trim.
 */
#include "core/TextWords.h"

#include <gtest/gtest.h>

namespace oppelby {
namespace {

using Words = std::vector<std::string>;

TEST(TextWords, SplitsAtSpacesDroppingEmptyPiecesAndTrimsBlanks) {
    EXPECT_EQ(SplitWords("  state_open   xpos_120 "), (Words{"state_open", "xpos_120"}));
    EXPECT_EQ(SplitWords("door1 door2"), (Words{"door1", "door2"}));
    EXPECT_EQ(SplitWords("   "), Words{});
    EXPECT_EQ(TrimSpaces(" \tGlobalObject_cursor visible_off \t"),
              "GlobalObject_cursor visible_off");
    EXPECT_EQ(TrimSpaces("   "), "");
}

TEST(TextWords, AKeywordLineMayHaveBlanksAroundItAndAnyCase) {
    EXPECT_TRUE(IsWord(" End\t", "end"));
    EXPECT_FALSE(IsWord("ending", "end"));
    EXPECT_FALSE(IsWord("", "end"));
    EXPECT_TRUE(IsNothing("NOTHING"));
    EXPECT_FALSE(IsNothing(" nothing"));
}

}  // namespace
}  // namespace oppelby
