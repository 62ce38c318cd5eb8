// The canvas the child paints on with pens, stamps and fills.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class CanvasObject : public TypedGameObject {};

}  // namespace oppelby
