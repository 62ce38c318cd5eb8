/*
 * Keeps the scroll state of the outline stage and maps window points to photo pixels. LoadImage
 * sizes both bars from how far the photo overflows the window and sets them to 0. Each Scroll call
 * moves one bar, which sets the scroll offset as kScrollStep times its position. PhotoLeft,
 * PhotoTop, Viewport and PhotoPointAt all read that offset.
 */
#include "ui/PhotoScroller.h"

#include <algorithm>

#include "core/NumberRules.h"

namespace oppelby {
namespace {

// The bar's range for an overflow of that many pixels: steps rounded to the nearest.
int StepsFor(int overflow) {
    // Half steps round to even: 30 pixels gives 1.5, which rounds to 2, and 50 gives 2.5, which
    // also rounds to 2.
    return static_cast<int>(
        RoundHalfEven(static_cast<double>(overflow) / PhotoScroller::kScrollStep));
}

}  // namespace

PhotoScroller::PhotoScroller(int windowWidth, int windowHeight)
    : m_nWindowWidth(windowWidth), m_nWindowHeight(windowHeight) {
    // For a 795 by 620 window, barsBottom is 599. The horizontal bar is then {4, 599, 770, 17},
    // and the vertical bar is {774, 131, 17, 464}.
    const int barsBottom = windowHeight - kBarInset - kBarThickness;
    m_horizontal.area = {kBarInset, barsBottom, windowWidth - 2 * kBarInset - kBarThickness,
                         kBarThickness};
    m_vertical.area = {windowWidth - kBarInset - kBarThickness, kBandHeight, kBarThickness,
                       barsBottom - kBarInset - kBandHeight};
}

void PhotoScroller::LoadImage(int photoWidth, int photoHeight) {
    m_nPhotoWidth = std::max(photoWidth, 0);
    m_nPhotoHeight = std::max(photoHeight, 0);
    m_nScrollLeft = 0;
    m_nScrollTop = 0;
    // Overflow counts the other bar's thickness and the band. For example, a 1000 by 800 photo in
    // 795 by 620 gives 222 and 328, so the maxima are 11 and 16 steps (220 and 320 pixels).
    const int overflowX = m_nPhotoWidth + kBarThickness - m_nWindowWidth;
    const int overflowY = m_nPhotoHeight + kBandHeight + kBarThickness - m_nWindowHeight;
    m_horizontal.enabled = overflowX > 0;
    m_horizontal.maximum = m_horizontal.enabled ? StepsFor(overflowX) : 0;
    m_horizontal.position = 0;
    m_vertical.enabled = overflowY > 0;
    m_vertical.maximum = m_vertical.enabled ? StepsFor(overflowY) : 0;
    m_vertical.position = 0;
}

void PhotoScroller::ScrollHorizontal(int position) {
    if (!m_horizontal.enabled) {
        return;
    }
    m_horizontal.position = std::clamp(position, 0, m_horizontal.maximum);
    m_nScrollLeft = kScrollStep * m_horizontal.position;
}

void PhotoScroller::ScrollVertical(int position) {
    if (!m_vertical.enabled) {
        return;
    }
    m_vertical.position = std::clamp(position, 0, m_vertical.maximum);
    m_nScrollTop = kScrollStep * m_vertical.position;
}

PixelRect PhotoScroller::Viewport() const {
    // Each enabled bar takes its strip off the view, while a disabled one leaves the whole width
    // or height.
    const int right = m_vertical.enabled ? m_vertical.area.x : m_nWindowWidth;
    const int bottom = m_horizontal.enabled ? m_horizontal.area.y : m_nWindowHeight;
    return {0, kBandHeight, right, bottom - kBandHeight};
}

std::optional<PolygonCorner> PhotoScroller::PhotoPointAt(int x, int y) const {
    const PixelRect view = Viewport();
    if (x < view.x || y < view.y || x >= view.x + view.width || y >= view.y + view.height) {
        return std::nullopt;
    }
    // A point inside the view can still fall past a small photo's edge, so both tests are needed.
    const int photoX = x - PhotoLeft();
    const int photoY = y - PhotoTop();
    if (photoX < 0 || photoY < 0 || photoX >= m_nPhotoWidth || photoY >= m_nPhotoHeight) {
        return std::nullopt;
    }
    return PolygonCorner{photoX, photoY};
}

}  // namespace oppelby
