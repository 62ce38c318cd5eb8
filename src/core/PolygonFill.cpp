/*
 * Fills polygons by scanline under the non-zero winding rule. For each pixel row it finds where
 * edges cross the row's centre line, sorts the crossings by x and reports each span whose running
 * winding sum is non-zero. TwicePolygonArea is the shoelace sum.
 */
#include "core/PolygonFill.h"

#include <algorithm>
#include <cmath>

namespace oppelby {

void ForEachPolygonRun(const std::vector<PolygonCorner>& corners, int width, int height,
                       const std::function<void(int row, int first, int end)>& cover) {
    if (corners.size() < 3) {
        return;
    }
    int top = corners.front().y;
    int bottom = top;
    for (const PolygonCorner& corner : corners) {
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    top = std::max(top, 0);
    // Clipped to the grid; bottom is exclusive, so corners at y = height reach the last row.
    bottom = std::min(bottom, height);
    struct Crossing {
        double x;
        int winding;
    };
    std::vector<Crossing> crossings;
    for (int row = top; row < bottom; ++row) {
        // Rows are sampled through their pixel centres, so a rectangle given
        // as a polygon covers exactly the pixels inside its corners.
        const double sampleY = row + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const PolygonCorner& a = corners[i];
            const PolygonCorner& b = corners[(i + 1) % corners.size()];
            // An edge counts only when its ends lie on opposite sides of the sample line, so
            // horizontal edges are skipped and never divide by zero.
            if ((a.y <= sampleY) == (b.y <= sampleY)) {
                continue;
            }
            const double x = a.x + (sampleY - a.y) * (b.x - a.x) / (b.y - a.y);
            crossings.push_back({x, a.y < b.y ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].winding;
            if (winding == 0) {
                continue;
            }
            // A pixel is covered when its centre x + 0.5 lies between the crossings: crossings at
            // 2.0 and 5.0 give first = ceil(1.5) = 2 and end = ceil(4.5) = 5, so pixels 2..4 are
            // covered.
            const int first = std::max(static_cast<int>(std::ceil(crossings[i].x - 0.5)), 0);
            const int end = std::min(static_cast<int>(std::ceil(crossings[i + 1].x - 0.5)), width);
            if (first < end) {
                cover(row, first, end);
            }
        }
    }
}

long long TwicePolygonArea(const std::vector<PolygonCorner>& corners) {
    long long twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PolygonCorner& a = corners[i];
        const PolygonCorner& b = corners[(i + 1) % corners.size()];
        twice += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    return twice;
}

}  // namespace oppelby
