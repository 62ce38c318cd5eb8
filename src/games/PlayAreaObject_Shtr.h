// The shooter play area: the game of a ship firing at a swaying formation.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class PlayAreaObject_Shtr : public TypedGameObject {};

}  // namespace oppelby
