// Colours held as one number are split through their hexadecimal text: the
// number in hex, padded with "0" to six digits, whose first three digit pairs
// are blue, green and red. So 255 is pure red.
#pragma once

#include <cstdint>

namespace oppelby {

struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// Negative numbers are written as their 32-bit two's complement, eight digits.
RgbColor ParseColorHex(std::int64_t number);

}  // namespace oppelby
