/*
 * Splits a colour number into red, green and blue by writing it as uppercase hex text and reading
 * back fixed two-digit pairs.
 */
#include "core/ColorHex.h"

#include <cstdio>
#include <string>

namespace oppelby {
namespace {

std::uint8_t HexPair(const std::string& digits, std::size_t pair) {
    return static_cast<std::uint8_t>(std::stoul(digits.substr(pair * 2, 2), nullptr, 16));
}

}  // namespace

RgbColor ParseColorHex(std::int64_t number) {
    char buffer[24];
    if (number < 0) {
        std::snprintf(buffer, sizeof buffer, "%X", static_cast<std::uint32_t>(number));
    } else {
        // Zero-padded to six digits: 0x123456 gives "123456", so blue is 0x12, green 0x34 and red
        // 0x56.
        std::snprintf(buffer, sizeof buffer, "%06llX", static_cast<unsigned long long>(number));
    }
    std::string digits(buffer);
    return RgbColor{HexPair(digits, 2), HexPair(digits, 1), HexPair(digits, 0)};
}

}  // namespace oppelby
