// A titled group of choices of which one is chosen, drawn in a dialog as an
// etched frame with its title and a round button before each choice.
// Pressing a choice's button or text chooses it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "ui/DialogFonts.h"

namespace oppelby {

struct RadioGroup {
    std::string title;
    std::vector<std::string> choices;
    // None chosen is possible until the first choice.
    std::optional<std::size_t> chosen;
    // The frame, in the dialog's pixels.
    PixelRect place;
    FontSpec titleFont;
    FontSpec choiceFont;
    // Choices side by side instead of one below the other.
    bool across = false;

    // The choice whose row (or column, across) holds (x, y).
    std::optional<std::size_t> ChoiceAt(int x, int y) const;
    bool Chose(std::size_t choice) const { return chosen == choice; }
    void Draw(Surface& target, DialogFonts& fonts, RgbColor background, RgbColor text) const;

private:
    PixelRect ChoiceRect(std::size_t choice) const;
};

}  // namespace oppelby
