// Buttons, dialogs, inventions and keys: screen furniture whose data files and
// scripts give it all its behaviour; its type keyword tells the kinds apart.
#pragma once

#include "objects/TypedGameObject.h"

namespace oppelby {

class ButtonObject : public TypedGameObject {};

}  // namespace oppelby
