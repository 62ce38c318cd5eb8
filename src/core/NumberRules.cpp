/*
 * Turns a line's leading decimal number into a 16-bit whole value. ParseLeadingNumber finds the
 * span of sign, digits, point and exponent by hand and gives only that span to strtod;
 * ApplyRounding makes it whole, and SaturateInt16 clamps it to -32768..32767. ReadInt16 chains
 * these steps and reports one problem: a missing number first, then out of range, then trailing
 * text.
 */
#include "core/NumberRules.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace oppelby {
namespace {

constexpr double kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr double kInt16Max = std::numeric_limits<std::int16_t>::max();

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

}  // namespace

ParsedNumber ParseLeadingNumber(std::string_view line) {
    ParsedNumber parsed;
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) {
        ++start;
    }
    std::size_t at = start;
    if (at < line.size() && (line[at] == '+' || line[at] == '-')) {
        ++at;
    }
    std::size_t integerEnd = SkipDigits(line, at);
    // A sign or point alone is no number: "-" and "." leave digits false, while "5." and ".5"
    // count.
    bool digits = integerEnd > at;
    at = integerEnd;
    if (at < line.size() && line[at] == '.') {
        std::size_t fractionEnd = SkipDigits(line, at + 1);
        digits = digits || fractionEnd > at + 1;
        at = fractionEnd;
    }
    // An exponent is taken only after digits and only with digits of its own; in "3e" or "3e+" the
    // e is left as trailing text.
    if (digits && at < line.size() && (line[at] == 'e' || line[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < line.size() && (line[exponent] == '+' || line[exponent] == '-')) {
            ++exponent;
        }
        std::size_t exponentEnd = SkipDigits(line, exponent);
        if (exponentEnd > exponent) {
            at = exponentEnd;
        }
    }
    std::size_t rest = at;
    while (rest < line.size() && IsBlank(line[rest])) {
        ++rest;
    }
    parsed.hasDigits = digits;
    // With no number, any non-blank text counts as trailing: "abc" has it, "   " does not.
    parsed.hasTrailingText = digits ? rest < line.size() : start < line.size();
    if (digits) {
        // strtod needs a terminated copy; the span holds only sign, digits, point and exponent.
        std::string number(line.substr(start, at - start));
        parsed.value = std::strtod(number.c_str(), nullptr);
    }
    return parsed;
}

double RoundDown(double value) {
    return std::floor(value);
}

double RoundHalfEven(double value) {
    double lower = std::floor(value);
    double fraction = value - lower;
    if (fraction > 0.5) {
        return lower + 1.0;
    }
    if (fraction < 0.5) {
        return lower;
    }
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4; -2.5 has lower -3 with
    // fmod -1, so it gives -2.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

double ApplyRounding(double value, Rounding rounding) {
    return rounding == Rounding::Down ? RoundDown(value) : RoundHalfEven(value);
}

std::int16_t SaturateInt16(std::int64_t value) {
    if (value < std::numeric_limits<std::int16_t>::min()) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (value > std::numeric_limits<std::int16_t>::max()) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(value);
}

bool FitsInt16(double wholeValue) {
    return wholeValue >= kInt16Min && wholeValue <= kInt16Max;
}

std::int16_t SaturateInt16(double wholeValue) {
    if (std::isnan(wholeValue)) {
        return 0;
    }
    // The <= and >= comparisons make infinities land on the bounds.
    if (wholeValue <= kInt16Min) {
        return std::numeric_limits<std::int16_t>::min();
    }
    if (wholeValue >= kInt16Max) {
        return std::numeric_limits<std::int16_t>::max();
    }
    return static_cast<std::int16_t>(wholeValue);
}

Int16Reading ReadInt16(std::string_view line, Rounding rounding) {
    ParsedNumber parsed = ParseLeadingNumber(line);
    Int16Reading reading;
    if (!parsed.hasDigits) {
        reading.problem = NumberProblem::NotANumber;
        return reading;
    }
    double whole = ApplyRounding(parsed.value, rounding);
    reading.value = SaturateInt16(whole);
    // "40000 apples" rounds to 40000, saturates to 32767 and reports OutOfRange rather than
    // TrailingText.
    if (!FitsInt16(whole)) {
        reading.problem = NumberProblem::OutOfRange;
    } else if (parsed.hasTrailingText) {
        reading.problem = NumberProblem::TrailingText;
    }
    return reading;
}

std::string DescribeNumberProblem(NumberProblem problem) {
    switch (problem) {
        case NumberProblem::None:
            return "a whole number";
        case NumberProblem::NotANumber:
            return "not a number; 0 is used";
        case NumberProblem::TrailingText:
            return "text after the number; the number is used";
        case NumberProblem::OutOfRange:
            return "beyond -32768..32767; the nearest bound is used";
    }
    return "";
}

}  // namespace oppelby
