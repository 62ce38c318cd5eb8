// A screen (a hall, a room, a sub-game) or an overlay (the tool box, the cursors):
// the root of a tree of objects that the screen keeper shows.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class ScreenObject : public TypedGameObject {};

}  // namespace oppelby
