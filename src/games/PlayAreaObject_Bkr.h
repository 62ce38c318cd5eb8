// The blinker play area: the bat-and-ball game against a wall of cells.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class PlayAreaObject_Bkr : public TypedGameObject {};

}  // namespace oppelby
