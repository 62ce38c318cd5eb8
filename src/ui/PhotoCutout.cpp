/*
 * Turns a photo and a clicked outline into the game's face and figure pictures. CutOutFace copies
 * the pixels inside the outline onto a key-coloured surface the size of the outline's bounding
 * box, then Resize shrinks that to kFaceSide square with BlendColor. ComposeFigure lays the suit
 * and the face onto a new key-coloured figure, using DrawTransparent so the face's key pixels
 * leave the suit showing. Each surface is made through KeyedSurface, so anything left unpainted
 * shows as transparent.
 */
#include "ui/PhotoCutout.h"

#include <algorithm>
#include <cmath>

#include "core/NumberRules.h"
#include "data/PersonPictures.h"

namespace oppelby {
namespace {

// Returns null if the surface cannot be made. Otherwise every pixel starts as the key colour and
// that colour is set as the key.
std::shared_ptr<Surface> KeyedSurface(int width, int height) {
    std::shared_ptr<Surface> made = Surface::Create(width, height, PixelFormat::Xrgb8888);
    if (made) {
        made->Fill(made->MapRgb(kTransparentColor));
        made->SetColorKey(made->MapRgb(kTransparentColor));
    }
    return made;
}

// Channel 0 is red, 1 is green and any other value is blue.
int Channel(const RgbColor& color, int channel) {
    return channel == 0 ? color.red : channel == 1 ? color.green : color.blue;
}

}  // namespace

// For example, first 10, second 20 and fraction 0.25 give 7.5 + 5 = 12.5, which rounds to 12. The
// clamp keeps fractions outside 0..1 from leaving the byte range.
int BlendColor(int first, int second, double fraction) {
    const double mixed = RoundHalfEven((1.0 - fraction) * first + fraction * second);
    return static_cast<int>(std::clamp(mixed, 0.0, 255.0));
}

std::shared_ptr<Surface> Resize(const Surface& source, int width, int height) {
    // Every target pixel is written below, so the key fill is overwritten. Only the colour key
    // still matters, for results that come out equal to it.
    std::shared_ptr<Surface> target = KeyedSurface(width, height);
    if (!target) {
        return nullptr;
    }
    const int sourceWidth = source.Width();
    const int sourceHeight = source.Height();
    // A pixel outside the source reads as black (GetPixel gives 0 there).
    const auto read = [&source](int x, int y) { return source.GetRgb(source.GetPixel(x, y)); };
    // Example: shrinking 100 rows to 32 gives b = 3.125 for j = 1, so y = 3 and fy = 0.125. The
    // result is mostly row 3, with an eighth of row 4.
    for (int j = 0; j < height; ++j) {
        const double b = static_cast<double>(sourceHeight) / height * j;
        const int y = static_cast<int>(std::floor(b));
        const double fy = b - y;
        // On the last source row, the lower neighbour is the row itself, so the bottom edge is
        // never mixed with anything past it.
        const int yNext = y + 1 < sourceHeight ? y + 1 : y;
        for (int i = 0; i < width; ++i) {
            const double a = static_cast<double>(sourceWidth) / width * i;
            const int x = static_cast<int>(std::floor(a));
            const double fx = a - x;
            const int xNext = x + 1 < sourceWidth ? x + 1 : x;
            const RgbColor topLeft = read(x, y);
            const RgbColor topRight = read(xNext, y);
            const RgbColor bottomLeft = read(x, yNext);
            const RgbColor bottomRight = read(xNext, yNext);
            int value[3];
            for (int channel = 0; channel < 3; ++channel) {
                const int top =
                    BlendColor(Channel(topLeft, channel), Channel(topRight, channel), fx);
                const int bottom =
                    BlendColor(Channel(bottomLeft, channel), Channel(bottomRight, channel), fx);
                value[channel] = BlendColor(top, bottom, fy);
            }
            target->SetPixel(i, j,
                             target->MapRgb({static_cast<std::uint8_t>(value[0]),
                                             static_cast<std::uint8_t>(value[1]),
                                             static_cast<std::uint8_t>(value[2])}));
        }
    }
    return target;
}

void DrawTransparent(Surface& target, const Surface& source, int x, int y) {
    // The key is mapped in the source's own format so that it can be compared with raw source
    // pixels directly.
    const std::uint32_t key = source.MapRgb(kTransparentColor);
    for (int row = 0; row < source.Height(); ++row) {
        for (int column = 0; column < source.Width(); ++column) {
            const std::uint32_t pixel = source.GetPixel(column, row);
            if (pixel != key) {
                target.SetPixel(x + column, y + row, target.MapRgb(source.GetRgb(pixel)));
            }
        }
    }
}

FaceCut CutOutFace(const Surface& photo, const std::vector<PolygonCorner>& outline) {
    if (outline.size() < 3) {
        return {nullptr,
                "Please click at least three points around the face before going on: the "
                "outline has " +
                    std::to_string(outline.size()) +
                    (outline.size() == 1 ? " point." : " points.")};
    }
    // A zero area means the points are collinear. Such an outline would give an empty surface or
    // no runs, so it is refused with its own message.
    if (TwicePolygonArea(outline) == 0) {
        return {nullptr,
                "The points you clicked lie on one line, so they enclose nothing. Please click "
                "around the face."};
    }
    // The box starts at the photo's far edges and shrinks to the corners. For example, (10,20),
    // (50,20) and (30,60) give left 10, top 20, width 40 and height 40, and the shifted corners
    // become (0,0), (40,0) and (20,40).
    int left = photo.Width();
    int right = 0;
    int top = photo.Height();
    int bottom = 0;
    for (const PolygonCorner& corner : outline) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    const int width = right - left;
    const int height = bottom - top;
    std::shared_ptr<Surface> cut = KeyedSurface(width, height);
    if (!cut) {
        return {nullptr,
                "The outline is too small to cut a face from. Please click around the face."};
    }
    std::vector<PolygonCorner> shifted;
    shifted.reserve(outline.size());
    for (const PolygonCorner& corner : outline) {
        shifted.push_back({corner.x - left, corner.y - top});
    }
    bool covered = false;
    // Each run fills columns first up to, but not including, end on one row. Pixels are read from
    // the photo at the unshifted position.
    ForEachPolygonRun(shifted, width, height, [&](int row, int first, int end) {
        covered = true;
        for (int column = first; column < end; ++column) {
            cut->SetPixel(column, row,
                          cut->MapRgb(photo.GetRgb(photo.GetPixel(left + column, top + row))));
        }
    });
    // An outline can have area and still cover no whole pixel row, so this catches what the area
    // test lets through.
    if (!covered) {
        return {nullptr,
                "The outline is too thin to hold any of the picture. Please click around "
                "the face."};
    }
    return {Resize(*cut, kFaceSide, kFaceSide), {}};
}

std::shared_ptr<Surface> ComposeFigure(const Surface* suit, const Surface& face, int headX,
                                       int headY) {
    std::shared_ptr<Surface> figure = KeyedSurface(kFigureWidth, kFigureHeight);
    if (suit != nullptr) {
        // The suit fills the bottom kSuitHeight rows. The face is drawn afterwards so it lies over
        // the suit, moved 16 pixels right plus the head offset.
        figure->Blit(*suit, {0, 0, kSuitWidth, kSuitHeight}, 0, kFigureHeight - kSuitHeight, false);
    }
    DrawTransparent(*figure, face, 16 + headX, headY);
    return figure;
}

}  // namespace oppelby
