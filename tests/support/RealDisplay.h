// The X display the real-window tests run on: what it really shows, and a
// window manager's hand on the windows. A renderer's own read-back only shows
// what SDL believes the window to be; a window that never grew to the display
// looks right there and wrong on the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "platform/Surface.h"

namespace oppelby::testing {

// The whole screen of $DISPLAY, read from its root window, in Xrgb8888;
// nothing when it cannot be read.
std::shared_ptr<Surface> CaptureDisplay();

// Moves and sizes the top-level window with this title from outside, as a
// window manager would. False when there is no such window.
bool PlaceWindow(std::string_view title, const PixelRect& where);

// A colour a capture must show at a screen pixel.
struct ScreenSample {
    int x = 0;
    int y = 0;
    RgbColor color;
};

// Where game-area pixel (x, y) lands when the 800 x 600 game fills area,
// scaled evenly and centred between black bars.
ScreenSample Letterboxed(int x, int y, RgbColor color, const PixelRect& area);
// Points of those bars, where area leaves room for them.
std::vector<ScreenSample> LetterboxBars(const PixelRect& area);

// Each sample whose colour differs by more than slack in a channel, said in
// words; empty when all match.
std::string MismatchedSamples(const Surface& capture, const std::vector<ScreenSample>& samples,
                              int slack);

// Something done to the window, then what the display must show after it.
struct DisplayStep {
    std::string name;
    std::function<void()> action;
    // Empty when the capture shows what it should, else what is wrong.
    std::function<std::string(const Surface& capture)> check;
};

// Runs the steps in the platform's loop, so the window handles its events:
// each action, then captures until the check passes (the X server shows a
// frame a little after it is presented) or two seconds pass. Returns each
// step's last complaint, empty for a step that passed. The last capture of a
// failed step is saved as <name>.png in the build folder.
std::vector<std::string> RunDisplaySteps(Platform& platform, std::vector<DisplayStep> steps);

}  // namespace oppelby::testing
