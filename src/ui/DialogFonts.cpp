/*
 * Keeps one opened Font per family, pixel line height and weight, and sets text by rendering a
 * mask for each call and copying its ink pixels onto a surface. Measuring, line height, wrapping
 * and drawing all go through Get. The first use of a face opens it, and a face that fails is
 * cached as null, reported once, and then skipped. Wrap measures trial lines word by word, and
 * DrawWrapped stacks the lines one line height apart.
 */
#include "ui/DialogFonts.h"

#include <algorithm>
#include <cmath>

#include "core/TextWords.h"
#include "data/DataReport.h"

namespace oppelby {

int PointsToLineHeight(double points) {
    // A face's line (ascent and descent) is about 1.15 of its em.
    return static_cast<int>(std::lround(points * 96.0 / 72.0 * 1.15));
}

const Font* DialogFonts::Get(const FontSpec& typeface) {
    const int lineHeight = PointsToLineHeight(typeface.points);
    // The key uses the rounded pixel height, so point sizes that round to the same height share
    // one Font.
    const auto key = std::make_tuple(typeface.family, lineHeight, typeface.bold);
    auto found = m_cFonts.find(key);
    if (found == m_cFonts.end()) {
        std::string error;
        std::unique_ptr<Font> font = Font::Open(typeface.family, typeface.bold, lineHeight, &error);
        if (!font) {
            ReportWarning("The dialogs' face \"" + typeface.family + "\" cannot be had (" + error +
                          "); its texts are left out.");
        }
        // A null font is stored too, so a failing face is tried and reported only once for each
        // size and weight.
        found = m_cFonts.emplace(key, std::move(font)).first;
    }
    return found->second.get();
}

int DialogFonts::LineHeight(const FontSpec& typeface) {
    const Font* font = Get(typeface);
    // Without a face the height still comes from the points, so layouts keep their spacing when
    // texts are left out.
    return font ? font->LineHeight() : PointsToLineHeight(typeface.points);
}

int DialogFonts::TextWidth(const FontSpec& typeface, std::string_view text) {
    const Font* font = Get(typeface);
    if (font == nullptr || text.empty()) {
        // Width is found by rendering the whole text; it is 0 for a missing face, empty text or a
        // failed render.
        return 0;
    }
    const std::optional<TextMask> mask = font->Render(text);
    return mask ? mask->width : 0;
}

int DialogFonts::DrawLine(Surface& target, const FontSpec& typeface, std::string_view text, int x,
                          int y, RgbColor color, bool emphasised) {
    const Font* font = Get(typeface);
    if (font == nullptr || text.empty()) {
        return 0;
    }
    const std::optional<TextMask> mask = font->Render(text);
    if (!mask) {
        return 0;
    }
    const std::uint32_t ink = target.MapRgb(color);
    for (int row = 0; row < mask->height; ++row) {
        // Slanting shifts each row right by a quarter of its height above the foot.
        const int slant = emphasised ? (mask->height - row) / 4 : 0;
        for (int column = 0; column < mask->width; ++column) {
            if (mask->IsInk(column, row)) {
                target.SetPixel(x + column + slant, y + row, ink);
            }
        }
    }
    if (emphasised) {
        // The underline is height / 16 thick (at least 1) and sits height / 6 (at least 1) above
        // the mask's foot; for an 18-row mask that is one row at y + 15. It spans the unslanted
        // width.
        const int underline = y + mask->height - std::max(1, mask->height / 6);
        target.FillRect({x, underline, mask->width, std::max(1, mask->height / 16)}, ink);
    }
    return mask->width;
}

std::vector<std::string> DialogFonts::Wrap(const FontSpec& typeface, std::string_view text,
                                           int width) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : SplitWords(text)) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word starts a new line only when the current line already holds a word, so a single
        // word wider than width stays on its own line and overflows.
        if (!line.empty() && TextWidth(typeface, longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

int DialogFonts::DrawWrapped(Surface& target, const FontSpec& typeface, std::string_view text,
                             int x, int y, int width, RgbColor color) {
    const int lineHeight = LineHeight(typeface);
    int top = y;
    for (const std::string& line : Wrap(typeface, text, width)) {
        DrawLine(target, typeface, line, x, top, color);
        top += lineHeight;
    }
    // Lines times line height; 0 for text with no words.
    return top - y;
}

}  // namespace oppelby
