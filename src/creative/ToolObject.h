// A tool (pen, stamp, colour, thermometer...): the items of scroll menus and the
// targets of "totype_tool_" messages and the game logic's tool verbs.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class ToolObject : public TypedGameObject {};

}  // namespace oppelby
