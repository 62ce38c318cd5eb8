#include "creative/PieMenuObject.h"

#include <cmath>

#include "core/NumberRules.h"

namespace oppelby {
namespace {

// The layout was drawn with this value for the half turn, and the children's
// places on the circle follow from it.
constexpr double kHalfTurn = 3.14;

}  // namespace

void PieMenuObject::SetYpos(std::int16_t yval) {
    TypedGameObject::SetYpos(yval);
    const auto children = Children().Snapshot();
    const double count = static_cast<double>(children.size());
    double index = 0.0;
    for (const auto& child : children) {
        const double angle = index / count * 2.0 * kHalfTurn;
        child.value->SetXpos(SaturateInt16(RoundHalfEven(kRadius * std::cos(angle))));
        child.value->SetYpos(SaturateInt16(RoundHalfEven(kRadius * std::sin(angle))));
        index += 1.0;
    }
}

}  // namespace oppelby
