// The ball of the blinker: it bounces off the top and the sides, turns back
// up from the bottom (the gutter, which costs a life), and takes a new
// direction from where it touched a brick or the paddle.
#pragma once

#include <cstdint>

#include "games/CellObject.h"

namespace oppelby {

class CellObject_BBall : public CellObject {
public:
    void Update() override;
    // Whether a corner of either object lies on the other.
    bool DidWeHitCell(GameObject& other);
    // The direction depends only on where the ball's corner lies against the
    // other's: objects at row 400 or lower are the paddle, the rest bricks.
    void ChangeDirection(const GameObject& other, bool velocityX);
    bool DidWeHitTheGutter() const { return m_bInGutter; }
    // Back at (300, 300), moving down and right.
    void ResetBall();

    std::int16_t GetHDisposition() const { return m_nH; }
    std::int16_t GetVDisposition() const { return m_nV; }
    void SetHDisposition(std::int16_t h) { m_nH = h; }
    void SetVDisposition(std::int16_t v) { m_nV = v; }

private:
    std::int16_t m_nH = 10;
    std::int16_t m_nV = 10;
    bool m_bInGutter = false;
};

}  // namespace oppelby
