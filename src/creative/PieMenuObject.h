// A pie menu: the round menu from which the child picks new puzzle pieces.
// Whenever its vertical position is set, its children are laid out on a
// circle of 75 pixels around it, in the order of its children.
#pragma once

#include <cstdint>

#include "objects/TypedGameObject.h"

namespace oppelby {

class PieMenuObject : public TypedGameObject {
public:
    static constexpr int kRadius = 75;

    void SetYpos(std::int16_t yval) override;
};

}  // namespace oppelby
