/*
 * Checks how NumberRules reads a text line as a 16-bit integer, how RoundHalfEven breaks ties and
 * how SaturateInt16 clamps wide and non-finite values. ReadInt16 takes a rounding mode and returns
 * a value with a problem kind. Each table row gives one line, its value under Rounding::Down, its
 * value under Rounding::HalfEven and the problem it should report.
 */
#include "core/NumberRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace oppelby {
namespace {

// Down means toward minus infinity, not toward zero: "-0.4" gives -1 and "-2.5" gives -3, while
// half-even gives 0 and -2.
struct ReadCase {
    const char* line;
    std::int16_t roundedDown;
    std::int16_t halfEven;
    NumberProblem problem;
};

TEST(NumberRules, ReadsDataLinesWithBothRoundingsAndFlagsProblems) {
    // Trailing text keeps the number in front of it. Text with no number gives 0. A value past a
    // bound is clamped to that bound. "32767.5" rounds half-even to 32768, so it is clamped back
    // to 32767 and flagged OutOfRange.
    const ReadCase cases[] = {
        {"42", 42, 42, NumberProblem::None},
        {"  -7  ", -7, -7, NumberProblem::None},
        {"2.5", 2, 2, NumberProblem::None},
        {"3.5", 3, 4, NumberProblem::None},
        {"2.6", 2, 3, NumberProblem::None},
        {"-2.5", -3, -2, NumberProblem::None},
        {"-0.4", -1, 0, NumberProblem::None},
        {".5", 0, 0, NumberProblem::None},
        {"1e2", 100, 100, NumberProblem::None},
        {"12abc", 12, 12, NumberProblem::TrailingText},
        {"12 34", 12, 12, NumberProblem::TrailingText},
        {"abc", 0, 0, NumberProblem::NotANumber},
        {"", 0, 0, NumberProblem::NotANumber},
        {"-", 0, 0, NumberProblem::NotANumber},
        {"32767", 32767, 32767, NumberProblem::None},
        {"-32768", -32768, -32768, NumberProblem::None},
        {"32767.5", 32767, 32767, NumberProblem::OutOfRange},
        {"40000", 32767, 32767, NumberProblem::OutOfRange},
        {"-40000", -32768, -32768, NumberProblem::OutOfRange},
        {"1e999", 32767, 32767, NumberProblem::OutOfRange},
        {"99999999999999999999999", 32767, 32767, NumberProblem::OutOfRange},
    };
    for (const auto& c : cases) {
        Int16Reading down = ReadInt16(c.line, Rounding::Down);
        Int16Reading even = ReadInt16(c.line, Rounding::HalfEven);
        EXPECT_EQ(down.value, c.roundedDown) << '"' << c.line << '"';
        EXPECT_EQ(even.value, c.halfEven) << '"' << c.line << '"';
        // Only the half-even reading's problem is checked; for the down reading only the value is
        // compared.
        EXPECT_EQ(even.problem, c.problem) << '"' << c.line << '"';
    }
}

TEST(NumberRules, HalvesGoToTheEvenNeighbour) {
    // 1.4999 is not a half, so it rounds to the nearer 1; negative halves also go to the even
    // neighbour.
    const double halves[][2] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {1.4999, 1}};
    for (const auto& pair : halves) {
        EXPECT_EQ(RoundHalfEven(pair[0]), pair[1]) << pair[0];
    }
}

TEST(NumberRules, ArithmeticSaturatesAtTheSixteenBitBounds) {
    EXPECT_EQ(SaturateInt16(std::int64_t{32767} + 1), 32767);
    EXPECT_EQ(SaturateInt16(std::int64_t{-32768} - 1), -32768);
    EXPECT_EQ(SaturateInt16(std::int64_t{123}), 123);
    // NaN has no nearer bound and saturates to 0, while an infinity goes to the bound on its side.
    EXPECT_EQ(SaturateInt16(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(SaturateInt16(-std::numeric_limits<double>::infinity()), -32768);
}

}  // namespace
}  // namespace oppelby
