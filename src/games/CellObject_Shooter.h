// An enemy of the shooter, swaying sideways from its place in the formation
// and now and then firing down; or the ship (the good cell), which jumps to
// the goal the mouse gave it.
#pragma once

#include <cstdint>

#include "games/CellObject.h"

namespace oppelby {

class CellObject_Shooter : public CellObject {
public:
    // Draws the sway speed: 3, 4 or 5 pixels per tick.
    CellObject_Shooter();

    using CellObject::TurnOn;
    void TurnOn(std::int16_t xMax, std::int16_t yMax) override;
    void Update() override;

    std::int16_t SwayOffset() const { return m_nSwayOffset; }
    std::int16_t SwaySpeed() const { return m_nSwaySpeed; }
    void SetSwaySpeed(std::int16_t speed) { m_nSwaySpeed = speed; }
    // The chance to fire is 1 in this many per tick.
    void SetFireChance(std::int16_t chance) { m_nFireChance = chance; }

    // Ticks a hit enemy has stayed on screen, under the advanced rules.
    std::int16_t m_nExpiredTicks = 0;

private:
    static constexpr std::int16_t kSwayWidth = 150;

    std::int16_t m_nSwayOffset = 0;
    std::int16_t m_nSwaySpeed = 3;
    bool m_bSwayRight = true;
    std::int16_t m_nFireChance = 150;
};

}  // namespace oppelby
