// The animation file of an object: its picture sheet, its frame file and its
// named animation states, each a block of tracks of frame names.
#pragma once

#include <string_view>

namespace oppelby {

class GameObject;

// Reads a root-relative animation file, with the frame file it names, into object.
void ReadAnimationFile(GameObject& object, std::string_view rootRelativePath);

}  // namespace oppelby
