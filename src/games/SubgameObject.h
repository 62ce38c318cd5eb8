// The frame of a mini-game on a screen, through which its results reach the screen.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class SubgameObject : public TypedGameObject {};

}  // namespace oppelby
