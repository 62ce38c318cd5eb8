/*
 * Gives a bobbler cell a random first step; each tick it sets the step to 10 across or 8 up or
 * down, away from any edge it has reached, and otherwise keeps the last step.
 */
#include "games/CellObject_Bobbler.h"

#include "core/NumberRules.h"
#include "core/RandomService.h"

namespace oppelby {

CellObject_Bobbler::CellObject_Bobbler()
    : m_nH(SaturateInt16(RoundHalfEven(8 * Random().Next() - 4))),
      m_nV(SaturateInt16(RoundHalfEven(10 * Random().Next() - 5))) {}

void CellObject_Bobbler::Update() {
    if (xpos() > 0) {
        if (xpos() + width() >= kFieldWidth) {
            m_nH = -10;
        }
    } else {
        m_nH = 10;
    }
    if (ypos() > 0) {
        if (ypos() + height() >= kFieldHeight) {
            m_nV = -8;
        }
    } else {
        m_nV = 8;
    }
    SetXpos(SaturateInt16(std::int64_t{xpos()} + m_nH));
    SetYpos(SaturateInt16(std::int64_t{ypos()} + m_nV));
}

}  // namespace oppelby
