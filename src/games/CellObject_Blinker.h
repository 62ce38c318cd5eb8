// A brick of the blinker's wall, or its paddle (the good cell), which jumps
// to the goal the mouse gave it; bricks stay where they are put.
#pragma once

#include <cstdint>

#include "games/CellObject.h"

namespace oppelby {

class CellObject_Blinker : public CellObject {
public:
    void Update() override {
        if (m_bGoodCell) {
            SetXpos(XGoal);
            SetYpos(YGoal);
        }
    }

    // Ticks a hit brick has stayed on screen, under the advanced rules.
    std::int16_t m_nExpiredTicks = 0;
};

}  // namespace oppelby
