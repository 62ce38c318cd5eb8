// The place and size of the object that last answered "getcoords", kept for
// the canvas, which reads them right after sending the message.
#pragma once

#include <cstdint>

namespace oppelby {

extern std::int16_t g_nCoordX;
extern std::int16_t g_nCoordY;
extern std::int16_t g_nCoordWidth;
extern std::int16_t g_nCoordHeight;

}  // namespace oppelby
