// A shooting star: an object that crosses the screen.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class shootingStar : public TypedGameObject {};

}  // namespace oppelby
