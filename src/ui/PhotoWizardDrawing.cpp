// What the wizard's stages draw of their own: the preview, the photo with
// its outline and scroll bars, and the figure; and the presses on the photo
// and the bars.
#include <algorithm>
#include <cstdlib>

#include "data/PersonPictures.h"
#include "ui/PhotoWizard.h"

namespace oppelby {
namespace {

constexpr RgbColor kTrack{96, 96, 96};
constexpr RgbColor kThumb{192, 192, 192};
constexpr RgbColor kArrow{160, 160, 160};
// The figure's box is filled with this grey first, so the box shows even before any figure has
// been composed.
constexpr RgbColor kFigureBackground{200, 200, 200};

// Half-open test: the rectangle {112, 160, 160, 120} takes x from 112 to 271 and y from 160 to
// 279.
bool Inside(const PixelRect& rect, int x, int y) {
    return x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height;
}

// A line two pixels wide, kept to the clip rectangle.
void DrawThickLine(Surface& target, int x1, int y1, int x2, int y2, const PixelRect& clip,
                   std::uint32_t pixel) {
    // Bresenham's line with a single error term and dy kept negative. Each step paints a 2 by 2
    // block at the current point, so the line also reaches one pixel right of and below its end.
    // For (0,0) to (3,1): dx 3, dy -1, error 2, and blocks go at (0,0), (1,0), (2,1) and (3,1).
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        for (int oy = 0; oy < 2; ++oy) {
            for (int ox = 0; ox < 2; ++ox) {
                // Pixels are clipped one by one, so a line that leaves the view stops at its edge
                // instead of being dropped whole.
                if (Inside(clip, x1 + ox, y1 + oy)) {
                    target.SetPixel(x1 + ox, y1 + oy, pixel);
                }
            }
        }
        if (x1 == x2 && y1 == y2) {
            return;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        // Both tests can pass in one step, which then moves diagonally.
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

// A bar with an arrow square at each end and a thumb at its position.
void DrawScrollBar(Surface& target, const ScrollBar& bar, bool across) {
    const PixelRect& area = bar.area;
    target.FillRect(area, target.MapRgb(kTrack));
    // side is the bar's thickness and length its long side; each arrow square is side by side
    // pixels.
    const int side = across ? area.height : area.width;
    const int length = across ? area.width : area.height;
    const std::uint32_t arrow = target.MapRgb(kArrow);
    if (across) {
        target.FillRect({area.x, area.y, side, side}, arrow);
        target.FillRect({area.x + length - side, area.y, side, side}, arrow);
    } else {
        target.FillRect({area.x, area.y, side, side}, arrow);
        target.FillRect({area.x, area.y + length - side, side, side}, arrow);
    }
    // A bar that is off shows its arrows but no thumb.
    if (!bar.enabled) {
        return;
    }
    // The thumb is side long and starts after the first arrow, so it travels the length less three
    // sides. A bar 200 by 16 at position 50 of 100 has travel 152 and its thumb at 16 + 76 = 92.
    const int travel = std::max(length - 3 * side, 0);
    const int offset = side + (bar.maximum > 0 ? travel * bar.position / bar.maximum : 0);
    const std::uint32_t thumb = target.MapRgb(kThumb);
    if (across) {
        target.FillRect({area.x + offset, area.y + 2, side, side - 4}, thumb);
    } else {
        target.FillRect({area.x + 2, area.y + offset, side - 4, side}, thumb);
    }
}

// The position a press on a bar asks for: one step back or on at the arrows,
// else the place on the track.
std::optional<int> BarPositionAt(const ScrollBar& bar, bool across, int x, int y) {
    if (!bar.enabled || !Inside(bar.area, x, y)) {
        return std::nullopt;
    }
    const int side = across ? bar.area.height : bar.area.width;
    const int length = across ? bar.area.width : bar.area.height;
    const int along = across ? x - bar.area.x : y - bar.area.y;
    // A press on the first arrow square asks for one step back, and one on the last for one step
    // on; neither result is kept within 0 to maximum here.
    if (along < side) {
        return bar.position - 1;
    }
    if (along >= length - side) {
        return bar.position + 1;
    }
    // Travel is at least 1, so a bar too short for its thumb cannot divide by zero. The track maps
    // back as it is drawn: along 92 on the bar above gives 76 * 100 / 152 = 50.
    const int travel = std::max(length - 3 * side, 1);
    return (along - side) * bar.maximum / travel;
}

}  // namespace

void PhotoWizard::DrawPreview(Surface& picture) const {
    const PixelRect box = kPreviewBox;
    // A one-pixel grey frame, then black, so a photo without a preview leaves an empty box.
    picture.FillRect({box.x - 1, box.y - 1, box.width + 2, box.height + 2},
                     picture.MapRgb({128, 128, 128}));
    picture.FillRect(box, picture.MapRgb({0, 0, 0}));
    if (m_ptrPreview) {
        // The whole preview is stretched to the 160 by 120 box, whatever its own proportions.
        picture.StretchBlit(*m_ptrPreview, {0, 0, m_ptrPreview->Width(), m_ptrPreview->Height()},
                            box, false);
    }
}

void PhotoWizard::DrawPartition(Surface& picture) const {
    const PixelRect view = m_scroller.Viewport();
    if (m_ptrPhoto) {
        // The part of the photo that falls in the view.
        const int left = std::max(view.x, m_scroller.PhotoLeft());
        const int top = std::max(view.y, m_scroller.PhotoTop());
        const int right =
            std::min(view.x + view.width, m_scroller.PhotoLeft() + m_ptrPhoto->Width());
        const int bottom =
            std::min(view.y + view.height, m_scroller.PhotoTop() + m_ptrPhoto->Height());
        if (left < right && top < bottom) {
            picture.Blit(*m_ptrPhoto,
                         {left - m_scroller.PhotoLeft(), top - m_scroller.PhotoTop(), right - left,
                          bottom - top},
                         left, top, false);
        }
    }
    const std::uint32_t line = picture.MapRgb(kLineColor);
    // Outline lines are kept in photo coordinates and shifted by the same offset, so they scroll
    // with the photo.
    for (const PolygonLine& each : m_outline.Lines()) {
        DrawThickLine(picture, m_scroller.PhotoLeft() + each.m_nTrueX1,
                      m_scroller.PhotoTop() + each.m_nTrueY1,
                      m_scroller.PhotoLeft() + each.m_nTrueX2,
                      m_scroller.PhotoTop() + each.m_nTrueY2, view, line);
    }
    // A bar that is off is not drawn at all here.
    if (m_scroller.Horizontal().enabled) {
        DrawScrollBar(picture, m_scroller.Horizontal(), true);
    }
    if (m_scroller.Vertical().enabled) {
        DrawScrollBar(picture, m_scroller.Vertical(), false);
    }
}

void PhotoWizard::DrawHead(Surface& picture) const {
    picture.FillRect({kFigureX, kFigureY, kFigureWidth, kFigureHeight},
                     picture.MapRgb(kFigureBackground));
    if (m_ptrFigure) {
        picture.Blit(*m_ptrFigure, {0, 0, kFigureWidth, kFigureHeight}, kFigureX, kFigureY, false);
    }
}

bool PhotoWizard::PressScrollBar(int x, int y) {
    // The horizontal bar is tried first, and a press on either bar counts as taken even when the
    // position stays as it was.
    if (const std::optional<int> position = BarPositionAt(m_scroller.Horizontal(), true, x, y)) {
        m_scroller.ScrollHorizontal(*position);
        return true;
    }
    if (const std::optional<int> position = BarPositionAt(m_scroller.Vertical(), false, x, y)) {
        m_scroller.ScrollVertical(*position);
        return true;
    }
    return false;
}

void PhotoWizard::OnPartitionPress(int x, int y) {
    if (PressScrollBar(x, y)) {
        m_ptrPartition->Redraw();
        return;
    }
    // When the scroller finds no photo point under the press, nothing happens; otherwise the point
    // becomes a corner in photo coordinates.
    const std::optional<PolygonCorner> point = m_scroller.PhotoPointAt(x, y);
    if (!point) {
        return;
    }
    if (!m_outline.AddPoint(point->x, point->y)) {
        // The outline is full: a beep says the click was not taken.
        m_platform.Beep();
        return;
    }
    m_ptrPartition->Redraw();
}

}  // namespace oppelby
