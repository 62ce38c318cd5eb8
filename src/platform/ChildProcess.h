// Starting other programs: each is looked up on PATH and given its arguments
// as they are (no shell ever reads them). The game only starts programs it
// does not wait for (the web browser); tools that drive other programs (the
// title's sound maker) wait for their exit status.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace oppelby {

// arguments[0] is the program. Its exit status once it has ended; nothing, with
// error (when given) set, when it could not be started or was killed by a signal.
std::optional<int> RunProcess(const std::vector<std::string>& arguments,
                              std::string* error = nullptr);

// The same, keeping what the program writes to its standard output (at most
// maxOutput bytes; the rest is read and dropped, so the program never blocks).
std::optional<int> RunProcessForOutput(const std::vector<std::string>& arguments,
                                       std::string& output, std::string* error = nullptr,
                                       std::size_t maxOutput = 65536);

// The same without waiting: the process id once it has started, and a waiter
// collects its exit so it leaves no zombie behind.
std::optional<int> StartDetachedProcess(const std::vector<std::string>& arguments,
                                        std::string* error = nullptr);

}  // namespace oppelby
