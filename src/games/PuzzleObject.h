// The puzzle board: the grid on which pieces steer movers of light and matter.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class PuzzleObject : public TypedGameObject {};

}  // namespace oppelby
