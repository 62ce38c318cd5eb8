// Messages are words joined by "_"; splitting drops the empty words that
// doubled, leading or trailing underscores would make.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oppelby {

std::vector<std::string> SplitMessage(std::string_view message);

}  // namespace oppelby
