// The sound file of a game object: four-line blocks of a name, a sound file
// (or "globalsound_<name>" for a shared sound), a loop line and an options
// line ("load" hands the sound to the object's player at once).
#pragma once

#include <string_view>

namespace oppelby {

class GameObject;

// rootRelativePath names the file under the data root. Makes the object's one
// sound player and adds its sound states.
void ReadSoundFile(GameObject& object, std::string_view rootRelativePath);

}  // namespace oppelby
