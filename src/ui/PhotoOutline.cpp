/*
 * Keeps the clicked outline as PolygonLine records. m_nNextLine runs one above the point count and
 * is kept in step with the vector.
 */
#include "ui/PhotoOutline.h"

namespace oppelby {

bool PhotoOutline::AddPoint(int trueX, int trueY) {
    if (PointCount() >= kMaxPoints) {
        return false;
    }
    // Each record points back to the previous click. For example, clicks A, B and C give (A,A),
    // (B,A) and (C,B).
    PolygonLine line{trueX, trueY, trueX, trueY};
    if (!m_aOutline.empty()) {
        line.m_nTrueX2 = m_aOutline.back().m_nTrueX1;
        line.m_nTrueY2 = m_aOutline.back().m_nTrueY1;
    }
    m_aOutline.push_back(line);
    ++m_nNextLine;
    return true;
}

void PhotoOutline::UndoLine() {
    if (PointCount() == 2) {
        ResetLines();
    } else if (PointCount() > 0) {
        m_aOutline.pop_back();
        --m_nNextLine;
    }
}

void PhotoOutline::ResetLines() {
    m_aOutline.clear();
    m_nNextLine = 1;
}

std::vector<PolygonCorner> PhotoOutline::Corners() const {
    std::vector<PolygonCorner> corners;
    corners.reserve(m_aOutline.size());
    for (const PolygonLine& line : m_aOutline) {
        // Only each record's own point is taken, giving the clicks in order.
        corners.push_back({line.m_nTrueX1, line.m_nTrueY1});
    }
    return corners;
}

}  // namespace oppelby
