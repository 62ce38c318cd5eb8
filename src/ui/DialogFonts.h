// The faces the dialogs write in, by the family and point size they name,
// and how a line of text is set on a dialog's picture: plain, or emphasised
// (underlined and slanted) as a link under the pointer. Faces come from the
// installed fonts, so "Arial" is set in a face of the same metrics; a face
// that cannot be had is reported once and its texts are left out.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/ColorHex.h"
#include "platform/Font.h"
#include "platform/Surface.h"

namespace oppelby {

struct FontSpec {
    std::string family = "Arial";
    double points = 9.75;
    bool bold = false;
};

class DialogFonts {
public:
    // The face, opened once; nothing when none can be had.
    const Font* Get(const FontSpec& typeface);

    // The width in pixels of text set in typeface.
    int TextWidth(const FontSpec& typeface, std::string_view text);
    int LineHeight(const FontSpec& typeface);

    // Sets one line with its top-left at (x, y); emphasis underlines it and
    // slants it like italics. Gives the width set.
    int DrawLine(Surface& target, const FontSpec& typeface, std::string_view text, int x, int y,
                 RgbColor color, bool emphasised = false);
    // Breaks text at blanks into lines no wider than width and sets them
    // from (x, y) down; gives the height used.
    int DrawWrapped(Surface& target, const FontSpec& typeface, std::string_view text, int x, int y,
                    int width, RgbColor color);
    std::vector<std::string> Wrap(const FontSpec& typeface, std::string_view text, int width);

private:
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<Font>> m_cFonts;
};

// A size given in points as the pixel height of a line set in it, on a
// display of 96 dots to the inch.
int PointsToLineHeight(double points);

}  // namespace oppelby
