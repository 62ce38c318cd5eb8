// The picture work of the photo wizard: cutting the face out of the photo
// along the parent's outline, shrinking it bilinearly to the face's 32 by 32
// pixels, and setting it on the doctor's suit. Outside the outline the face
// is the key colour, so the figure and the game show only the face.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ColorHex.h"
#include "core/PolygonFill.h"
#include "platform/Surface.h"

namespace oppelby {

// The two colours mixed by fraction (0 gives first, 1 second), rounded to a
// whole number with halves to even and kept to 0..255.
int BlendColor(int first, int second, double fraction);

// The whole source shrunk (or grown) bilinearly to width by height: each
// target pixel (i, j) mixes the four source pixels around (ow / nw * i,
// oh / nh * j), the right and lower ones clamped to the last column and row;
// each colour is rounded after the horizontal and again after the vertical
// mix. The key colour mixes like any other, so a face's edge blends into it.
std::shared_ptr<Surface> Resize(const Surface& source, int width, int height);

// Copies all of source to (x, y) on target, leaving the target as it was
// wherever the source shows the key colour; what falls outside is clipped.
void DrawTransparent(Surface& target, const Surface& source, int x, int y);

struct FaceCut {
    std::shared_ptr<Surface> face;  // 32 by 32, or nothing when problem is set
    std::string problem;            // in the wizard's words, for the parent
};

// The part of the photo inside the outline (its corners in photo pixels,
// closed from the last back to the first, filled by the non-zero winding
// rule) on the key colour, cut to the outline's bounding box and shrunk to
// 32 by 32. An outline of fewer than three points or that encloses nothing
// cuts nothing.
FaceCut CutOutFace(const Surface& photo, const std::vector<PolygonCorner>& outline);

// The 64 by 128 figure: the key colour, the suit's 64 by 96 pixels from
// (0, 32) down, and the face over it at (16 + headX, headY), clipped by the
// figure's edges. A missing suit leaves the face on the key colour.
std::shared_ptr<Surface> ComposeFigure(const Surface* suit, const Surface& face, int headX,
                                       int headY);

}  // namespace oppelby
