/*
 * Moves the blinker's ball and bends its path on contact. Update bounces off the screen edges each
 * tick and marks the gutter. DidWeHitCell tests corners both ways. ChangeDirection turns the angle
 * from the other object to the ball into a new vertical speed with a horizontal speed of 10,
 * flipping signs by whether the other object is the paddle or a brick.
 */
#include "games/CellObject_BBall.h"

#include <algorithm>
#include <cmath>

#include "core/NumberRules.h"

namespace oppelby {
namespace {

// The paddle's row and below; bricks lie above it.
constexpr std::int16_t kPaddleZone = 400;
// The conversions the game was tuned with.
constexpr double kDegreesPerRadian = 57.295827908797776;
constexpr double kPi = 3.14159;

bool CornerOn(GameObject& object, std::int64_t x, std::int64_t y) {
    return object.AreWeOnTheObject(SaturateInt16(x), SaturateInt16(y));
}

bool AnyCornerOn(GameObject& target, const GameObject& corners) {
    const std::int64_t left = corners.xpos();
    const std::int64_t top = corners.ypos();
    const std::int64_t right = left + corners.width();
    const std::int64_t bottom = top + corners.height();
    return CornerOn(target, left, top) || CornerOn(target, right, top) ||
           CornerOn(target, left, bottom) || CornerOn(target, right, bottom);
}

double AngleTowards(double dx, double dy, std::int16_t otherY) {
    if (dx == 0) {
        return dy < 0 && otherY <= kPaddleZone ? 270.0 : 90.0;
    }
    const double t = std::atan(dy / dx) * kDegreesPerRadian;
    if (t < 0) {
        // Puts the angle in 0 to 360: dx 10, dy -10 gives t -45 and so 315; dx -10, dy 10 gives t
        // -45 and so 135.
        return dx >= 0 ? 360.0 + t : 180.0 + t;
    }
    return dx >= 0 ? t : 180.0 + t;
}

}  // namespace

void CellObject_BBall::Update() {
    bool bounced = false;
    if (xpos() > 0 && xpos() + width() >= kFieldWidth) {
        m_nH = -10;
        bounced = true;
    } else if (xpos() <= 0) {
        m_nH = 10;
        bounced = true;
    }
    if (ypos() > 0 && ypos() + height() >= kFieldHeight) {
        m_bInGutter = true;
        m_nV = -10;
    } else if (ypos() <= 0) {
        m_nV = 10;
        bounced = true;
    }
    SetXpos(SaturateInt16(std::int64_t{xpos()} + m_nH));
    SetYpos(SaturateInt16(std::int64_t{ypos()} + m_nV));
    if (bounced) {
        Say("runsound bounce");
    }
}

bool CellObject_BBall::DidWeHitCell(GameObject& other) {
    // Both directions are tested because an object lying wholly inside the other has none of the
    // other's corners on it.
    return AnyCornerOn(other, *this) || AnyCornerOn(*this, other);
}

void CellObject_BBall::ChangeDirection(const GameObject& other, bool /*velocityX*/) {
    const double dx = static_cast<double>(xpos()) - other.xpos();
    const double dy = static_cast<double>(other.ypos()) - ypos();
    const double a = AngleTowards(dx, dy, other.ypos());
    // The slope is capped at 2 either way, so the vertical speed stays within -20 to 20.
    const double s = std::clamp(std::tan(a / 180.0 * kPi), -2.0, 2.0);
    m_nV = SaturateInt16(RoundHalfEven(10 * s));
    // A zero speed becomes 1 or -1 so the ball never moves level.
    if (m_nV == 0) {
        m_nV = s <= 0 ? -1 : 1;
    }
    m_nH = 10;
    if (other.ypos() >= kPaddleZone) {
        if (a <= 90) {
            m_nV = static_cast<std::int16_t>(-m_nV);
        }
        if (a >= 90) {
            m_nH = static_cast<std::int16_t>(-m_nH);
        }
    } else if (a >= 315 || a <= 45 || (135 <= a && a < 225)) {
        m_nH = static_cast<std::int16_t>(-m_nH);
    }
    Say("runsound bounce");
}

void CellObject_BBall::ResetBall() {
    m_bInGutter = false;
    m_nH = 10;
    m_nV = 10;
    SetXpos(300);
    SetYpos(300);
}

}  // namespace oppelby
