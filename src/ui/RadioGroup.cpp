/*
 * Lays out and draws a group of choices. ChoiceRect splits the frame below its title room into
 * equal rows, or columns when across. ChoiceAt's hit test and Draw's placement of each button and
 * text both use it, so a press lands on the area that was drawn.
 */
#include "ui/RadioGroup.h"

#include <algorithm>

namespace oppelby {
namespace {

// Room above the first choice for the frame's title.
constexpr int kTitleRoom = 14;

void DrawDisc(Surface& target, int centreX, int centreY, int radius, std::uint32_t pixel) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * radius) {
                target.SetPixel(centreX + dx, centreY + dy, pixel);
            }
        }
    }
}

}  // namespace

PixelRect RadioGroup::ChoiceRect(std::size_t choice) const {
    // A group with no choices still divides by 1. The 4 pixels under the rows keep them off the
    // frame's bottom lines; the safe-mode group, {40, 190, 372, 150} with two stacked choices,
    // gives inner 132 and rows {48, 204, 356, 66} and {48, 270, 356, 66}.
    const int count = static_cast<int>(std::max<std::size_t>(choices.size(), 1));
    const int index = static_cast<int>(choice);
    const int inner = place.height - kTitleRoom - 4;
    if (across) {
        const int width = (place.width - 16) / count;
        return {place.x + 8 + index * width, place.y + kTitleRoom, width, inner};
    }
    const int height = inner / count;
    return {place.x + 8, place.y + kTitleRoom + index * height, place.width - 16, height};
}

std::optional<std::size_t> RadioGroup::ChoiceAt(int x, int y) const {
    for (std::size_t choice = 0; choice < choices.size(); ++choice) {
        const PixelRect row = ChoiceRect(choice);
        // Half-open bounds: a point on the border between two rows, such as y = 270 above, belongs
        // to the later row.
        if (x >= row.x && y >= row.y && x < row.x + row.width && y < row.y + row.height) {
            return choice;
        }
    }
    return std::nullopt;
}

void RadioGroup::Draw(Surface& target, DialogFonts& fonts, RgbColor background,
                      RgbColor text) const {
    // The etched frame: a grey line with a white one inside it, broken by the title.
    const std::uint32_t grey = target.MapRgb({128, 128, 128});
    const std::uint32_t white = target.MapRgb({255, 255, 255});
    // The top line runs through the middle of the title's line height; each pass of the loop draws
    // grey, then white one pixel right and down, for the etched look.
    const int top = place.y + fonts.LineHeight(titleFont) / 2;
    const int bottom = place.y + place.height - 2;
    const int right = place.x + place.width - 2;
    for (const auto& [offset, pixel] : {std::pair{0, grey}, std::pair{1, white}}) {
        target.FillRect({place.x + offset, top + offset, place.width - 1, 1}, pixel);
        target.FillRect({place.x + offset, bottom + offset, place.width - 1, 1}, pixel);
        target.FillRect({place.x + offset, top + offset, 1, bottom - top}, pixel);
        target.FillRect({right + offset, top + offset, 1, bottom - top}, pixel);
    }
    if (!title.empty()) {
        const int titleWidth = fonts.TextWidth(titleFont, title);
        // A background-coloured patch, two pixels wider than the title on each side, erases the
        // frame's top line behind the title.
        target.FillRect({place.x + 6, place.y, titleWidth + 4, fonts.LineHeight(titleFont)},
                        target.MapRgb(background));
        fonts.DrawLine(target, titleFont, title, place.x + 8, place.y, text);
    }
    const int lineHeight = fonts.LineHeight(choiceFont);
    // Button size follows the choice font: a line height of 24 gives 6, and any size is kept
    // between 5 and 9.
    const int radius = std::clamp(lineHeight / 4, 5, 9);
    for (std::size_t choice = 0; choice < choices.size(); ++choice) {
        const PixelRect row = ChoiceRect(choice);
        const int centreX = row.x + radius + 2;
        const int centreY = row.y + row.height / 2;
        // A sunken white well, and a dot in the chosen one.
        DrawDisc(target, centreX, centreY, radius, grey);
        DrawDisc(target, centreX, centreY, radius - 1, white);
        if (Chose(choice)) {
            DrawDisc(target, centreX, centreY, std::max(2, radius / 2), target.MapRgb({0, 0, 0}));
        }
        fonts.DrawLine(target, choiceFont, choices[choice], centreX + radius + 6,
                       centreY - lineHeight / 2, text);
    }
}

}  // namespace oppelby
