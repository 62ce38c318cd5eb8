// What an object asks of the global canvas when it copies its picture there.
// The canvas lives in a folder above this one; it implements this, and the
// message verb "copytocanvas" reaches it through the global canvas's pointer.
#pragma once

#include "platform/Surface.h"

namespace oppelby {

class CanvasTarget {
public:
    // Clears the whole canvas to the key colour, then copies sourceRect of
    // source to (xpos, ypos) on it with the colour key; each offset is made
    // whole by rounding to nearest, halves to even.
    virtual void CopyToCanvas(const Surface& source, const PixelRect& sourceRect, double xpos,
                              double ypos) = 0;

protected:
    ~CanvasTarget() = default;
};

}  // namespace oppelby
