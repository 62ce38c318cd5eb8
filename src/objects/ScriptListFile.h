// The script list file of a game object: three-line blocks of a script name
// (or "globalscript_<name>"), its script file and a line not used.
#pragma once

#include <string_view>

namespace oppelby {

class GameObject;

void ReadScriptListFile(GameObject& object, std::string_view rootRelativePath);

}  // namespace oppelby
