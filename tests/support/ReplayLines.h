// Lines of an input script as the end-to-end tests build them: a click where
// the child gives it, and parts of a play joined in order.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace oppelby::testing {

using PlayLines = std::vector<std::string>;

inline PlayLines ClickAt(int x, int y, int waitMs) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return {"move " + at, "down " + at, "up " + at, "wait " + std::to_string(waitMs)};
}

inline PlayLines Join(std::initializer_list<PlayLines> parts) {
    PlayLines all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}  // namespace oppelby::testing
