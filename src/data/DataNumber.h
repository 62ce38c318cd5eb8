// A whole number read from one line of a data file, with any problem in the
// line reported against the file and line number.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/NumberRules.h"

namespace oppelby {

// Header files round a fraction down, the object's own files to the nearest
// whole number with halves to even. A line that is no number gives 0.
std::int16_t ReadDataNumber(std::string_view line, Rounding rounding, std::string_view file,
                            int lineNumber);

}  // namespace oppelby
