// "\Info\TimeToLoad.txt": the percentage the loading window shows at each
// step of the start-up, one whole number from 0 to 100 a line, rising. The
// loading window and the data check read it here; each problem is reported
// with its line, and the lines are kept as written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oppelby {

inline constexpr std::string_view kLoadingPercentagesFile = "\\Info\\TimeToLoad.txt";

// Nothing, reported, when the file is missing or empty.
std::vector<std::string> ReadLoadingPercentages();

// The whole percentage a line stands for, 0 to 100; 0 for a line that is none.
int LoadingPercentage(std::string_view line);

}  // namespace oppelby
