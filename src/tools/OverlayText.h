// What the author's tools draw over the game's frame: lines of text in a
// monospaced face on darkened panels, and rectangle outlines. Drawing only
// writes the frame's pixels; the game's objects are never touched.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/ColorHex.h"
#include "platform/Font.h"
#include "platform/Surface.h"

namespace oppelby {

class OverlayText {
public:
    static constexpr int kLineHeight = 13;
    static constexpr int kCharWidth = 7;

    // Without a font (none installed) text is left out; panels and outlines still show.
    OverlayText();

    // Darkens the rectangle so text over it reads, the game still showing through.
    static void Darken(Surface& frame, const PixelRect& rect);
    static void Outline(Surface& frame, const PixelRect& rect, RgbColor colour);
    // One line with its top at (x, y), cut at maxWidth pixels. Bytes the
    // face cannot show (single-byte text past ASCII) are drawn as "?".
    void DrawLine(Surface& frame, int x, int y, std::string_view text, RgbColor colour,
                  int maxWidth);

private:
    const TextMask* Rendered(const std::string& text);

    std::unique_ptr<Font> m_ptrFont;
    // The same lines come back every frame: each is rendered once.
    std::map<std::string, TextMask, std::less<>> m_cRendered;
};

}  // namespace oppelby
