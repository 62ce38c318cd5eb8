#include "objects/ScriptListFile.h"

namespace oppelby {

void ReadScriptListFile(GameObject&, std::string_view) {}

}  // namespace oppelby
