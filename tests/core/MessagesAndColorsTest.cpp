/*
 * Checks the underscore splitter, the Message type built on it, hex colour parsing and the random
 * service. SplitMessage cuts text at underscores and keeps only non-empty pieces. Message keeps
 * its text unchanged and gives its words with zero-based Word(i), which is empty past the end.
 * From(n) builds a new Message from word n onward. ParseColorHex turns a number's hex digits into
 * a colour. RandomService yields values in [0, 1) that repeat under a fixed seed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColorHex.h"
#include "core/Message.h"
#include "core/RandomService.h"
#include "core/SplitMessage.h"

namespace oppelby {
namespace {

using Words = std::vector<std::string>;

TEST(SplitMessage, SplitsAtUnderscoresAndDropsEmptyWords) {
    EXPECT_EQ(SplitMessage("toobj_doctor_runstate_startover"),
              (Words{"toobj", "doctor", "runstate", "startover"}));
    // Leading, doubled and trailing underscores make no empty words, so "__cs__hall2_" gives just
    // two.
    EXPECT_EQ(SplitMessage("__cs__hall2_"), (Words{"cs", "hall2"}));
    EXPECT_EQ(SplitMessage("exitgame"), (Words{"exitgame"}));
    EXPECT_EQ(SplitMessage(""), Words{});
    EXPECT_EQ(SplitMessage("___"), Words{});
}

TEST(Message, KeepsItsTextAndForwardsItsRestWithTheSameWords) {
    const Message message("__toobj_Shelf__toobj_lamp_hideobj_bulb_");
    EXPECT_EQ(message.Text(), "__toobj_Shelf__toobj_lamp_hideobj_bulb_");
    EXPECT_EQ(message.Words(), (Words{"toobj", "Shelf", "toobj", "lamp", "hideobj", "bulb"}));
    EXPECT_EQ(message.Word(1), "Shelf");
    // There are six words, at indices 0 to 5, so index 6 is one past the end and reads as the
    // empty string instead of failing.
    EXPECT_EQ(message.Word(6), "");
    const Message rest = message.From(2);
    // The rest starts at word 2 and drops the original's trailing underscore, yet splitting its
    // text again gives the same words.
    EXPECT_EQ(rest.Text(), "toobj_lamp_hideobj_bulb");
    EXPECT_EQ(rest.Words(), SplitMessage(rest.Text()));
    EXPECT_EQ(message.From(6).Text(), "");
    // Starting beyond the last word gives an empty message rather than an error.
    EXPECT_EQ(message.From(9).WordCount(), 0u);
}

TEST(ParseColorHex, ReadsBlueGreenRedFromTheHexDigitPairs) {
    struct Case {
        std::int64_t number;
        RgbColor expected;
    };
    // The last hex digit pair is red and the first is blue, so 0x123456 gives red 0x56, green 0x34
    // and blue 0x12.
    const Case cases[] = {
        {255, {255, 0, 0}},
        {0xFF0000, {0, 0, 255}},
        {0x00FF00, {0, 255, 0}},
        {0xC8C8C8, {200, 200, 200}},
        {0x123456, {0x56, 0x34, 0x12}},
        {0, {0, 0, 0}},
        // Seven hex digits: the first three pairs still count, from the left.
        {0x1000000, {0, 0, 0x10}},
        // A negative number is its 32-bit complement, "FFFFFFFF".
        {-1, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseColorHex(c.number), c.expected) << c.number;
    }
}

TEST(RandomService, AFixedSeedRepeatsAndClockReseedingKeepsIt) {
    RandomService first;
    RandomService second;
    first.FixSeed(7);
    second.FixSeed(7);
    // Reseeding from the clock after FixSeed keeps the fixed seed, so both services draw the same
    // hundred values.
    second.SeedFromClock();
    for (int draw = 0; draw < 100; ++draw) {
        double value = first.Next();
        EXPECT_EQ(value, second.Next());
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

}  // namespace
}  // namespace oppelby
