// A scroll menu: the strip of tools (pens, stamps, colours) beside the canvas.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class ScrollMenu : public TypedGameObject {};

}  // namespace oppelby
