// Tells the object factory which keywords make the mini-game folder's types.
#pragma once

namespace oppelby {

void RegisterGameObjectTypes();

}  // namespace oppelby
