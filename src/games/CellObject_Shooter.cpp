/*
 * Moves a shooter cell each tick. The ship copies its goal, while an enemy stands at its goal
 * shifted by a sway offset that runs between 0 and 150 and may ask its play area to fire.
 */
#include "games/CellObject_Shooter.h"

#include <memory>

#include "core/NumberRules.h"
#include "core/RandomService.h"
#include "games/PlayAreaObject.h"

namespace oppelby {

CellObject_Shooter::CellObject_Shooter()
    : m_nSwaySpeed(SaturateInt16(RoundHalfEven(2 * Random().Next() + 3))) {}

void CellObject_Shooter::TurnOn(std::int16_t xMax, std::int16_t yMax) {
    CellObject::TurnOn(xMax, yMax);
    // Restores the default fire chance on each turn-on, undoing any SetFireChance.
    m_nFireChance = 150;
}

void CellObject_Shooter::Update() {
    if (HitRecently > 0) {
        --HitRecently;
    }
    if (m_bGoodCell) {
        SetXpos(XGoal);
        SetYpos(YGoal);
        return;
    }
    SetXpos(SaturateInt16(std::int64_t{XGoal} + m_nSwayOffset));
    SetYpos(YGoal);
    const std::int64_t step = m_bSwayRight ? m_nSwaySpeed : -std::int64_t{m_nSwaySpeed};
    m_nSwayOffset = SaturateInt16(std::int64_t{m_nSwayOffset} + step);
    if (m_nSwayOffset >= kSwayWidth || m_nSwayOffset <= 0) {
        m_bSwayRight = !m_bSwayRight;
    }
    const double draw = RoundHalfEven(Random().Next() * m_nFireChance);
    if (draw == 1) {
        // Fires only when the parent is a PlayAreaObject.
        if (auto playArea = std::dynamic_pointer_cast<PlayAreaObject>(Parent())) {
            playArea->EnemyFire(xpos(), ypos());
        }
    }
}

}  // namespace oppelby
