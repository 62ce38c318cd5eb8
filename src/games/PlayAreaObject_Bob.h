// The bobbler play area: the game in which drifting cells are clicked away.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class PlayAreaObject_Bob : public TypedGameObject {};

}  // namespace oppelby
