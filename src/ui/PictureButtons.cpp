/*
 * Keeps a dialog's button pictures in a map ordered by index, so the normal face at each odd index
 * sits next to its highlighted face at the following even index. Pointer handling only switches
 * each picture's visible flag: HoverOver shows one pair's highlighted face and the other pairs'
 * normal faces, and ShowNormalFaces resets them all. PictureAt searches from the highest index
 * down while Draw paints from the lowest up, so the picture a press finds is the one drawn on top.
 */
#include "ui/PictureButtons.h"

namespace oppelby {

void PictureButtons::Set(int index, std::shared_ptr<Surface> picture, int x, int y) {
    // Replaces whatever was at index and makes it visible again.
    m_cPictures[index] = ButtonPicture{std::move(picture), x, y, true};
}

const ButtonPicture* PictureButtons::Find(int index) const {
    const auto found = m_cPictures.find(index);
    return found == m_cPictures.end() ? nullptr : &found->second;
}

void PictureButtons::Move(int index, int x, int y) {
    if (auto found = m_cPictures.find(index); found != m_cPictures.end()) {
        found->second.x = x;
        found->second.y = y;
    }
}

void PictureButtons::PlaceTitleButtons(int windowWidth, int minimize, int help, int close) {
    // A window 400 wide gets its three buttons at x 295, 327 and 359, 32 pixels apart; only the
    // normal faces move here.
    Move(minimize, windowWidth - 105, 9);
    Move(help, windowWidth - 73, 9);
    Move(close, windowWidth - 41, 9);
}

void PictureButtons::OffsetHighlightPictures() {
    for (auto& [index, button] : m_cPictures) {
        // Index 0 and any even picture with no odd picture before it stay where they are.
        if (index % 2 == 0) {
            if (const ButtonPicture* normal = Find(index - 1)) {
                button.x = normal->x + 1;
                button.y = normal->y + 1;
            }
        }
    }
}

bool PictureButtons::ShowNormalFaces() {
    bool changed = false;
    for (auto& [index, button] : m_cPictures) {
        const bool visible = index % 2 == 1;
        changed = changed || button.visible != visible;
        button.visible = visible;
    }
    return changed;
}

bool PictureButtons::HoverOver(int index) {
    if (index % 2 == 0 || !Find(index)) {
        return false;
    }
    bool changed = false;
    for (auto& [at, button] : m_cPictures) {
        // Over index 3, pictures 1, 4 and 5 are shown and 2, 3 and 6 hidden.
        const bool visible = at == index + 1 || (at % 2 == 1 && at != index);
        changed = changed || button.visible != visible;
        button.visible = visible;
    }
    // A pair without a highlighted face keeps its normal one.
    if (!Find(index + 1)) {
        m_cPictures[index].visible = true;
    }
    return changed;
}

std::optional<int> PictureButtons::PictureAt(int x, int y) const {
    for (auto at = m_cPictures.rbegin(); at != m_cPictures.rend(); ++at) {
        const ButtonPicture& button = at->second;
        if (button.visible && button.picture && x >= button.x && y >= button.y &&
            x < button.x + button.picture->Width() && y < button.y + button.picture->Height()) {
            return at->first;
        }
    }
    return std::nullopt;
}

void PictureButtons::Draw(Surface& target) const {
    for (const auto& [index, button] : m_cPictures) {
        if (button.visible && button.picture) {
            const Surface& picture = *button.picture;
            target.Blit(picture, {0, 0, picture.Width(), picture.Height()}, button.x, button.y,
                        true);
        }
    }
}

void LoadBorders(Surface& target) {
    const int width = target.Width();
    const int height = target.Height();
    const std::uint32_t light = target.MapRgb({192, 192, 192});
    const std::uint32_t lightest = target.MapRgb({224, 224, 224});
    const std::uint32_t dark = target.MapRgb({64, 64, 64});
    const std::uint32_t shadow = target.MapRgb({128, 128, 128});
    // Lines end before their last point, as the system draws them; the
    // bottom and right lines are drawn last and cross the others' ends.
    for (int i = 0; i < 4; ++i) {
        // Each ring is one line per side, and only the innermost ring, i equal to 3, uses the
        // paler grey on top and left and the softer grey on bottom and right. In a 100 by 80 frame
        // the outer bottom line is row 79, columns 0 to 99.
        const std::uint32_t lit = i < 3 ? light : lightest;
        target.FillRect({0, i, width - i, 1}, lit);
        target.FillRect({i, i, 1, height - 2 * i - 1}, lit);
    }
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t shaded = i < 3 ? dark : shadow;
        target.FillRect({i, height - i - 1, width - i, 1}, shaded);
        target.FillRect({width - i - 1, i, 1, height - 2 * i - 1}, shaded);
    }
}

}  // namespace oppelby
