// Where the photo lies in the outline stage's window and how its scroll bars
// move it: below the 131-pixel band, at its natural size, with a horizontal
// bar along the bottom and a vertical one along the right that are enabled
// only when the photo does not fit. Each bar step moves the photo 20 pixels.
#pragma once

#include <optional>

#include "core/PolygonFill.h"
#include "platform/Surface.h"

namespace oppelby {

struct ScrollBar {
    bool enabled = false;
    int position = 0;
    int maximum = 0;
    PixelRect area;  // in the window
};

class PhotoScroller {
public:
    static constexpr int kBandHeight = 131;
    static constexpr int kBarThickness = 17;
    static constexpr int kBarInset = 4;
    static constexpr int kScrollStep = 20;

    PhotoScroller(int windowWidth, int windowHeight);

    // A photo of this size, shown from its top-left corner: both bars at 0.
    void LoadImage(int photoWidth, int photoHeight);

    // A bar moved to position (kept to its range); disabled bars do not move.
    void ScrollHorizontal(int position);
    void ScrollVertical(int position);

    const ScrollBar& Horizontal() const { return m_horizontal; }
    const ScrollBar& Vertical() const { return m_vertical; }
    // How far the photo is scrolled, in pixels.
    int ScrollLeft() const { return m_nScrollLeft; }
    int ScrollTop() const { return m_nScrollTop; }

    // The photo's top-left corner in the window.
    int PhotoLeft() const { return -m_nScrollLeft; }
    int PhotoTop() const { return kBandHeight - m_nScrollTop; }
    // The part of the window the photo is seen in: below the band, clear of the bars.
    PixelRect Viewport() const;
    // The photo pixel under a window point, when the photo is seen there.
    std::optional<PolygonCorner> PhotoPointAt(int x, int y) const;

private:
    int m_nWindowWidth;
    int m_nWindowHeight;
    int m_nPhotoWidth = 0;
    int m_nPhotoHeight = 0;
    int m_nScrollLeft = 0;
    int m_nScrollTop = 0;
    ScrollBar m_horizontal;
    ScrollBar m_vertical;
};

}  // namespace oppelby
