// One frame of an object's picture sheet: where its image lies on the sheet,
// where it goes on the screen and the size the object takes while it leads.
#pragma once

#include <cstdint>
#include <string>

namespace oppelby {

struct AnimationFrame {
    std::string Name;
    std::string RegionName = "nothing";  // key of the frame's regions, or "nothing"
    std::string RegionFile;              // root-relative region file, empty when none
    bool IsVirt = false;                 // has a place and size but shows nothing
    std::int32_t textureX = 0;
    std::int32_t textureY = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // 0 or more: a position in the parent; -1: the object's own position;
    // -N below -1: N to the right of (or below) the object's position.
    std::int32_t ScreenX = 0;
    std::int32_t ScreenY = 0;
    // The object's size while this frame leads; 0 and 0 mean width and height.
    std::int32_t FrameSetWidth = 0;
    std::int32_t FrameSetHeight = 0;
    // Where the frame was read: the frame file (a data path) and the line of
    // its name, for problems found once the object is loaded.
    std::string SourceFile;
    int SourceLine = 0;
};

// A frame coordinate resolved against the object's coordinate.
std::int32_t ResolveFrameCoordinate(std::int32_t frameValue, std::int32_t objectValue);

}  // namespace oppelby
