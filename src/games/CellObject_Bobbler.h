// A drifting cell of the bobbler: it starts in a random direction and, once it
// has met an edge of the screen, bounces 10 pixels across and 8 up or down per tick.
#pragma once

#include <cstdint>

#include "games/CellObject.h"

namespace oppelby {

class CellObject_Bobbler : public CellObject {
public:
    // Draws the first direction: -4 to 4 across, -5 to 5 up or down.
    CellObject_Bobbler();

    void Update() override;

    std::int16_t GetHDisposition() const { return m_nH; }
    std::int16_t GetVDisposition() const { return m_nV; }
    void SetHDisposition(std::int16_t h) { m_nH = h; }
    void SetVDisposition(std::int16_t v) { m_nV = v; }

private:
    std::int16_t m_nH = 0;
    std::int16_t m_nV = 0;
};

}  // namespace oppelby
