/*
 * Provides an in-memory RGB canvas for the picture maker. It holds width × height colours row by
 * row, all starting as kTransparentColor. Each drawing routine writes through Set, which drops
 * points off the canvas, so shapes may overrun the edges. Several routines also clip their loops
 * first to skip that work. EncodeBitmap reads the pixels back through PixelAt into a 24-bit
 * bitmap.
 */
#include "PictureCanvas.h"

#include <algorithm>
#include <cmath>

#include "core/PolygonFill.h"
#include "platform/PictureFileFormat.h"
#include "platform/Surface.h"

namespace oppelby::maker {
namespace {

// Whether the offset (dx, dy) from an ellipse's centre lies inside it. Half a
// pixel is added to each radius so the outermost row and column are whole
// runs instead of single pixels poking out.
bool InsideEllipse(int dx, int dy, double rx, double ry) {
    // A zero or negative radius contains nothing, and this check also keeps the divisions below
    // well defined. In Ring, a thickness greater than rx makes the hole radius non-positive, so
    // the ring fills the whole ellipse.
    if (rx <= 0.0 || ry <= 0.0) {
        return false;
    }
    const double nx = dx / rx;
    const double ny = dy / ry;
    // For a radius of 3 passed as 3.5, (3, 1) gives 0.73 + 0.08, which is inside, while (3, 2)
    // gives 0.73 + 0.33, which is outside. The outermost column is therefore a run of three
    // pixels.
    return nx * nx + ny * ny <= 1.0;
}

double SquaredDistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double vx = bx - ax;
    const double vy = by - ay;
    const double length2 = vx * vx + vy * vy;
    double t = 0.0;
    if (length2 > 0.0) {
        // t is clamped to 0..1 so the nearest point lies on the segment itself, which gives round
        // ends. A zero-length segment keeps t at 0 and measures to that single point.
        t = std::clamp(((px - ax) * vx + (py - ay) * vy) / length2, 0.0, 1.0);
    }
    const double dx = px - (ax + t * vx);
    const double dy = py - (ay + t * vy);
    return dx * dx + dy * dy;
}

}  // namespace

PictureCanvas::PictureCanvas(int width, int height)
    : m_nWidth(width),
      m_nHeight(height),
      m_cPixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                kTransparentColor) {}

RgbColor PictureCanvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) {
        return kTransparentColor;
    }
    return m_cPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) +
                     static_cast<std::size_t>(x)];
}

void PictureCanvas::Set(int x, int y, RgbColor color) {
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) {
        return;
    }
    m_cPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) +
              static_cast<std::size_t>(x)] = color;
}

// The rectangle is clipped to the canvas first, and a zero or negative width or height draws
// nothing.
void PictureCanvas::FillRect(int x, int y, int width, int height, RgbColor color) {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + width, m_nWidth);
    const int bottom = std::min(y + height, m_nHeight);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            Set(column, row, color);
        }
    }
}

void PictureCanvas::FrameRect(int x, int y, int width, int height, int thickness, RgbColor color) {
    // Thickness is capped at half of each side, rounded up. For width 5 and thickness 4, across is
    // 3, so the left band covers 0 to 2 and the right band 2 to 4, filling the rectangle without
    // drawing outside it.
    const int across = std::min(thickness, (width + 1) / 2);
    const int down = std::min(thickness, (height + 1) / 2);
    FillRect(x, y, width, down, color);
    FillRect(x, y + height - down, width, down, color);
    FillRect(x, y, across, height, color);
    FillRect(x + width - across, y, across, height, color);
}

void PictureCanvas::FillEllipse(int cx, int cy, int rx, int ry, RgbColor color) {
    // The loop limits are clipped to the canvas, so offsets that would fall off it are never
    // tested.
    for (int dy = std::max(-ry, -cy); dy <= std::min(ry, m_nHeight - 1 - cy); ++dy) {
        for (int dx = std::max(-rx, -cx); dx <= std::min(rx, m_nWidth - 1 - cx); ++dx) {
            if (InsideEllipse(dx, dy, rx + 0.5, ry + 0.5)) {
                Set(cx + dx, cy + dy, color);
            }
        }
    }
}

void PictureCanvas::Ring(int cx, int cy, int rx, int ry, int thickness, RgbColor color) {
    // The hole is the ellipse thickness pixels smaller on each axis.
    const double holeX = rx - thickness + 0.5;
    // For rx 10 and thickness 3, the outer radius is 10.5 and the hole radius is 7.5, so along the
    // axis dx 8, 9 and 10 are painted: exactly 3 pixels.
    const double holeY = ry - thickness + 0.5;
    for (int dy = std::max(-ry, -cy); dy <= std::min(ry, m_nHeight - 1 - cy); ++dy) {
        for (int dx = std::max(-rx, -cx); dx <= std::min(rx, m_nWidth - 1 - cx); ++dx) {
            if (InsideEllipse(dx, dy, rx + 0.5, ry + 0.5) && !InsideEllipse(dx, dy, holeX, holeY)) {
                Set(cx + dx, cy + dy, color);
            }
        }
    }
}

void PictureCanvas::FillPolygon(const std::vector<CanvasPoint>& corners, RgbColor color) {
    std::vector<PolygonCorner> polygon;
    polygon.reserve(corners.size());
    for (const CanvasPoint& corner : corners) {
        polygon.push_back({corner.x, corner.y});
    }
    // Each callback gives one row and a half-open column span [first, end).
    ForEachPolygonRun(polygon, m_nWidth, m_nHeight, [&](int row, int first, int end) {
        for (int column = first; column < end; ++column) {
            Set(column, row, color);
        }
    });
}

void PictureCanvas::Line(CanvasPoint from, CanvasPoint to, int thickness, RgbColor color) {
    // An odd thickness centres the line on the pixels named; an even one on
    // the corner between them, so both come out exactly thickness pixels across.
    const double shift = thickness % 2 == 0 ? -0.5 : 0.0;
    const double ax = from.x + shift;
    const double ay = from.y + shift;
    const double bx = to.x + shift;
    const double by = to.y + shift;
    const double radius = thickness / 2.0;
    // The tiny margin keeps pixels lying exactly at the radius despite rounding. With thickness 2
    // the segment sits half a pixel up, so the rows at 0.5 are in and those at 1.5 are out,
    // leaving two rows.
    const double limit = radius * radius + 1e-9;
    // The scan box extends thickness / 2 + 1 beyond the endpoints, which covers every pixel within
    // the radius after the shift.
    const int reach = thickness / 2 + 1;
    const int left = std::min(from.x, to.x) - reach;
    const int right = std::max(from.x, to.x) + reach;
    const int top = std::min(from.y, to.y) - reach;
    const int bottom = std::max(from.y, to.y) + reach;
    for (int row = std::max(top, 0); row <= std::min(bottom, m_nHeight - 1); ++row) {
        for (int column = std::max(left, 0); column <= std::min(right, m_nWidth - 1); ++column) {
            if (SquaredDistanceToSegment(column, row, ax, ay, bx, by) <= limit) {
                Set(column, row, color);
            }
        }
    }
}

// Only ink pixels are written, so text overlays what is already drawn.
void PictureCanvas::Stamp(const TextMask& mask, int x, int y, RgbColor color) {
    for (int row = 0; row < mask.height; ++row) {
        for (int column = 0; column < mask.width; ++column) {
            if (mask.IsInk(column, row)) {
                Set(x + column, y + row, color);
            }
        }
    }
}

std::string PictureCanvas::EncodeBitmap() const {
    // The callback reads through PixelAt, so any request outside the canvas yields
    // kTransparentColor.
    return EncodeBitmap24(m_nWidth, m_nHeight, [this](int x, int y) { return PixelAt(x, y); });
}

}  // namespace oppelby::maker
