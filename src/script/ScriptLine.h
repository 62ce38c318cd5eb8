// One line of a script with where it came from, so a fault in a script made
// of several files (subscripts) is reported against the right file and line.
#pragma once

#include <string>

namespace oppelby {

struct ScriptLine {
    std::string text;
    std::string file;
    int line = 0;
};

}  // namespace oppelby
