// The outline the parent clicks around the child's face in the photo: one
// record a point, each holding the point and the one before it in the
// photo's own pixels, so scrolling the photo never changes them. An outline
// holds at most 99 points.
#pragma once

#include <vector>

#include "core/PolygonFill.h"

namespace oppelby {

struct PolygonLine {
    int m_nTrueX1 = 0;  // the point
    int m_nTrueY1 = 0;
    int m_nTrueX2 = 0;  // the point before it; the point itself for the first
    int m_nTrueY2 = 0;
};

class PhotoOutline {
public:
    static constexpr int kMaxPoints = 99;

    // False, adding nothing, once the outline is full.
    bool AddPoint(int trueX, int trueY);
    // Takes back the last point; with two points, both go (a lone line is
    // no outline to go on from), and with none nothing happens.
    void UndoLine();
    void ResetLines();

    int PointCount() const { return m_nNextLine - 1; }
    const std::vector<PolygonLine>& Lines() const { return m_aOutline; }
    // The points in the order clicked.
    std::vector<PolygonCorner> Corners() const;

private:
    std::vector<PolygonLine> m_aOutline;
    int m_nNextLine = 1;
};

}  // namespace oppelby
