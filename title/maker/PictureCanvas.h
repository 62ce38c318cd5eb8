// The picture maker's drawing surface: RGB pixels that start as the key colour
// and take flat colours from hard-edged shapes, so every pixel is either the
// key colour or exactly a colour that was drawn, never a blend of the two.
#pragma once

#include <string>
#include <vector>

#include "core/ColorHex.h"
#include "platform/Font.h"

namespace oppelby::maker {

struct CanvasPoint {
    int x = 0;
    int y = 0;
};

class PictureCanvas {
public:
    static constexpr int kMaxSide = 8192;

    PictureCanvas(int width, int height);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    RgbColor PixelAt(int x, int y) const;

    // Pixels outside the canvas are left out of every shape.
    void FillRect(int x, int y, int width, int height, RgbColor color);
    // The outline lies inside the rectangle.
    void FrameRect(int x, int y, int width, int height, int thickness, RgbColor color);
    // Centred on pixel (cx, cy), reaching rx pixels left and right and ry up and down.
    void FillEllipse(int cx, int cy, int rx, int ry, RgbColor color);
    // The outline of that ellipse, thickness pixels inwards.
    void Ring(int cx, int cy, int rx, int ry, int thickness, RgbColor color);
    // Corners are pixel corners, as a rectangle's are; overlapping parts of a
    // shape that crosses itself (a star drawn in one go) are filled too.
    void FillPolygon(const std::vector<CanvasPoint>& corners, RgbColor color);
    // Round-ended, thickness pixels across.
    void Line(CanvasPoint from, CanvasPoint to, int thickness, RgbColor color);
    void Stamp(const TextMask& mask, int x, int y, RgbColor color);

    // A 24-bit Windows bitmap.
    std::string EncodeBitmap() const;

private:
    void Set(int x, int y, RgbColor color);

    int m_nWidth;
    int m_nHeight;
    std::vector<RgbColor> m_cPixels;
};

}  // namespace oppelby::maker
