// A named rectangle of a frame, in the frame's own pixels, whose name becomes
// part of the action text when the child acts on it; and a plain point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace oppelby {

struct Region {
    std::string Name;
    std::int16_t X1 = 0;
    std::int16_t Y1 = 0;
    std::int16_t X2 = 0;
    std::int16_t Y2 = 0;

    // X1 <= x < X2 and Y1 <= y < Y2.
    bool AreWeInRegion(std::int32_t x, std::int32_t y) const {
        return X1 <= x && x < X2 && Y1 <= y && y < Y2;
    }
};

using RegionList = std::vector<Region>;

struct CoordObject {
    double X = 0.0;
    double Y = 0.0;
};

}  // namespace oppelby
