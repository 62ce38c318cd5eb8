// A headless window the replay tool and tests give input to by its name, as
// a player would: the game window, the start prompt and its dialogs.
#pragma once

#include <memory>

#include "platform/Surface.h"

namespace oppelby {

class HeadlessInputTarget {
public:
    virtual ~HeadlessInputTarget() = default;

    // Positions are the window's own pixels.
    virtual void InjectMousePress(int x, int y) = 0;
    virtual void InjectMouseMove(int x, int y) = 0;
    virtual void InjectMouseRelease(int x, int y) = 0;
    virtual void InjectKey(int character) = 0;
    virtual void InjectActivation(bool active) = 0;
    virtual void InjectCloseRequest() = 0;
    // The last picture shown, a copy; nothing before the first.
    virtual std::shared_ptr<Surface> LastFrame() const = 0;
};

}  // namespace oppelby
