// The buttons of a picture-button dialog: one indexed set of pictures in
// which each odd index holds a button's normal face and the next even index
// its highlighted face. The set places the three small title buttons, puts
// each highlighted face one pixel right of and below its normal face, shows
// the highlighted face of the pair under the pointer, and tells which
// button a press falls on.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/Surface.h"

namespace oppelby {

struct ButtonPicture {
    std::shared_ptr<Surface> picture;
    int x = 0;
    int y = 0;
    bool visible = true;
};

class PictureButtons {
public:
    // The picture at index, at (x, y); a picture of nothing takes no room.
    void Set(int index, std::shared_ptr<Surface> picture, int x = 0, int y = 0);
    const ButtonPicture* Find(int index) const;
    void Move(int index, int x, int y);

    // The normal faces of minimise, help and close, 9 pixels from the top, at
    // 105, 73 and 41 pixels left of the right edge of a window windowWidth wide.
    void PlaceTitleButtons(int windowWidth, int minimize, int help, int close);
    // Every even picture one pixel right of and below the odd one before it.
    void OffsetHighlightPictures();

    // All normal faces shown, all highlighted ones hidden; true when that changed anything.
    bool ShowNormalFaces();
    // The pointer over picture index: over a normal face, that pair is
    // highlighted and all others normal; over a highlighted face nothing
    // changes. True when anything changed.
    bool HoverOver(int index);

    // The shown picture under (x, y), the later index on top; key-coloured
    // pixels count as the picture's too.
    std::optional<int> PictureAt(int x, int y) const;
    // The button (its odd index) a picture belongs to.
    static int ButtonOf(int index) { return index % 2 == 0 ? index - 1 : index; }

    // The shown pictures in index order, key colour left out.
    void Draw(Surface& target) const;

private:
    std::map<int, ButtonPicture> m_cPictures;
};

// The raised frame of every dialog, four pixels wide: light grey lines along
// the top and left, dark grey along the bottom and right.
void LoadBorders(Surface& target);

}  // namespace oppelby
