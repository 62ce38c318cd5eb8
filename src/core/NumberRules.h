// The one way text and arithmetic become the engine's 16-bit whole numbers:
// a data line's leading number, made whole by rounding down (header files) or
// to nearest with halves to even (the object's own files), and saturated at
// the signed 16-bit bounds instead of overflowing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oppelby {

enum class Rounding { Down, HalfEven };

enum class NumberProblem {
    None,
    NotANumber,    // no leading number at all; the value is 0
    TrailingText,  // a leading number followed by other text; the number is used
    OutOfRange,    // beyond the 16-bit bounds; the value is saturated
};

struct ParsedNumber {
    double value = 0.0;
    bool hasDigits = false;
    bool hasTrailingText = false;
};

struct Int16Reading {
    std::int16_t value = 0;
    NumberProblem problem = NumberProblem::None;
};

// The decimal number at the start of a line (blanks around it are ignored):
// optional sign, digits, optional fraction and exponent.
ParsedNumber ParseLeadingNumber(std::string_view line);

double RoundDown(double value);
double RoundHalfEven(double value);
double ApplyRounding(double value, Rounding rounding);

std::int16_t SaturateInt16(std::int64_t value);
// Whole value to 16 bits; NaN gives 0, infinities the bounds.
std::int16_t SaturateInt16(double wholeValue);
bool FitsInt16(double wholeValue);

// A data line read as a 16-bit whole number.
Int16Reading ReadInt16(std::string_view line, Rounding rounding);
// A short reader-facing description of a problem, e.g. for the event log.
std::string DescribeNumberProblem(NumberProblem problem);

}  // namespace oppelby
