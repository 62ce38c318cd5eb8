/*
 * Draws tool overlays straight into a frame's pixels. Panels are darkened in place, and an outline
 * is four one-pixel strips. Text is rendered by the font into ink masks, cached by their text,
 * then stamped pixel by pixel. DrawLine is the only caller of Rendered, so every cached key is
 * already cut to width and holds only printable ASCII.
 */
#include "tools/OverlayText.h"

#include <algorithm>

namespace oppelby {
namespace {

// Cap on cached lines; a miss at the cap drops the whole cache rather than one entry.
constexpr std::size_t kMostRenderedLines = 1024;

}  // namespace

OverlayText::OverlayText() : m_ptrFont(Font::Open("Liberation Mono", false, kLineHeight)) {}

void OverlayText::Darken(Surface& frame, const PixelRect& rect) {
    // Clipped here to the frame's right and bottom, and to zero at the loop starts, so a partly
    // off-frame rectangle darkens only its visible part.
    const int right = std::min(frame.Width(), rect.x + rect.width);
    const int bottom = std::min(frame.Height(), rect.y + rect.height);
    for (int y = std::max(0, rect.y); y < bottom; ++y) {
        for (int x = std::max(0, rect.x); x < right; ++x) {
            // Each channel is divided by four; (200, 100, 3) becomes (50, 25, 0).
            const RgbColor colour = frame.GetRgb(frame.GetPixel(x, y));
            frame.SetPixel(x, y,
                           frame.MapRgb(RgbColor{static_cast<std::uint8_t>(colour.red / 4),
                                                 static_cast<std::uint8_t>(colour.green / 4),
                                                 static_cast<std::uint8_t>(colour.blue / 4)}));
        }
    }
}

void OverlayText::Outline(Surface& frame, const PixelRect& rect, RgbColor colour) {
    // A zero or negative size would give strips with bad extents, so nothing is drawn.
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    const std::uint32_t pixel = frame.MapRgb(colour);
    frame.FillRect({rect.x, rect.y, rect.width, 1}, pixel);
    frame.FillRect({rect.x, rect.y + rect.height - 1, rect.width, 1}, pixel);
    frame.FillRect({rect.x, rect.y, 1, rect.height}, pixel);
    frame.FillRect({rect.x + rect.width - 1, rect.y, 1, rect.height}, pixel);
}

const TextMask* OverlayText::Rendered(const std::string& text) {
    if (!m_ptrFont || text.empty()) {
        return nullptr;
    }
    if (const auto found = m_cRendered.find(text); found != m_cRendered.end()) {
        return &found->second;
    }
    // Clearing frees every stored mask, so a pointer returned earlier holds only until a later
    // call misses the cache.
    if (m_cRendered.size() >= kMostRenderedLines) {
        m_cRendered.clear();
    }
    std::optional<TextMask> mask = m_ptrFont->Render(text);
    if (!mask) {
        return nullptr;
    }
    return &m_cRendered.emplace(text, std::move(*mask)).first->second;
}

void OverlayText::DrawLine(Surface& frame, int x, int y, std::string_view text, RgbColor colour,
                           int maxWidth) {
    std::string shown;
    // maxWidth is in pixels, so it becomes a byte count: 100 / 7 keeps the first 14 bytes. A
    // negative width keeps none, and the empty text then draws nothing.
    const std::size_t most = static_cast<std::size_t>(std::max(0, maxWidth / kCharWidth));
    for (const char byte : text.substr(0, most)) {
        const auto code = static_cast<unsigned char>(byte);
        shown.push_back(code >= 0x20 && code < 0x7F ? byte : '?');
    }
    const TextMask* mask = Rendered(shown);
    if (mask == nullptr) {
        return;
    }
    const std::uint32_t pixel = frame.MapRgb(colour);
    // The ink is also cut at maxWidth pixels, whatever width the font's mask comes out at.
    const int width = std::min(mask->width, maxWidth);
    for (int row = 0; row < mask->height; ++row) {
        for (int column = 0; column < width; ++column) {
            if (mask->IsInk(column, row)) {
                frame.SetPixel(x + column, y + row, pixel);
            }
        }
    }
}

}  // namespace oppelby
