// The frame file of an object: nine-line blocks, each cutting one named frame
// out of the object's picture sheet and saying where it goes on the screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/NumberRules.h"

namespace oppelby {

class GameObject;

// An X or Y line of a frame: the position (see AnimationFrame::ScreenX) and
// the frame-set size, 0 unless the line gives one.
struct FrameCoordinate {
    std::int32_t position = 0;
    std::int32_t frameSetSize = 0;
    NumberProblem problem = NumberProblem::None;  // the first part that was no clean number
};

// "stable+0" on an X line ends the program after telling the user (see
// EndProgramForDataError).
FrameCoordinate ParseFrameCoordinate(std::string_view line, bool isXLine);

// Reads the frames of a root-relative frame file into object.Frames().
void ReadFrameFile(GameObject& object, std::string_view rootRelativePath);

// Ends the program after a data error the engine cannot go on from; while
// the data checker collects the reports, it returns and loading goes on.
void EndProgramForDataError();

}  // namespace oppelby
