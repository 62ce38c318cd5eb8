// A shot of the shooter, from the shared pool of ten: the ship's fly up, the
// enemies' fall down; a shot that hits shows its "bad" look for two more
// ticks and then disappears.
#pragma once

#include <cstdint>

#include "games/CellObject.h"

namespace oppelby {

class CellObject_Shot : public CellObject {
public:
    static constexpr std::int16_t kShotSpeed = 12;
    static constexpr std::int16_t kFlightLife = 100;

    void SetGoal(std::int16_t x, std::int16_t y) override;
    void Update() override;
    // Ready to fly again from its goal.
    void Reset();

    bool GettingDestroyed() const { return m_bGettingDestroyed; }
    void SetGettingDestroyed(bool destroyed);
    std::int16_t Travelled() const { return m_nTravelled; }
    std::int16_t Life() const { return m_nLife; }

private:
    bool m_bGettingDestroyed = false;
    std::int16_t m_nGoalX = 0;
    std::int16_t m_nStartY = 0;
    std::int16_t m_nTravelled = 0;
    std::int16_t m_nShotSpeed = kShotSpeed;
    std::int16_t m_nLife = kFlightLife;
    std::int16_t m_nBottom = kFieldHeight;
};

}  // namespace oppelby
