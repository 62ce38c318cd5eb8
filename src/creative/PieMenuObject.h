// A pie menu: the round menu from which the child picks new puzzle pieces.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class PieMenuObject : public TypedGameObject {};

}  // namespace oppelby
