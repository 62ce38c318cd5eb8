// The program from its command line to its exit status: chooses the data
// root and the platform, opens the event log and runs the game.
#pragma once

#include <string>
#include <vector>

namespace oppelby {

// Exit status: 0 after a clean end, 1 when the program could not start, 2 for a
// wrong command line.
int RunProgram(const std::string& programPath, const std::vector<std::string>& arguments);

}  // namespace oppelby
