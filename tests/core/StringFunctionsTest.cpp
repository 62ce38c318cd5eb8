/*
 * Checks the SF_ text helpers, all of which match without regard to case. SF_remove deletes the
 * first match and SF_replace substitutes only the first match. SF_InstrRev gives the 1-based
 * position of the last match, or 0. SF_splitLeft and SF_splitRight give the text before and after
 * the first match. SF_isNothing is true only for empty text. In every case shown, an empty or
 * missing needle leaves the text as it is, or gives 0.
 */
#include "core/StringFunctions.h"

#include <gtest/gtest.h>

namespace oppelby {
namespace {

struct TextCase {
    const char* text;
    const char* needle;
    const char* expected;
};

TEST(StringFunctions, RemoveTakesOnlyTheFirstOccurrenceIgnoringCase) {
    // "abcab" minus "ab" leaves "cab", since only the first match goes. "TOOLTool" minus "tool"
    // removes the upper-case "TOOL", showing that case is ignored.
    const TextCase cases[] = {
        {"thehallway", "Hall", "theway"},  {"abcab", "ab", "cab"},     {"toolbox", "x", "toolbo"},
        {"toolbox", "missing", "toolbox"}, {"toolbox", "", "toolbox"}, {"", "a", ""},
        {"TOOLTool", "tool", "Tool"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SF_remove(c.text, c.needle), c.expected) << c.text << " - " << c.needle;
    }
}

TEST(StringFunctions, Replace) {
    struct Case {
        const char* text;
        const char* needle;
        const char* newNeedle;
        const char* expected;
    };
    // "aaa" becomes "aaaa" because only the first "a" is replaced; the inserted text is never
    // scanned again.
    const Case cases[] = {
        {"a<ObjectName>b<objectname>", "<objectname>", "Door", "aDoorb<objectname>"},
        // The new needle equals the needle apart from case: nothing changes.
        {"toolbox", "Tool", "tool", "toolbox"},
        {"toolbox", "", "x", "toolbox"},
        {"toolbox", "cursor", "x", "toolbox"},
        {"handtool", "tool", "", "hand"},
        {"aaa", "a", "aa", "aaaa"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SF_replace(c.text, c.needle, c.newNeedle), c.expected) << c.text;
    }
}

TEST(StringFunctions, InstrRevFindsTheLastOccurrence) {
    struct Case {
        const char* text;
        const char* needle;
        int expected;
    };
    // Positions count from 1: "\\Info\\hall\\" is eleven characters, so its last backslash is at
    // 11. A needle longer than the text gives 0.
    const Case cases[] = {
        {"foo", "o", 3},   {"FOO", "foo", 1}, {"foo", "x", 0},
        {"foo", "", 0},    {"", "a", 0},      {"\\Info\\hall\\", "\\", 11},
        {"abab", "AB", 3}, {"a", "abc", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SF_InstrRev(c.text, c.needle), c.expected) << c.text << " - " << c.needle;
    }
}

TEST(StringFunctions, SplitLeftAndRightAroundTheFirstOccurrence) {
    const TextCase left[] = {
        {"mouseclick_door", "_", "mouseclick"}, {"a_b_c", "_", "a"},
        {"nodelimiter", "_", "nodelimiter"},    {"text", "", "text"},
        {"HandMouseClick", "mouse", "Hand"},
    };
    for (const auto& c : left) {
        EXPECT_EQ(SF_splitLeft(c.text, c.needle), c.expected) << c.text;
    }
    // The split is at the first match, so "a_b_c" has "b_c" on its right. With no match, both
    // sides return the whole text.
    const TextCase right[] = {
        {"mouseclick_door", "_", "door"},     {"a_b_c", "_", "b_c"},
        {"nodelimiter", "_", "nodelimiter"},  {"text", "", "text"},
        {"HandMouseClick", "mouse", "Click"},
    };
    for (const auto& c : right) {
        EXPECT_EQ(SF_splitRight(c.text, c.needle), c.expected) << c.text;
    }
}

TEST(StringFunctions, IsNothingOnlyForEmptyText) {
    EXPECT_TRUE(SF_isNothing(""));
    // A single space is not empty, so it is not nothing.
    EXPECT_FALSE(SF_isNothing(" "));
    EXPECT_FALSE(SF_isNothing("nothing"));
}

}  // namespace
}  // namespace oppelby
