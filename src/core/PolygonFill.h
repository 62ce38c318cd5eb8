// Which pixels a polygon covers under the non-zero winding rule: corners are
// pixel corners, as a rectangle's are, and every pixel whose centre lies
// inside is covered, so parts of an outline that crosses itself (a star
// drawn in one go, an outline clicked twice round) are covered too.
#pragma once

#include <functional>
#include <vector>

namespace oppelby {

struct PolygonCorner {
    int x = 0;
    int y = 0;
};

// Calls cover(row, first, end) for each run [first, end) of covered pixels in
// a width by height grid, rows from the top; nothing for fewer than three corners.
void ForEachPolygonRun(const std::vector<PolygonCorner>& corners, int width, int height,
                       const std::function<void(int row, int first, int end)>& cover);

// Twice the area the corners enclose, signed by their turning direction; 0
// for an outline that encloses nothing (all corners on one line).
long long TwicePolygonArea(const std::vector<PolygonCorner>& corners);

}  // namespace oppelby
