// Starting another program without waiting for it: the program is looked up
// on PATH and given its arguments as they are (no shell ever reads them), and
// a waiter collects its exit so it leaves no zombie behind.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace oppelby {

// arguments[0] is the program. The process id once it has started; nothing,
// with error (when given) set, when it could not be started.
std::optional<int> StartDetachedProcess(const std::vector<std::string>& arguments,
                                        std::string* error = nullptr);

}  // namespace oppelby
