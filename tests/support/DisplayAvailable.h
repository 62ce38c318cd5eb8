// Whether a test can open real windows: a display is named and SDL is not
// told to use its dummy driver.
#pragma once

#include <cstdlib>
#include <string_view>

namespace oppelby::testing {

inline bool DisplayAvailable() {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return display != nullptr && *display != '\0' &&
           (driver == nullptr || std::string_view(driver) != "dummy");
}

}  // namespace oppelby::testing
