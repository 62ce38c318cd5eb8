/*
 * Flies a shot from its goal column. Each visible tick adds 12 to the distance travelled, upward
 * for the ship's shots and downward for the enemies' shots, and the shot is hidden once it passes
 * the top or the bottom.
 */
#include "games/CellObject_Shot.h"

#include "core/NumberRules.h"

namespace oppelby {

void CellObject_Shot::SetGoal(std::int16_t x, std::int16_t y) {
    m_nGoalX = x;
    m_nStartY = y;
}

void CellObject_Shot::Reset() {
    m_nTravelled = 0;
    m_bGettingDestroyed = false;
    m_nShotSpeed = kShotSpeed;
    m_nLife = kFlightLife;
    ProcessState("default");
    m_nBottom = kFieldHeight;
}

void CellObject_Shot::SetGettingDestroyed(bool destroyed) {
    m_bGettingDestroyed = destroyed;
    if (destroyed) {
        ProcessState("bad");
    }
    // Set even when the flag is cleared. Once destroyed, life counts 2, 1, 0 over two ticks, and
    // the third tick hides the shot.
    m_nLife = 2;
}

void CellObject_Shot::Update() {
    if (m_nLife == 0) {
        SetVisible(false);
        m_nLife = kFlightLife;
        return;
    }
    if (m_bGettingDestroyed) {
        --m_nLife;
    }
    SetXpos(m_nGoalX);
    if (m_bGoodCell) {
        SetYpos(SaturateInt16(std::int64_t{m_nStartY} - m_nTravelled));
        if (m_nStartY < m_nTravelled) {
            SetVisible(false);
        }
    } else {
        SetYpos(SaturateInt16(std::int64_t{m_nStartY} + m_nTravelled));
        if (ypos() > m_nBottom) {
            SetVisible(false);
        }
    }
    if (Visible()) {
        m_nTravelled = SaturateInt16(std::int64_t{m_nTravelled} + m_nShotSpeed);
    }
}

}  // namespace oppelby
