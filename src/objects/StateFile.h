// The state file of a game object: the name of the first state (or
// "nothing"), then six-line blocks: name, sound state, animation state,
// script state and two lines that are not used.
#pragma once

#include <string_view>

namespace oppelby {

class GameObject;

// rootRelativePath names the file under the data root. States are added to the
// object's states in file order.
void ReadStateFile(GameObject& object, std::string_view rootRelativePath);

// Reports states naming a sound state, animation state or script the object
// does not have.
void CheckStateNames(GameObject& object, std::string_view stateFile);

}  // namespace oppelby
