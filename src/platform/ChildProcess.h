// Running another program to its end: the program is looked up on PATH and
// given its arguments as they are (no shell ever reads them), and the caller
// waits for its exit status. For tools that drive other programs (the title's
// sound maker); the game itself never waits on another program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace oppelby {

// arguments[0] is the program. Its exit status once it has ended; nothing, with
// error (when given) set, when it could not be started or was killed by a signal.
std::optional<int> RunProcess(const std::vector<std::string>& arguments,
                              std::string* error = nullptr);

}  // namespace oppelby
