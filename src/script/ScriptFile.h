// Reading a script file into its lines, with each "subscript" line replaced
// by the lines of the file it names. Every line keeps its own file and line
// number, so problems are reported where the author can find them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptLine.h"

namespace oppelby {

// Turns a path written in a script file into a root-relative path, through
// the path tokens of the object that owns the script.
using ScriptPathResolver = std::function<std::string(std::string_view)>;

// The lines of the root-relative file; none when it cannot be read (a missing
// file is reported by the opening). Lines of a subscript are taken as they are.
std::vector<ScriptLine> ReadScriptFile(std::string_view rootRelativePath,
                                       const ScriptPathResolver& resolvePath);

}  // namespace oppelby
