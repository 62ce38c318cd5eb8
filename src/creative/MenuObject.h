// A menu: the object kind to which a sub-game addresses its score messages.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class MenuObject : public TypedGameObject {};

}  // namespace oppelby
